/*
 * Builds the surroundings a battle page test runs in and the page itself. SetUp loads the fixture
 * tables once, prepares the window scene and replaces three windows with fakes; OpenPage then
 * creates the page and attaches a forwarder that hands it notifications. The level-up and loading
 * fakes take their input from proxies held by the Facade and finish in a tween callback, so a test
 * must let frames pass before it sees their effects. TearDown removes the forwarder first and the
 * window overrides last.
 */
#include "engine/assets/Resources.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/battlepage/BattlePageTestEnv.h"

#include "engine/base/ClassRegistry.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/main/BattlePageData.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/main/LevelUpProxy.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/BattleLoadProxy.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/UIResourceDefine.h"
#include "tests/hub/ui/UiWindowTestEnv.h"
#include "tests/screens/AdvertsForTest.h"

void LevelUpWindowFake::OnRegisterEvery() {
  auto proxy = Facade::Instance().RetrieveProxy(LevelUpProxy::NAME);
  // The pointer form of any_cast yields null when the proxy holds another type. In that case, as
  // with no proxy, no level is recorded and the window does not close itself.
  const auto* t = proxy ? std::any_cast<LevelUpProxy::Transfer>(&proxy->Data) : nullptr;
  if (t == nullptr) return;
  levels.push_back(t->level);
  // Copied because t points into the proxy's data, which may be replaced before the callback runs.
  auto onclose = t->onclose;
  engine::Tweens::NewSequence().AppendInterval(0.0f).AppendCallback([onclose] {
    // Closing comes first, so the close action already finds the window gone and can open another.
    WindowUI::CloseWindow(WindowID::WindowID_LevelUp);
    if (onclose) onclose();
  }).SetUpdate(true);
}

void BattleLoadWindowFake::OnRegisterEvery() {
  engine::Tweens::NewSequence().AppendInterval(0.0f).AppendCallback([] {
    std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(BattleLoadProxy::NAME);
    // The proxy is read when the callback runs, not when the window opens. Without matching data
    // all three actions stay empty and the window just closes.
    BattleLoadProxy::BattleLoadData data;
    if (proxy) {
      if (const auto* held = std::any_cast<BattleLoadProxy::BattleLoadData>(&proxy->Data)) data = *held;
    }
    // The loading runs while the window is still open; both end actions run after it has closed,
    // the first before the second.
    if (data.LoadingDo) data.LoadingDo();
    WindowUI::CloseWindow(WindowID::WindowID_BattleLoad);
    if (data.LoadEnd1Do) data.LoadEnd1Do();
    if (data.LoadEnd2Do) data.LoadEnd2Do();
  }).SetUpdate(true);
}

// Passes every notification to the page, as the Main window does.
class BattlePageTest::Forward {
 public:
  explicit Forward(MediatorCtrlBase* page) : mMediator(std::make_shared<Listener>(page)) {
    Facade::Instance().RegisterMediator(mMediator);
  }
  // Removal goes by name, and all forwarders share one, so two must not be alive together.
  ~Forward() { Facade::Instance().RemoveMediator(mMediator->MediatorName()); }

 private:
  class Listener : public Mediator {
   public:
    explicit Listener(MediatorCtrlBase* page) : Mediator("BattlePageForward"), mPage(page) {}
    std::vector<std::string> ListNotificationInterests() override {
      // Only notifications named here reach the page; a test that relies on another one must add
      // it to this list.
      return {"MainUI_LayerUpdate", "MainUI_MailUpdate", "MainUI_QAUpdate"};
    }
    void HandleNotification(const Notification& n) override {
      if (mPage) mPage->OnHandleNotification(n);
    }
    engine::Ref<MediatorCtrlBase> mPage;
  };
  std::shared_ptr<Listener> mMediator;
};

// Defined here because the header only declares Forward, and the unique_ptr member needs the
// complete type to destroy it.
BattlePageTest::BattlePageTest() = default;
BattlePageTest::~BattlePageTest() = default;

void BattlePageTest::SetUp() {
  // A static initialised by a lambda runs once per test process, so later tests reuse the same
  // tables.
  static const bool fixtures = [] {
    // Before the shipped tables: each model takes the first table it is given.
    auto read = [](const char* name) {
      auto text = engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/battlepage/" + name + ".txt");
      // A fixture that can't be read becomes empty text, so the failure shows up later as missing
      // rows.
      return text.value_or("");
    };
    // The tables are static so that they outlive this lambda, whatever the models keep of them.
    static ConfigChapterStat chapters;
    chapters.LoadFromTextAsset("ConfigChapterStat", read("ConfigChapterStat"));
    static ConfigAccountLevel levels;
    levels.LoadFromTextAsset("ConfigAccountLevel", read("ConfigAccountLevel"));
    static ConfigSkillChapter skills;
    skills.LoadFromTextAsset("ConfigSkillChapter", read("ConfigSkillChapter"));
    LocalModelManager& models = LocalModelManager::Instance();
    models.ChapterStatModel().Init(chapters);
    models.AccountLevelModel().Init(levels);
    models.SkillChapterModel().Init(skills);
    return true;
  }();
  (void)fixtures;
  UiWindowTest::SetUp();
  // The per-battle registry holds the game state the window system reads: without it the state stays
  // "out of battle" and the battle window (in battle only) is refused.
  engine::GameObject::Find("GameRoot")->AddComponent<ReleaseManager>();
  Registries::Game().Fill({RegisterScreensMain});
  InstallBattlePageLinks();
  // The windows the page opens are the test's recorders, in place of the shipped ones while it runs.
  auto& windows = Registries::Game().windows;
  // Each override lasts as long as the object kept in fakes, so the returned value must not be
  // dropped.
  fakes.push_back(windows.Override<LevelUpWindowFake>("LevelUpMediator"));
  fakes.push_back(windows.Override<BattleLoadWindowFake>("BattleLoadMediator"));
  fakes.push_back(windows.Override<BattleWindowFake>("BattleModuleMediator"));
  // The list is static and would otherwise carry levels over from an earlier test.
  LevelUpWindowFake::levels.clear();
  engine::AdvertService::ResetForTest();
}

void BattlePageTest::TearDown() {
  mForward.reset();
  if (ReleaseManager* release = GameLogic::Release()) release->Release();
  UiWindowTest::TearDown();
  // Dropped after the base TearDown, so the fakes are still the registered windows while it runs.
  fakes.clear();
}

MainUIPageBattlePlusCtrl* BattlePageTest::OpenPage() {
  engine::GameObject* root = engine::GameObject::Find("UIRoot");
  engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/2BattlePlus", root ? root->transform() : nullptr);
  if (view == nullptr) return nullptr;
  // Beneath the window layers, where the Main window holds its pages.
  view->transform()->SetAsFirstSibling();
  engine::Transform* offset = view->transform()->Find("offset");
  // The controller sits on the "offset" child, not on the template's root. A missing piece gives a
  // null page, which callers must check.
  MainUIPageBattlePlusCtrl* page = offset ? offset->gameObject()->GetComponent<MainUIPageBattlePlusCtrl>() : nullptr;
  if (page == nullptr) return nullptr;
  page->Init();
  page->OnLanguageChange();
  page->Open();
  mForward.reset();  // one forwarder at a time: they share a name
  // The old forwarder has to be gone before this one is built: assigning directly would register
  // the new one first, and the old destructor would then remove the shared name.
  mForward = std::make_unique<Forward>(page);
  return page;
}
