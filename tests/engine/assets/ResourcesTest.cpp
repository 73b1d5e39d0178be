// The asset store: text assets by resource path, prefab templates with their references, bad paths.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

using engine::GameObject;
using engine::Ref;
using engine::Resources;

namespace {

struct TestWeapon : engine::Behaviour {
  int damage = 0;
};

// Has a field for each way a prefab can point at something: a Ref to a component, to a transform
// and to an object, a plain pointer, and a list of Refs.
struct TestShooter : engine::Behaviour {
  int ammo = 0;
  float speed = 0.0f;
  std::string label;
  engine::Color tint;
  engine::Vector3 offset;
  Ref<TestWeapon> weapon;
  Ref<engine::Transform> body;
  Ref<GameObject> self;
  TestWeapon* gunWeapon = nullptr;
  std::vector<Ref<TestWeapon>> spares;
  // gunWeapon is a plain pointer, which copying leaves aimed at the template's weapon. The map
  // gives the matching weapon in the copy.
  void OnCloned(const engine::CloneMap& map) override { gunWeapon = map(gunWeapon); }
};

// Loads from the fixtures folder with the two test components registered by hand-written readers.
// TearDown clears the scene state and the kept templates and restores the content folder, so the
// tests do not depend on their order.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    savedContent_ = engine::Paths::ContentDir();
    engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/engine");
    engine::RegisterSceneComponents();
    // The current value is passed as the fallback, so a missing key leaves the field as it was.
    engine::ComponentTypes::Register<TestWeapon>("TestWeapon", [](TestWeapon& w, const engine::FieldReader& f) {
      w.damage = f.Int("damage", w.damage);
    });
    engine::ComponentTypes::Register<TestShooter>("TestShooter", [](TestShooter& s, const engine::FieldReader& f) {
      s.ammo = f.Int("ammo", s.ammo);
      s.speed = f.Float("speed", s.speed);
      s.label = f.String("label", s.label);
      s.tint = f.ColorValue("tint", s.tint);
      s.offset = f.Vec3("offset", s.offset);
      f.Ref("weapon", s.weapon);
      f.Ref("body", s.body);
      f.Ref("self", s.self);
      // The plain pointer has its own read call, and OnCloned has to look after it in copies.
      f.Pointer("gunWeapon", s.gunWeapon);
      f.Refs("spares", s.spares);
    });
  }
  void TearDown() override {
    engine::FrameLoop::ResetForTest();
    Resources::ClearForTest();
    engine::Paths::SetContentDir(savedContent_);
  }
  std::string savedContent_;
};

TEST_F(ResourcesTest, TextAssetsByResourcePath) {
  std::optional<std::string> logic = Resources::LoadText("Configs/ConfigLogic");
  ASSERT_TRUE(logic.has_value());
  // The file starts with its heading row: two letters, a tab and five letters make 8 characters.
  EXPECT_EQ(logic->substr(0, 8), "Id\tValue");
  // The ending may be given or left out, and both ways must find the same text.
  EXPECT_EQ(Resources::LoadText("Configs/ConfigLogic.txt"), logic);
  EXPECT_TRUE(Resources::Exists("Configs/ConfigLogic"));
  EXPECT_TRUE(Resources::Exists("Prefabs/Gun"));
  EXPECT_FALSE(Resources::Exists("Configs/Nothing"));
  EXPECT_FALSE(Resources::Exists("Configs")) << "a folder is not an asset";
}

TEST_F(ResourcesTest, BadAndMissingPathsGiveEmptyResultsAndOneErrorEach) {
  // These paths climb out of the folder, start at the root, climb from the middle, use a
  // backslash, name a drive, or are empty.
  const char* bad[] = {"../x", "/etc/passwd", "Configs/../../etc/passwd", "Configs\\ConfigLogic", "C:/x", ""};
  for (const char* path : bad) {
    engine::LogCapture log;
    EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    EXPECT_EQ(Resources::LoadPrefab(path), nullptr) << path;
    EXPECT_EQ(Resources::Instantiate(path), nullptr) << path;
    // Three calls give three errors, so Instantiate must not add a report of its own to the one
    // from loading the prefab.
    EXPECT_EQ(log.ErrorCount(), 3) << path << "\n" << log.Text();
  }
  engine::LogCapture log;
  EXPECT_FALSE(Resources::LoadText("Configs/Missing").has_value());
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Missing"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 2);
  // Loads that fail must leave no half-built object in the scene.
  EXPECT_EQ(engine::Scene::objectCount(), 0u);
}

TEST_F(ResourcesTest, PrefabTemplateIsCachedInactiveAndOutsideTheScene) {
  const GameObject* prefab = Resources::LoadPrefab("Prefabs/Enemy");
  ASSERT_NE(prefab, nullptr);
  // The same pointer comes back, so a second load builds no second template.
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/Enemy"), prefab);
  EXPECT_TRUE(prefab->isPrefabTemplate());
  EXPECT_FALSE(prefab->activeInHierarchy());
  // The template has objects of its own, yet the scene must count none of them and list no root.
  EXPECT_EQ(engine::Scene::objectCount(), 0u);
  EXPECT_TRUE(engine::Scene::roots().empty());

  const auto* shooter = prefab->GetComponent<TestShooter>();
  ASSERT_NE(shooter, nullptr);
  EXPECT_FALSE(shooter->isActiveAndEnabled()) << "templates get no calls";
  EXPECT_EQ(shooter->ammo, 12);
  EXPECT_FLOAT_EQ(shooter->speed, 2.5f);
  EXPECT_EQ(shooter->label, "grunt");
  // The tint is held as a Color, so it is turned into a Color32 to compare it with the expected
  // byte values.
  EXPECT_EQ(engine::Color32(shooter->tint), engine::Color32(255, 128, 0, 255));
  EXPECT_EQ(shooter->offset, engine::Vector3(0, 1, 0));
  EXPECT_EQ(shooter->weapon->damage, 40);
  EXPECT_EQ(prefab->layer(), 9);
  EXPECT_EQ(prefab->tag(), "Monster");
  EXPECT_FALSE(prefab->transform()->Find("Body/Shadow")->gameObject()->activeSelf());
  // Template children are found while searching for active ones, by their own flags.
  EXPECT_EQ(prefab->GetComponentsInChildren<TestWeapon>().size(), 2u);
}

TEST_F(ResourcesTest, InstantiatedPrefabHasItsReferencesRemapped) {
  // Room is an active object in the scene, so the copy placed under it becomes active although its
  // template is not.
  engine::Transform* room = GameObject::Create("Room")->transform();
  GameObject* enemy = Resources::Instantiate("Prefabs/Enemy", room);
  ASSERT_NE(enemy, nullptr);
  EXPECT_TRUE(enemy->activeInHierarchy());
  EXPECT_EQ(enemy->transform()->parent(), room);

  auto* shooter = enemy->GetComponent<TestShooter>();
  GameObject* weaponObject = enemy->transform()->Find("Body/Weapon")->gameObject();
  GameObject* barrel = enemy->transform()->Find("SideGun/Barrel")->gameObject();
  // The references must lead to objects of this copy. They are compared with what Find gives
  // inside enemy, so one still aimed at the template would fail.
  EXPECT_EQ(shooter->weapon.get(), weaponObject->GetComponent<TestWeapon>());
  EXPECT_EQ(shooter->body.get(), enemy->transform()->Find("Body"));
  EXPECT_EQ(shooter->self.get(), enemy);
  // This one is set by OnCloned, so it checks the clone map given to components and not the
  // remapping of Ref fields.
  EXPECT_EQ(shooter->gunWeapon, barrel->GetComponent<TestWeapon>());
  ASSERT_EQ(shooter->spares.size(), 2u);
  EXPECT_EQ(shooter->spares[0].get(), weaponObject->GetComponent<TestWeapon>());
  EXPECT_EQ(shooter->spares[1].get(), barrel->GetComponent<TestWeapon>());
  // The template's shooter was not active, so being a copy in the scene is what switches it on.
  EXPECT_TRUE(shooter->isActiveAndEnabled());

  // The child prefab copy: its own reference points into the copy, its overrides applied.
  GameObject* sideGun = enemy->transform()->Find("SideGun")->gameObject();
  auto* gun = sideGun->GetComponent<TestShooter>();
  EXPECT_EQ(gun->ammo, 3);
  EXPECT_EQ(gun->weapon.get(), barrel->GetComponent<TestWeapon>());
  EXPECT_FALSE(barrel->GetComponent<TestWeapon>()->enabled());
  // The enemy faces +x, so the gun's local +x lands at world -z.
  EXPECT_EQ(sideGun->transform()->position(), engine::Vector3(0, 0, -1));

  // Two copies share nothing.
  GameObject* second = Resources::Instantiate("Prefabs/Enemy");
  EXPECT_NE(second->GetComponent<TestShooter>()->weapon.get(), shooter->weapon.get());
  // The two roots are Room, which holds the first copy, and the second copy, which was given no
  // parent.
  EXPECT_EQ(engine::Scene::roots().size(), 2u);
}

TEST_F(ResourcesTest, BrokenPrefabsAreReportedNotFatal) {
  {
    // Each block has its own capture, so its error count starts from zero.
    engine::LogCapture log;
    EXPECT_EQ(Resources::LoadPrefab("Prefabs/Broken"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
  }
  {
    engine::LogCapture log;
    const GameObject* bad = Resources::LoadPrefab("Prefabs/BadFields");
    ASSERT_NE(bad, nullptr) << "what can be read is kept";
    const auto* shooter = bad->GetComponent<TestShooter>();
    ASSERT_NE(shooter, nullptr);
    // ammo stays at the 0 it is declared with, and the rest of the component is still there to be
    // looked at.
    EXPECT_EQ(shooter->ammo, 0);
    EXPECT_FALSE(shooter->weapon);
    // Three errors are expected, and the two checks below pin down two of them by the names they
    // mention.
    EXPECT_EQ(log.ErrorCount(), 3) << log.Text();
    EXPECT_TRUE(log.Contains("NoSuchComponent"));
    EXPECT_TRUE(log.Contains("Missing/Weapon"));
  }
  {
    engine::LogCapture log;
    const GameObject* loop = Resources::LoadPrefab("Prefabs/Loop");
    ASSERT_NE(loop, nullptr);
    // The nested copy of itself is left out, so the root loads with no child instead of recursing
    // without end.
    EXPECT_EQ(loop->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("contains itself")) << log.Text();
  }
}

// What a loaded tree holds, object by object: what a change in how the file is read would show.
std::string Describe(const engine::Transform* t, const std::string& path = "") {
  const GameObject* o = t->gameObject();
  std::string out = path + o->name() + " active=" + std::to_string(o->activeSelf()) + " layer=" + std::to_string(o->layer()) +
                    " tag=" + o->tag() + " at=" + std::to_string(t->localPosition().x) + "," +
                    std::to_string(t->localPosition().z) + "\n";
  for (const engine::Component* c : o->components()) {
    // Names the object's real class, not Component. The spelling depends on the compiler, but it
    // is compared just with text made in the same run.
    out += "  " + std::string(typeid(*c).name());
    if (const auto* s = dynamic_cast<const TestShooter*>(c)) {
      out += " ammo=" + std::to_string(s->ammo) + " speed=" + std::to_string(s->speed) + " label=" + s->label +
             " weapon=" + (s->weapon ? s->weapon->gameObject()->name() : "-") +
             " body=" + (s->body ? s->body->name() : "-") + " spares=" + std::to_string(s->spares.size());
    }
    if (const auto* w = dynamic_cast<const TestWeapon*>(c)) out += " damage=" + std::to_string(w->damage);
    out += "\n";
  }
  // Passes the path so far down as a prefix: with b under a, the line for b starts with a/b. An
  // object that ends up under another parent therefore changes the text.
  for (int i = 0; i < t->childCount(); ++i) out += Describe(t->GetChild(i), path + o->name() + "/");
  return out;
}

TEST_F(ResourcesTest, EscapesNullsAndRepeatedKeysBuildWhatThePlainFileBuilds) {
  // Escapes the reader undoes itself, escapes of code points (left to the library's parser), a null
  // field (as if missing) and a key given twice (its last value): the same tree as the plain file.
  const std::string content = ::testing::TempDir() + "dorvelin-prefab-texts";
  ASSERT_TRUE(engine::Files::CreateDirectories(content + "/Prefabs"));
  const std::string gun = *engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/engine/Prefabs/Gun.prefab");
  const std::string enemy = *engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/engine/Prefabs/Enemy.prefab");
  // Enemy has a child that is built from another prefab, so Gun.prefab has to lie in the same
  // content folder.
  ASSERT_TRUE(engine::Files::WriteAtomic(content + "/Prefabs/Gun.prefab", gun));
  ASSERT_TRUE(engine::Files::WriteAtomic(content + "/Prefabs/Enemy.prefab", enemy));
  // Writes a copy of Enemy with each edit applied once, at the first place its text is found. An
  // edit that finds nothing is a failure, as the variant would otherwise be the plain file and
  // prove nothing.
  const auto variant = [&](const std::string& name, std::vector<std::pair<std::string, std::string>> edits) {
    std::string text = enemy;
    for (const auto& [from, to] : edits) {
      const size_t at = text.find(from);
      EXPECT_NE(at, std::string::npos) << from;
      if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    EXPECT_TRUE(engine::Files::WriteAtomic(content + "/Prefabs/" + name + ".prefab", text));
  };
  // The literals are raw, so the file itself holds the backslashes. There \/ stands for a slash,
  // and gr\"u\\nt for gr, a quote, u, one backslash and nt, with no line break in it.
  variant("Escaped", {{R"("ref": "Body/Weapon"})", R"("ref": "Body\/Weapon"})"}, {R"("label": "grunt")", R"("label": "gr\"u\\nt")"}});
  variant("CodePoints", {{R"("name": "Body")", R"("name": "B\u006fdy")"}, {R"("label": "grunt")", R"("label": "gr\"u\\nt")"}});
  // The first ammo of 5 must give way to the 12 that follows it, and the null speed and label must
  // leave 2.5 and grunt standing.
  variant("NullsAndRepeats", {{R"("ammo": 12,)", R"("ammo": 5, "speed": null, "ammo": 12,)"},
                              {R"("speed": 2.5,)", R"("label": null, "speed": 2.5,)"}});
  // Set after the files are written and before the first load, so that the plain tree also comes
  // from this folder.
  engine::Paths::SetContentDir(content);
  engine::LogCapture log;
  const GameObject* plain = Resources::LoadPrefab("Prefabs/Enemy");
  ASSERT_NE(plain, nullptr);
  const std::string expected = Describe(plain->transform());
  // Makes sure that the description holds real values, since trees that had lost their fields
  // would compare equal as well.
  EXPECT_NE(expected.find("ammo=12 speed=2.500000 label=grunt weapon=Weapon body=Body spares=2"), std::string::npos) << expected;
  std::string escapedLabel = expected;
  // "label=grunt" is 11 characters long. The new text is the one both escaped files should give,
  // with a backslash and an n as two characters.
  escapedLabel.replace(escapedLabel.find("label=grunt"), 11, "label=gr\"u\\nt");
  for (const auto& [name, want] : {std::pair{"Escaped", escapedLabel}, {"CodePoints", escapedLabel}, {"NullsAndRepeats", expected}}) {
    const GameObject* copy = Resources::LoadPrefab(std::string("Prefabs/") + name);
    ASSERT_NE(copy, nullptr) << name;
    EXPECT_EQ(Describe(copy->transform()), want) << name;
  }
  // The odd spellings are valid, so reading them must report nothing.
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST_F(ResourcesTest, TreesNestedPastTheLimitKeepTheirTopAndAreReported) {
  // 20000 nested children once ran the loader out of stack.
  const std::string content = ::testing::TempDir() + "dorvelin-deep-prefab";
  std::string text;
  // Opens 20000 objects, puts an empty one in the middle and closes them again, which makes a
  // chain where each object has a single child.
  for (int i = 0; i < 20000; ++i) text += "{\"children\":[";
  text += "{}";
  for (int i = 0; i < 20000; ++i) text += "]}";
  ASSERT_TRUE(engine::Files::CreateDirectories(content + "/Prefabs"));
  ASSERT_TRUE(engine::Files::WriteAtomic(content + "/Prefabs/Deep.prefab", text));
  engine::Paths::SetContentDir(content);
  engine::LogCapture log;
  const GameObject* deep = Resources::LoadPrefab("Prefabs/Deep");
  ASSERT_NE(deep, nullptr);
  int depth = 0;
  // Follows the first child down in a loop, so the test itself needs no stack for the depth.
  for (const engine::Transform* t = deep->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
  // 256 levels below the root remain, and the other 19744 are cut off.
  EXPECT_EQ(depth, 256);
  // One report for the whole cut, not one for each level that was lost.
  EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("deeper than 256 levels"));
  // Copying has to manage the deepest tree that loading lets through, and the DestroyImmediate
  // below does the same for taking it down.
  GameObject* copy = Resources::Instantiate("Prefabs/Deep");
  ASSERT_NE(copy, nullptr);
  engine::Object::DestroyImmediate(copy);
  engine::Files::Remove(content + "/Prefabs/Deep.prefab");
}

// Folders whose listing is kept (changed long ago) and folders just changed (asked name by name) must
// answer alike, also for a file written after a miss, one removed after a hit, a folder that has the
// asset's name and a link to the asset.
TEST_F(ResourcesTest, FilesAddedOrRemovedWhileRunningAreSeenInSettledAndFreshFolders) {
  namespace fs = std::filesystem;
  for (const bool settled : {true, false}) {
    SCOPED_TRACE(settled ? "settled folder" : "fresh folder");
    // The flag becomes 1 or 0 in the name, so the two passes work in separate folders.
    const fs::path content = fs::path(::testing::TempDir()) / ("dorvelin-late-files-" + std::to_string(settled));
    // Clears what an interrupted run may have left, as an old Late.json would spoil the first
    // miss.
    fs::remove_all(content);
    // The folder Shelf shares its name with the asset Shelf.txt written next, so a search by bare
    // name meets both.
    fs::create_directories(content / "Texts" / "Shelf");
    ASSERT_TRUE(engine::Files::WriteAtomic((content / "Texts" / "Shelf.txt").string(), "shelf"));
    // The target is relative to the folder that holds the link, so it leads to the Shelf.txt
    // beside it.
    fs::create_symlink("Shelf.txt", content / "Texts" / "Linked.json");
    const fs::path folder = content / "Texts";
    // A folder's change stamp an hour back: the store may keep what it lists there.
    auto settle = [&] {
      // Adding or removing a file renews the folder's stamp, so this has to be called again after
      // each change to make the folder look settled. In the other pass it does nothing.
      if (settled) fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    settle();
    engine::Paths::SetContentDir(content.string());
    engine::LogCapture log;

    EXPECT_EQ(Resources::LoadText("Texts/Shelf"), "shelf");  // the folder of that name is not the asset
    EXPECT_EQ(Resources::LoadText("Texts/Linked"), "shelf");
    // This miss comes before the file exists, so an answer that was kept from here would hide
    // Late.json below.
    EXPECT_FALSE(Resources::Exists("Texts/Late"));
    // Shelf is there but empty, while the folder Gone below does not exist. Both are plain misses.
    EXPECT_FALSE(Resources::Exists("Texts/Shelf/Inner"));
    EXPECT_FALSE(Resources::Exists("Gone/Late"));

    ASSERT_TRUE(engine::Files::WriteAtomic((folder / "Late.json").string(), "late"));
    // Asked before the folder is settled again, while its stamp is still the one left by the
    // write.
    EXPECT_EQ(Resources::LoadText("Texts/Late"), "late");
    settle();
    // The stamp has now gone back an hour, and the file must still be found.
    EXPECT_TRUE(Resources::Exists("Texts/Late"));

    fs::remove(folder / "Late.json");
    // Asked straight after the removal, so the earlier hit must not be repeated from memory. The
    // search after settle checks the same for a folder with an old stamp.
    EXPECT_FALSE(Resources::Exists("Texts/Late"));
    settle();
    EXPECT_FALSE(Resources::FindFile("Texts/Late", {"", ".json"}).has_value());
    // With an empty list of endings the name is taken as given, and the result is the full path.
    EXPECT_EQ(Resources::FindFile("Texts/Shelf.txt", {}), (folder / "Shelf.txt").string());
    // Asking whether a file exists, or searching for it, reports no error on a miss, unlike
    // loading it.
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
    fs::remove_all(content);
  }
}

}  // namespace

namespace {

// Models mark their anchors with "Transform" entries. They set the object's own transform in any program,
// also one that registered no scene types (a tool, a test of one screen), and leave the tree whole.
TEST(PrefabTransformEntries, SetTheObjectsOwnTransformWithNoRegistrationAndNoReport) {
  // This test stands outside the ResourcesTest fixture, whose SetUp would register the scene
  // types. It therefore saves the content folder and puts it back itself.
  const std::string savedContent = engine::Paths::ContentDir();
  engine::Paths::SetContentDir(std::string(DORVELIN_FIXTURES_DIR) + "/engine");
  engine::LogCapture log;
  const GameObject* body = Resources::LoadPrefab("Prefabs/Anchors");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_EQ(body->transform()->localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(body->transform()->localScale(), engine::Vector3(2, 2, 2));
  EXPECT_EQ(body->transform()->childCount(), 2);
  const engine::Transform* head = body->transform()->Find("Center/Head");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->localPosition(), engine::Vector3(0, 1.5f, 0));
  // The angle is compared with a small tolerance, since turning a rotation into Euler angles
  // rounds.
  EXPECT_NEAR(head->localEulerAngles().y, 90.0f, 1e-3f);
  const engine::Transform* foot = body->transform()->Find("Foot");
  ASSERT_NE(foot, nullptr);
  // The entry must leave Foot where it was in the tree, directly under the root.
  EXPECT_EQ(foot->parent(), body->transform());
  EXPECT_EQ(foot->localPosition(), engine::Vector3(0, -1, 0));
  EXPECT_EQ(foot->gameObject()->GetComponents<engine::Transform>().size(), 1u) << "no second transform";
  // The pointers above lead into the kept template, so it is cleared after the last check that
  // uses them.
  Resources::ClearForTest();
  engine::Paths::SetContentDir(savedContent);
}

}  // namespace
