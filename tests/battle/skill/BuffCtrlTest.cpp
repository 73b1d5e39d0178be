/*
 * Plays the buff handler of single arena entities: a test sends rows by id, moves the clock with
 * RunTo to a given moment, and compares the recorded hits, attributes, tints and stun counts. A
 * normal buff has one instance, found by FindBuff, while stacking ones are counted by
 * OverBuffCount. Most checks stand in pairs, one just before a buff's end or tick and one at it,
 * so a change in timing by a single frame shows.
 */
#include <gtest/gtest.h>

#include "src/battle/skill/BuffAloneBase.h"
#include "tests/battle/skill/BuffTestSupport.h"

namespace {

class BuffCtrlTest : public BuffTest {
 protected:
  void SetUp() override {
    BuffTest::SetUp();
    // Times are in milliseconds, apart from the last field, a delay in whole seconds. A first
    // effect has the form FixedDamage - 7, a repeated one FixedDamage - 1000/1, that is 1 damage
    // every 1000 ms.
    Rows({
        "1|plain|0|0|0|0|Att_Fire|FixedDamage - 7||MoveSpeed% - 30|||3000|0",
        "2|stacking|0|1|0|0||FixedDamage - 3|||||3000|0",
        "3|stun|0|0|1|100||FixedDamage - 5|FixedDamage - 1000/1|MoveSpeed% - 10|||2000|0",
        "4|ice|0|0|0|0|Att_Ice||||||4000|0",
        "5|forever|0|0|0|0|||||||0|0",
        "6|delayed|0|0|0|0|||FixedDamage - 500/1||||3000|1",
        "7|tick|0|0|0|0|||TargetHPMax% - 1000/5||||10000|0",
        "8|small|0|0|0|0|||FixedDamage + 1000/0.4;FixedDamage - 1000/0.6;FixedDamage - 1000/1.2||||1500|0",
        "9|chance 0|0|1|3|0|||||0||0|0",
        "10|chance 30|0|1|3|0|||||30||0|0",
        "11|chance 100|0|1|3|0|||||100||0|0",
        "12|thunder|0|0|0|0|Att_Thunder|OtherAttack% - 50;Range + 3|||||500|0",
        "13|chance without args|0|0|3|0|||||||1000|0",
        "14|petrified|0|0|1|100|Att_Petrified||||||2000|0",
        "15|broken line|0|0|0|0||FixedDamage -|FixedDamage - 1000|||||1000|0",
        "16|thunder with a fixed term|0|0|0|0|Att_Thunder|OtherFixedDamage - 9;SelfAttack% - 50;Range + 3|||||500|0",
    });
  }
};

TEST_F(BuffCtrlTest, RefreshKeepsOneInstanceAndStackingRunsSideBySide) {
  ArenaEntity* e = Make();
  Send(e, 1);
  // The attribute counts in hundredths of a per cent: the row's 30 reads as -3000.
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), -3000);
  EXPECT_EQ(e->Tint(EElementType::eFire), 1);
  Send(e, 2);
  RunTo(1.0f);
  // Sent again at 1 s, buff 1 has its end moved from 3 s to 4 s. The two instances of buff 2 keep
  // their own ends, at 3 s and 4 s.
  Send(e, 1);
  Send(e, 2);
  EXPECT_EQ(e->ctrl.OverBuffCount(), 2u);
  // The remove command leaves the stacking instances alone.
  e->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, BattleStruct::BuffStruct{nullptr, 2, {}});
  EXPECT_EQ(e->ctrl.OverBuffCount(), 2u);
  RunTo(2.875f);
  EXPECT_EQ(e->ctrl.OverBuffCount(), 2u);
  RunTo(3.0f);
  EXPECT_EQ(e->ctrl.OverBuffCount(), 1u);
  ASSERT_NE(e->ctrl.FindBuff(1), nullptr);
  RunTo(3.875f);
  EXPECT_NE(e->ctrl.FindBuff(1), nullptr);
  RunTo(4.0f);
  EXPECT_EQ(e->ctrl.FindBuff(1), nullptr);
  EXPECT_EQ(e->ctrl.OverBuffCount(), 0u);
  // First effects once per instance: one fire hit of the refreshed buff, two of the stacking one.
  EXPECT_EQ(e->Amounts(), (std::vector<int64_t>{-7, -3, -3}));
  EXPECT_EQ(e->hits[0].element, EElementType::eFire);
  EXPECT_EQ(e->hits[0].sourcetype, HitSourceType::eBuff);
  EXPECT_EQ(e->hits[0].buffid, 1);
  // Back to exactly 0: the refresh did not add the slowdown a second time, or a part of it would
  // be left here.
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), 0);
  EXPECT_EQ(e->Tint(EElementType::eFire), 0);
}

TEST_F(BuffCtrlTest, StunIsNeverProlongedAndRespectsTheStunDelay) {
  ArenaEntity* e = Make();
  Send(e, 3);
  EXPECT_EQ(e->Dizzy(), 1);
  RunTo(1.0f);
  // This send must change nothing; had it refreshed the stun, the end would move from 2 s to 3 s.
  Send(e, 3);
  RunTo(1.875f);
  EXPECT_EQ(e->Dizzy(), 1);
  RunTo(2.0f);
  EXPECT_EQ(e->Dizzy(), 0);
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), 0);

  // Inside the stun delay: the first effects alone, no stun, attributes or ticks.
  ArenaEntity* late = Make(10);
  late->StunnedJustNow();
  Send(late, 3);
  EXPECT_EQ(late->Dizzy(), 0);
  EXPECT_EQ(late->m_EntityData->attribute.MoveSpeed.ValuePercent(), 0);
  // The buff was sent at 2 s, so its first tick would have come due at 3 s. At 3.5 s the -5 of the
  // first effect is still the only hit.
  RunTo(3.5f);
  EXPECT_EQ(late->Amounts(), (std::vector<int64_t>{-5}));

  // Petrifying clears the delay clock, so it always stuns, and wears the stone texture while it lasts.
  ArenaEntity* stone = Make(20);
  stone->StunnedJustNow();
  FixtureTextures textures;
  // Put on before the send, so that there is a texture to return to once the stone one comes off.
  WearOwnTexture(stone);
  Send(stone, 14);
  EXPECT_EQ(stone->Dizzy(), 1);
  EXPECT_EQ(stone->Texture(), "Game/ModelsTexture/Petrified");
  // Sent at 3.5 s with a life of 2 s.
  RunTo(5.5f);
  EXPECT_EQ(stone->Dizzy(), 0);
  EXPECT_EQ(stone->Texture(), "Game/ModelsTexture/ArenaBody");
}

TEST_F(BuffCtrlTest, TimesIceOnBossesForeverAndDelay) {
  ArenaEntity* boss = Make(0, 21);
  ArenaEntity* monster = Make(10);
  Send(boss, 4);
  Send(monster, 4);
  Send(monster, 5);
  Send(monster, 6);
  // The same 4000 ms row lasts half as long on a boss: both were sent at 0, and the ends are 2 s
  // and 4 s.
  EXPECT_FLOAT_EQ(boss->ctrl.FindBuff(4)->endTime, 2.0f);
  EXPECT_FLOAT_EQ(monster->ctrl.FindBuff(4)->endTime, 4.0f);
  RunTo(0.875f);
  EXPECT_TRUE(monster->hits.empty());  // the delay is a whole second
  // The ticks of 500 ms fall due at 0.5 s and 1 s, but both wait for the delay: one goes out now,
  // the other a frame later.
  RunTo(1.0f);
  EXPECT_EQ(monster->hits.size(), 1u);
  RunTo(1.125f);
  EXPECT_EQ(monster->hits.size(), 2u);  // the tick owed from the delay, one per frame
  RunTo(100.0f);
  EXPECT_NE(monster->ctrl.FindBuff(5), nullptr);
  monster->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, BattleStruct::BuffStruct{nullptr, 5, {}});
  EXPECT_EQ(monster->ctrl.FindBuff(5), nullptr);
}

TEST_F(BuffCtrlTest, TicksTakeAShareOfMaxHpAndStopWhilePaused) {
  ArenaEntity* e = Make();
  Send(e, 7);
  RunTo(2.0f);
  EXPECT_EQ(e->Amounts(), (std::vector<int64_t>{-50, -50}));
  GameLogic::SetPause(true);
  // These 16 frames make 2 s, time enough for two ticks. None may come, and none may be made up
  // for afterwards: the run to 3 s adds just the third.
  Frames(16, 0.125f);
  EXPECT_EQ(e->hits.size(), 2u);
  GameLogic::SetPause(false);
  RunTo(3.0f);
  EXPECT_EQ(e->Amounts(), (std::vector<int64_t>{-50, -50, -50}));
}

TEST_F(BuffCtrlTest, AmountsBelowOneAreDroppedAndOthersRoundAwayFromZero) {
  ArenaEntity* e = Make();
  Send(e, 8);
  RunTo(1.0f);
  // All three terms come due at 1 s. 0.4 and 0.6 are dropped for being below one, and 1.2 becomes
  // 2. The drop has to come before the rounding, which would otherwise lift the small ones to 1.
  EXPECT_EQ(e->Amounts(), (std::vector<int64_t>{-2}));
}

TEST_F(BuffCtrlTest, ChanceIsThePerCentOfRollsKept) {
  ArenaEntity* e = Make();
  int32_t roll = 0;
  // The rolls run evenly through 0 to 99, so 10000 sends are 100 full rounds. A chance of 30 keeps
  // 30 in each round, 3000 in all, wherever in a round the sends begin.
  GameLogic::ScriptedRange = [&roll](int32_t, int32_t) { return roll++ % 100; };
  for (auto [id, kept] : {std::pair{9, 0u}, {10, 3000u}, {11, 10000u}}) {
    for (int i = 0; i < 10000; ++i) Send(e, id);
    EXPECT_EQ(e->ctrl.OverBuffCount(), kept) << id;
    // These rows stack and never end, so the count is of all sends kept; it must be emptied before
    // the next id.
    e->ctrl.OnRemove();
  }
}

TEST_F(BuffCtrlTest, ThunderStrikesEveryEnemyInRangeButTheCarrier) {
  ArenaHero* source = MakeHero(-50);
  source->m_EntityData->attribute.AttackValue.InitValueCount(200);
  ArenaEntity* carrier = Make(0);
  ArenaEntity* near = Make(2);
  ArenaEntity* far = Make(5);
  Send(carrier, 12, source);
  EXPECT_TRUE(carrier->hits.empty());
  // Half of the source's attack of 200. The range of 3 is measured from the carrier, so the entity
  // at 2 is struck and the one at 5 is not.
  EXPECT_EQ(near->Amounts(), (std::vector<int64_t>{-100}));
  EXPECT_EQ(near->hits[0].element, EElementType::eThunder);
  EXPECT_TRUE(far->hits.empty());
  EXPECT_EQ(sound.played, (std::vector<int32_t>{5000010}));

  // Without a source only the fixed terms strike.
  Send(carrier, 16);
  EXPECT_TRUE(carrier->hits.empty());
  EXPECT_EQ(near->Amounts(), (std::vector<int64_t>{-100, -9}));
}

TEST_F(BuffCtrlTest, BadRowsAddNothing) {
  ArenaEntity* e = Make();
  Send(e, 999);
  Send(e, 13);
  Send(e, 15);
  EXPECT_EQ(e->ctrl.FindBuff(999), nullptr);
  EXPECT_EQ(e->ctrl.FindBuff(13), nullptr);
  // Unlike the two rows before it, which are refused outright, this one is held as a buff; only
  // its terms, one without an amount and one without the part after the slash, are left out.
  ASSERT_NE(e->ctrl.FindBuff(15), nullptr);
  EXPECT_TRUE(e->ctrl.FindBuff(15)->mEffects.empty());
  EXPECT_TRUE(e->hits.empty());
  // An interval of 0 would be due at every moment, so the term is turned down, which an empty
  // hittype tells the caller.
  EXPECT_EQ(BuffAloneBase::GetGoodDataEvery("FixedDamage - 0/5").hittype, "");
}

TEST_F(BuffCtrlTest, DeathTakesEverythingOffAtOnce) {
  ArenaEntity* e = Make();
  Send(e, 1);
  Send(e, 5);
  Send(e, 2);
  e->ctrl.OnRemove();  // the monster is about to die
  EXPECT_EQ(e->m_EntityData->attribute.MoveSpeed.ValuePercent(), 0);
  EXPECT_EQ(e->Tint(EElementType::eFire), 0);
  EXPECT_EQ(e->ctrl.FindBuff(5), nullptr);
  EXPECT_EQ(e->ctrl.OverBuffCount(), 0u);

  // A tick that kills its carrier removes every buff from inside the handler's own update.
  ArenaEntity* dying = Make(10);
  Send(dying, 5);
  Send(dying, 7);
  Send(dying, 2);
  // Set only after the sends, since the first effect of buff 2 hits at once and would kill before
  // any tick. The tick at 1 s then empties the buff lists while the update is still walking them,
  // which it must withstand.
  dying->dieOnHit = true;
  RunTo(1.0f);
  EXPECT_EQ(dying->hits.size(), 2u);  // the stacking first effect, then the killing tick
  EXPECT_EQ(dying->ctrl.FindBuff(7), nullptr);
  EXPECT_EQ(dying->ctrl.OverBuffCount(), 0u);
}

}  // namespace
