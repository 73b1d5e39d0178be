// Fields listed with PREFAB_FIELDS, read from prefab files through ComponentTypes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/PrefabFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

using engine::GameObject;
using engine::Ref;
using engine::Resources;

namespace {

// Files hold the number, so a mode of 0 reads as Idle, which differs from the start value Burst.
enum class Mode : int32_t { Idle = 0, Burst = 7 };

// An entry is a type, a field name and the arguments of its start value: offset takes three,
// barrel and spares take none and start empty. The plain values start away from zero and false, so
// a reader that cleared a missing field would fail MissingKeysKeepTheStartValues.
#define Turret_FIELDS(F)                    \
  F(int32_t, ammo, 12)                      \
  F(int64_t, serial, 5)                     \
  F(float, speed, 1.5f)                     \
  F(std::string, label, "none")             \
  F(bool, armed, true)                      \
  F(Mode, mode, Mode::Burst)                \
  F(engine::Vector3, offset, 1.0f, 2.0f, 3.0f) \
  F(engine::Color32, tint, 10, 20, 30, 255) \
  F(Ref<engine::Transform>, barrel)         \
  F(std::vector<Ref<GameObject>>, spares)

// notListed stays outside the list, so a key of that name in a file must not reach it.
struct Turret : engine::Behaviour {
  PREFAB_FIELDS(Turret, Turret_FIELDS)
  int32_t notListed = 3;
};

// A derived class reads its base's fields first, then a hook, then its own list.
#define HeavyTurret_FIELDS(F) F(int32_t, armour, 40)

struct HeavyTurret : Turret {
  // The arguments after the list are further readers. Turret::ReadFields has to be among them for
  // ammo and label to be filled in a HeavyTurret.
  PREFAB_FIELDS(HeavyTurret, HeavyTurret_FIELDS, Turret::ReadFields, ReadCallSign)
  std::string callSign;
  // A hook can build a value instead of copying it: the sign "7" becomes HT-7.
  static void ReadCallSign(HeavyTurret& t, const engine::FieldReader& f) { t.callSign = "HT-" + f.String("sign"); }
};

// Registered with its base's reader only.
struct LightTurret : Turret {};

// Each test writes its prefab files into a temporary content folder and loads them through
// Resources, so the whole path from text to component is run.
class PrefabFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    // Read before SetContentDir below replaces it, so that TearDown can put it back.
    savedContent_ = engine::Paths::ContentDir();
    content_ = ::testing::TempDir() + "dorvelin-prefab-fields";
    ASSERT_TRUE(engine::Files::CreateDirectories(content_ + "/Prefabs"));
    engine::Paths::SetContentDir(content_);
    engine::RegisterSceneComponents();
    engine::ComponentTypes::Register<Turret>("Turret", &Turret::ReadFields);
    engine::ComponentTypes::Register<HeavyTurret>("HeavyTurret", &HeavyTurret::ReadFields);
    engine::ComponentTypes::Register<LightTurret>("LightTurret", &LightTurret::ReadFields);
  }
  void TearDown() override {
    engine::FrameLoop::ResetForTest();
    // Loaded templates are kept by path, so they are dropped before another test may use the same
    // names.
    Resources::ClearForTest();
    engine::Paths::SetContentDir(savedContent_);
  }
  // The first component of type T on the root of a prefab made of text.
  template <typename T>
  const T* Load(const std::string& name, const std::string& text) {
    // A fatal ASSERT cannot stand in a function that returns a value, so a failed write is
    // recorded and the load still goes ahead.
    EXPECT_TRUE(engine::Files::WriteAtomic(content_ + "/Prefabs/" + name + ".prefab", text));
    const GameObject* prefab = Resources::LoadPrefab("Prefabs/" + name);
    // Null means either no prefab or no such component, so the tests check the result before they
    // use it.
    return prefab != nullptr ? prefab->GetComponent<T>() : nullptr;
  }
  std::string savedContent_;
  std::string content_;
};

TEST_F(PrefabFieldsTest, EveryListedFieldReadsUnderItsOwnName) {
  engine::LogCapture log;
  // Each value in this file differs from the field's start value, so a field that was not read
  // shows up below.
  const Turret* t = Load<Turret>("Full", R"({"name": "Root", "components": [{"type": "Turret",
      "ammo": 30, "serial": 9000000000, "speed": 2.25, "label": "north", "armed": false, "mode": 0,
      "offset": [4, 5, 6], "tint": "#FF804020", "notListed": 99,
      "barrel": {"ref": "Barrel"}, "spares": [{"ref": "."}, {"ref": "Barrel"}]}],
      "children": [{"name": "Barrel"}]})");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_EQ(t->ammo, 30);
  // Nine thousand million is past the 32-bit limit of 2147483647, so reading it through an int32_t
  // would show.
  EXPECT_EQ(t->serial, 9000000000LL);
  EXPECT_FLOAT_EQ(t->speed, 2.25f);
  EXPECT_EQ(t->label, "north");
  EXPECT_FALSE(t->armed);
  EXPECT_EQ(t->mode, Mode::Idle);
  EXPECT_EQ(t->offset, engine::Vector3(4.0f, 5.0f, 6.0f));
  // The digits pair up as FF, 80, 40 and 20, which are 255, 128, 64 and 32.
  EXPECT_EQ(t->tint, engine::Color32(255, 128, 64, 32));
  EXPECT_EQ(t->notListed, 3);
  ASSERT_TRUE(t->barrel);
  EXPECT_EQ(t->barrel->gameObject()->name(), "Barrel");
  ASSERT_EQ(t->spares.size(), 2u);
  // The reference "." means the object that holds the component, here the root, and "Barrel" is a
  // child path from it.
  EXPECT_EQ(t->spares[0]->name(), "Root");
  EXPECT_EQ(t->spares[1]->name(), "Barrel");
}

TEST_F(PrefabFieldsTest, MissingKeysKeepTheStartValues) {
  const Turret* t = Load<Turret>("Empty", R"({"components": [{"type": "Turret"}]})");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->ammo, 12);
  EXPECT_EQ(t->serial, 5);
  EXPECT_FLOAT_EQ(t->speed, 1.5f);
  EXPECT_EQ(t->label, "none");
  EXPECT_TRUE(t->armed);
  EXPECT_EQ(t->mode, Mode::Burst);
  EXPECT_EQ(t->offset, engine::Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(t->tint, engine::Color32(10, 20, 30, 255));
  EXPECT_FALSE(t->barrel);
  EXPECT_TRUE(t->spares.empty());
}

TEST_F(PrefabFieldsTest, DerivedClassesReadTheirBaseTheirHooksAndTheirOwnList) {
  const HeavyTurret* h = Load<HeavyTurret>("Heavy", R"({"components": [{"type": "HeavyTurret",
      "ammo": 2, "armour": 80, "sign": "7"}]})");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->ammo, 2);
  EXPECT_EQ(h->armour, 80);
  EXPECT_EQ(h->callSign, "HT-7");
  // A base field whose key is missing keeps its start value in a derived class too.
  EXPECT_EQ(h->label, "none");

  const LightTurret* l = Load<LightTurret>("Light", R"({"components": [{"type": "LightTurret", "ammo": 4}]})");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->ammo, 4);
}

TEST_F(PrefabFieldsTest, ColoursReadFromHexDigitsOrReportAndKeepTheStartValue) {
  // Six digits give an alpha of 255, eight give their own, and letters may be of either case. The
  // refused texts hold a G, lack the #, have five digits, or have the right length but a plus
  // sign, which number parsers such as strtol would accept. Each of them must leave the start
  // value 10, 20, 30, 255.
  const struct {
    const char* text;
    engine::Color32 expected;
    bool reported;
  } cases[] = {
      {"#ff8040", engine::Color32(255, 128, 64, 255), false},
      {"#0A0b0C0d", engine::Color32(10, 11, 12, 13), false},
      {"#FF80G0", engine::Color32(10, 20, 30, 255), true},
      {"FF804020", engine::Color32(10, 20, 30, 255), true},
      {"#FF804", engine::Color32(10, 20, 30, 255), true},
      {"#+F8040", engine::Color32(10, 20, 30, 255), true},
  };
  int n = 0;
  for (const auto& c : cases) {
    // A new capture for each case, so that one case's errors are not counted in the next.
    engine::LogCapture log;
    // Each case gets its own prefab name, since a path that was loaded before gives back its kept
    // template.
    const Turret* t = Load<Turret>("Tint" + std::to_string(n++),
                                   std::string(R"({"components": [{"type": "Turret", "tint": ")") + c.text + "\"}]}");
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->tint, c.expected) << c.text;
    EXPECT_EQ(log.ErrorCount() > 0, c.reported) << c.text << log.Text();
  }
}

}  // namespace
