// The cheat panel's switches as the battle's HP change reads them: off without a panel, the hero's HP
// held still under the HP switch, every other entity's change (pets too) a blow of 999999 under the
// one-shot switch; and the panel's equipment field.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "src/battle/entity/CheatManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class CheatSwitchTest : public EntityTest {
 protected:
  // The caller owns the panel's object. Its switches count through CheatManager::Instance(), so a
  // panel has to exist before the HP change that should feel it.
  CheatManager* Panel(bool hp, bool oneShot) {
    CheatManager* cheat = engine::GameObject::Create("CheatManager")->AddComponent<CheatManager>();
    cheat->SetCheatHP(hp);
    cheat->SetCheatOneShot(oneShot);
    return cheat;
  }
};

TEST_F(CheatSwitchTest, TheHPChangeFollowsTheSwitches) {
  enum Who { Hero, Monster, Pet };
  // Rows start at 500 of 1000 HP. The HP switch drops changes of either sign, so -100 and 200 both
  // leave 500; the one-shot switch ignores the asked amount, so 300 turns into a blow of 999999
  // and HP stops at 0.
  struct Case {
    const char* name;
    bool panel, hp, oneShot;
    Who who;
    int64_t change;
    int64_t hpAfter;  // from 500 of 1000
  } cases[] = {
      {"no panel: a blow lands", false, false, false, Hero, -100, 400},
      {"no panel: a monster is hurt as asked", false, false, false, Monster, -100, 400},
      {"HP switch: the hero takes no blow", true, true, false, Hero, -100, 500},
      {"HP switch: nor a heal", true, true, false, Hero, 200, 500},
      {"HP switch leaves monsters alone", true, true, false, Monster, -100, 400},
      {"one shot: a monster's heal becomes a blow", true, false, true, Monster, 300, 0},
      {"one shot: a small blow kills", true, false, true, Monster, -1, 0},
      {"one shot: pets too, whose changes are otherwise none", true, false, true, Pet, 50, 0},
      {"one shot leaves the hero alone", true, false, true, Hero, -100, 400},
      {"a panel with both off changes nothing", true, false, false, Monster, -100, 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheatManager* panel = c.panel ? Panel(c.hp, c.oneShot) : nullptr;
    EntityBase* e = c.who == Hero    ? BareHero(1000, 500)
                    : c.who == Pet   ? Bare(1000, 500, EntityType::Baby)
                                     : Bare(1000, 500);
    e->m_EntityData->ChangeHP(nullptr, c.change);
    EXPECT_EQ(e->m_EntityData->CurrentHP, c.hpAfter);
    // DestroyImmediate takes effect at once; no frame runs between two rows, so a delayed removal
    // would leave this row's objects to the next one.
    engine::Object::DestroyImmediate(e->gameObject());
    if (panel != nullptr) engine::Object::DestroyImmediate(panel->gameObject());
    // An ASSERT, because a panel left over would remain the instance and the later rows would read
    // its switches instead of their own.
    ASSERT_EQ(CheatManager::Instance(), nullptr) << "a destroyed panel counts as absent";
  }
}

TEST_F(CheatSwitchTest, TheFirstPanelStaysTheInstance) {
  CheatManager* first = Panel(true, false);
  // The second panel has its HP switch off, so CheatHPOn() returning true below shows that the
  // first one's switches are still read.
  Panel(false, false);
  EXPECT_EQ(CheatManager::Instance(), first);
  EXPECT_TRUE(CheatManager::CheatHPOn());
}

TEST_F(CheatSwitchTest, TheEquipmentFieldAddsItsRowOr30101) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  CheatManager* cheat = Panel(false, false);
  engine::GameObject* field = engine::GameObject::Create("Field");
  // No prefab is loaded here, so the panel's field reference is wired by hand before AddDropEquip
  // reads its text.
  cheat->inpFieldEquipID = engine::Ref<engine::InputField>(field->AddComponent<engine::InputField>());
  // Adds up Count over the matching entries, so the result is the same whether a new piece gets
  // its own entry or raises the count of an existing one.
  auto count = [&](int32_t id) {
    int32_t n = 0;
    for (const auto& [key, one] : save->GetEquips()->list) n += one.EquipID == id ? one.Count : 0;
    return n;
  };
  const int32_t before = count(CheatManager::FallbackEquipID);
  // The first text is no number and the second is a number without a row; each must add one
  // fallback piece, hence before + 2.
  for (const char* text : {"abc", "999999"}) {
    SCOPED_TRACE(text);
    cheat->inpFieldEquipID->SetText(text);
    cheat->AddDropEquip();
  }
  EXPECT_EQ(count(CheatManager::FallbackEquipID), before + 2) << "letters and an unknown id both add 30101";
  // Taken after the two fallback pieces were added, so the comparison covers the empty field
  // alone.
  const size_t size = save->GetEquips()->list.size();
  cheat->inpFieldEquipID->SetText("");
  cheat->AddDropEquip();
  EXPECT_EQ(save->GetEquips()->list.size(), size) << "an empty field adds nothing";
}

}  // namespace
