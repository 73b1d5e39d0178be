#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "src/core/QorSpriteAtlas.h"
#include "src/core/ResourceManager.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// Atlases made of named sprites; counts the loads per path.
class AtlasStore : public ResourceManager::IAssetStore {
 public:
  ~AtlasStore() override {
    for (auto& entry : prefabs) engine::Object::DestroyImmediate(entry.second);
  }
  const engine::GameObject* LoadPrefab(const std::string& path) override {
    auto it = prefabs.find(path);
    return it == prefabs.end() ? nullptr : it->second;
  }
  std::optional<std::string> LoadText(const std::string&) override { return std::nullopt; }
  std::shared_ptr<QorSpriteAtlas> LoadAtlas(const std::string& path) override {
    ++loads[path];
    auto it = atlases.find(path);
    if (it == atlases.end()) return nullptr;
    std::vector<engine::SpritePtr> sprites;
    for (const std::string& name : it->second)
      sprites.push_back(std::make_shared<engine::Sprite>(name, engine::Texture::White()));
    return std::make_shared<QorSpriteAtlas>(path, sprites);
  }
  void UnloadUnusedAssets() override {}
  std::map<std::string, std::vector<std::string>> atlases;
  std::map<std::string, int> loads;
  std::map<std::string, engine::GameObject*> prefabs;
};

class ResourceTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResourceManager::ClearAtlasCacheForTest();
    store.atlases["Atlas/mainui"] = {"Icon_A", "Button_Close"};
    store.atlases["Atlas/uicommon"] = {"frame"};
    ResourceManager::SetAssetStore(&store);
  }
  void TearDown() override {
    ResourceManager::SetAssetStore(nullptr);
    ResourceManager::ClearAtlasCacheForTest();
    CoreTest::TearDown();
  }
  AtlasStore store;
};

TEST_F(ResourceTest, SpritesFromAtlasesWhateverTheCase) {
  engine::SpritePtr sprite = ResourceManager::GetSprite("MainUI", "icon_a");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "Icon_A");
  EXPECT_EQ(ResourceManager::GetSprite("mainui", "BUTTON_CLOSE")->name(), "Button_Close");
  EXPECT_EQ(ResourceManager::AtlasCache().count("Atlas/mainui"), 1u);
  EXPECT_EQ(store.loads["Atlas/mainui"], 1);  // cached
  engine::LogCapture log;
  EXPECT_EQ(ResourceManager::GetSprite("MainUI", "missing"), nullptr);
  EXPECT_EQ(log.Text(), "");  // a sprite the atlas lacks is not reported
}

TEST_F(ResourceTest, MissingAtlasReports) {
  struct Case {
    const char* sprite;
    int reports;
  };
  for (const Case& c : {Case{"icon", 3}, Case{"element1201", 2}}) {
    engine::LogCapture log;
    EXPECT_EQ(ResourceManager::GetSprite("foo", c.sprite), nullptr);
    EXPECT_EQ(log.ErrorCount(), c.reports) << c.sprite;
    EXPECT_TRUE(log.Contains("ResourceManager.GetSprite:GetAtlas[Atlas/foo] is not found!")) << c.sprite;
  }
  EXPECT_EQ(store.loads["Atlas/foo"], 2);  // a failed atlas is tried again on every request
}

TEST_F(ResourceTest, TrimmerDropsOneStaleAtlasPerRun) {
  ResourceManager::GetAtlas("Atlas/mainui");
  ResourceManager::GetAtlas("Atlas/uicommon");
  ResourceManager::GetAtlas("Atlas/missing");  // never dropped
  ResourceManager::Init();
  // Paused play still counts as time for the cache: its times are unscaled.
  GameLogic::SetPause(true);
  Frames(301, 1.0f);  // nine trims so far (the last at 297 s): no atlas was older than 300 s
  EXPECT_EQ(ResourceManager::AtlasCache().size(), 3u);
  Frames(30, 1.0f);  // the trim at 330 s drops one
  EXPECT_EQ(ResourceManager::AtlasCache().size(), 2u);
  Frames(33, 1.0f);  // the next drops the other
  EXPECT_EQ(ResourceManager::AtlasCache().size(), 1u);
  EXPECT_EQ(ResourceManager::AtlasCache().count("Atlas/missing"), 1u);
  Frames(33, 1.0f);
  EXPECT_EQ(ResourceManager::AtlasCache().size(), 1u);
  GameLogic::SetPause(false);
}

TEST_F(ResourceTest, TrimmerDropsTheOldestStaleAtlasFirst) {
  // Loaded in the opposite of alphabetical order: the first loaded is the oldest in the cache.
  ResourceManager::GetAtlas("Atlas/uicommon");
  ResourceManager::GetAtlas("Atlas/mainui");
  engine::Tweens::KillAll();  // a trimmer of an earlier test would trim too
  ResourceManager::Init();
  Frames(331, 1.0f);  // the trim at 330 s drops one of the two
  ASSERT_EQ(ResourceManager::AtlasCache().size(), 1u);
  EXPECT_EQ(ResourceManager::AtlasCache().count("Atlas/mainui"), 1u);
  // Dropped and loaded again, an atlas goes to the back of the cache's order.
  ResourceManager::GetAtlas("Atlas/uicommon");
  Frames(33, 1.0f);  // the trim at 363 s: the old one goes, the fresh one stays
  EXPECT_EQ(ResourceManager::AtlasCache().size(), 1u);
  EXPECT_EQ(ResourceManager::AtlasCache().count("Atlas/uicommon"), 1u);
}

TEST_F(ResourceTest, AtlasInUseStays) {
  ResourceManager::GetAtlas("Atlas/mainui");
  Frames(200, 1.0f);
  ResourceManager::GetAtlas("Atlas/mainui");  // used again at 200 s
  Frames(150, 1.0f);
  ResourceManager::TrimAtlasCache();  // 350 s: last use 150 s ago
  EXPECT_EQ(ResourceManager::AtlasCache().count("Atlas/mainui"), 1u);
  Frames(160, 1.0f);
  ResourceManager::TrimAtlasCache();
  EXPECT_EQ(ResourceManager::AtlasCache().count("Atlas/mainui"), 0u);
}

TEST_F(ResourceTest, AsynchronousLoadHandsOverInALaterFrame) {
  EXPECT_EQ(LoadSyncCtrl::Load("UIPanel/Hero", nullptr), nullptr);
  EXPECT_EQ(CountByName("LoadSyncCtrl.Load[UIPanel/Hero]"), 0);
  store.prefabs["UIPanel/Hero"] = engine::Scene::CreateTemplate("Hero");
  int calls = 0;
  const engine::GameObject* got = nullptr;
  LoadSyncCtrl* loader = LoadSyncCtrl::Load("UIPanel/Hero", [&](const engine::GameObject* asset) {
    ++calls;
    got = asset;
  });
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(CountByName("LoadSyncCtrl.Load[UIPanel/Hero]"), 1);
  EXPECT_EQ(calls, 0);
  Frames(3, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, store.prefabs["UIPanel/Hero"]);
  EXPECT_EQ(CountByName("LoadSyncCtrl.Load[UIPanel/Hero]"), 0);
  int missing = 0;
  LoadSyncCtrl::Load("UIPanel/None", [&](const engine::GameObject* asset) { missing += asset == nullptr; });
  Frames(2, 0.1f);
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(ResourceManager::LoadAnsyc("x")->name(), "ResourceManager.LoadAnsyc[x]");
}

TEST(ContentStore, TextsBelowTheContentRootOnlyBySafePaths) {
  engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  EXPECT_TRUE(ResourceManager::LoadText("core/ConfigLanguage"));
  EXPECT_FALSE(ResourceManager::LoadText("../core/ConfigLanguage"));
  EXPECT_FALSE(ResourceManager::LoadText("/etc/passwd"));
  EXPECT_FALSE(ResourceManager::LoadText("core/none"));
  EXPECT_EQ(ResourceManager::Load("core/ConfigLanguage"), nullptr);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
}

// The game's atlases are the engine's: a view's template and the game's code that asks for the same
// atlas share one read and one image, and the cache trimmer's release lets the engine read it anew.
TEST_F(CoreTest, ContentAtlasesAreTheOnesTheTemplatesWereGiven) {
  ResourceManager::ClearAtlasCacheForTest();
  engine::SpriteAtlases::Clear();
  const engine::SpritePtr engineSprite = engine::SpriteAtlases::GetSprite("maintabs", "Tab_Shop");
  ASSERT_TRUE(engineSprite);
  EXPECT_EQ(ResourceManager::GetSprite("MainTabs", "Tab_Shop"), engineSprite);
  ResourceManager::Store().ReleaseAtlas("Atlas/maintabs");
  EXPECT_NE(engine::SpriteAtlases::GetSprite("maintabs", "Tab_Shop"), engineSprite);  // read anew
  ResourceManager::ClearAtlasCacheForTest();
  engine::SpriteAtlases::Clear();
}

}  // namespace
