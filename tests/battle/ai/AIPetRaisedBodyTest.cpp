// The part bodies the hero's skill raises at a kill, in the arena: each fights and goes by its life time
// or the room change.
#include <gtest/gtest.h>

#include "tests/battle/ai/AIPetTestFixture.h"

namespace {

using pet_test::AIPetTest;
using pet_test::kDt;
using pet_test::kPartSkill;

// The hero's part skill: a kill raises a body where the enemy fell, owned by the hero; it attacks, and
// its life time or the room change ends it with the hero's count back to 0.
TEST_F(AIPetTest, AKillRaisesAPartBodyThatFightsAndGoesByItsLifeTimeOrTheRoomChange) {
  // The part skill's row, its arguments as the hero's own part skill writes them.
  auto* row = const_cast<SkillBattle*>(LocalModelManager::Instance().SkillBattleModel().GetBeanById(kPartSkill));
  ASSERT_NE(row, nullptr);
  const std::vector<std::string> shipped = row->Args;
  row->Args = {"CallID + 10010", "Time + 5000", "Weight + 100"};
  Hero(Cell(5, 12));
  hero->AddSkill(kPartSkill);
  struct Case {
    const char* name;
    bool roomChange;
  } cases[] = {{"life time", false}, {"room change", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EntityMonsterBase* fallen = Opponent(Cell(3, 6));
    EntityMonsterBase* next = Opponent(Cell(7, 2), true);
    ASSERT_NE(fallen, nullptr);
    ASSERT_NE(next, nullptr);
    const engine::Vector3 at = fallen->position();
    hero->OnMonsterDeadAction(fallen);  // the hero's kill
    Kill(fallen);
    ASSERT_EQ(hero->GetPartBodyData(10010)->alivecount, 1);
    EntityBase* raw = RaisedBody();
    ASSERT_NE(raw, nullptr);
    engine::Ref<EntityBase> body(raw);
    EXPECT_EQ((raw->position() - at).magnitude(), 0.0f);
    EXPECT_EQ(raw->m_Type, EntityType::PartBody);
    EXPECT_EQ(dynamic_cast<EntityCallBase*>(raw)->GetParent(), hero);
    const int32_t waited = UntilAttack(raw, 120);
    EXPECT_GE(waited, 0) << "it attacks the opponent left";
    if (c.roomChange) {
      release->Mode()->OnGotoNextRoom(RoomGenerateBase::Room());
      Frames(1);
      EXPECT_FALSE(body) << "the room change ends it";
    } else {
      Frames(static_cast<int32_t>(4.8f / kDt) - std::max(waited, 0));
      EXPECT_TRUE(body) << "alive before its 5 s";
      Frames(static_cast<int32_t>(0.4f / kDt));
      EXPECT_FALSE(body) << "gone after its 5 s";
    }
    EXPECT_EQ(hero->GetPartBodyData(10010)->alivecount, 0);
    Kill(next);
    Frames(1);
  }
  row->Args = shipped;
}

}  // namespace
