// The magician's swaps and its accepted skill, the master's boost amounts, claim, video and decline, and
// the cups game reached by its window id (nothing in the game opens it).
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/platform/AdvertService.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/encounters/EventMagicianSifuUICtrl.h"
#include "src/screens/battle/encounters/GameThreeUICtrl.h"
#include "tests/screens/battle/EncountersTestEnv.h"

namespace {

class MagicianTest : public EncountersTest {
 protected:
  EventMagicianUICtrl* OpenMagician() {
    WindowUI::ShowWindow(WindowID::WindowID_Magician);
    return engine::Object::FindObjectOfType<EventMagicianUICtrl>();
  }
  void Pool(std::vector<int32_t> ids) {
    // This is a reference to the form's own list, so the change acts on the next draw, even for a
    // window that is already open. Equal weights of 1 give each id the same chance.
    auto& pool = Form().weightList[GameFormManager::MagicianSkill];
    pool.clear();
    for (int32_t id : ids) pool.push_back({id, 1});
  }
};

TEST_F(MagicianTest, ThreeSwapsWithoutAVideoKeepTheFirstSkillAndHideTheSwap) {
  Pool({1000005, 1000010, 1000011});
  EventMagicianUICtrl* c = OpenMagician();
  ASSERT_NE(c, nullptr);
  const int32_t first = c->skillID;
  EXPECT_NE(first, 0);
  Shot("encounter_magician");
  // No video reward is raised here, so the presses use up the swaps without changing the skill on
  // offer.
  for (int i = 0; i < 3; ++i) Press(c->btnRefresh.get());
  EXPECT_EQ(c->refreshCount, 0);
  EXPECT_EQ(c->skillID, first);
  EXPECT_FALSE(Shown(c->btnRefresh.get()));
  WindowUI::ReturnPreviousWindow();  // the back key
  engine::UiTestDriver::Frames(2);
  EXPECT_TRUE(Open(WindowID::WindowID_Magician)) << "the back key does not close the magician";
  EXPECT_TRUE(Open(WindowID::WindowID_Pause)) << "it opens the pause window instead";
  WindowUI::CloseWindow(WindowID::WindowID_Pause);
  Press(c->btnAccept.get());
  EXPECT_FALSE(Open(WindowID::WindowID_Magician));
  const std::vector<int32_t>& skills = hero->GetSkillList();
  EXPECT_NE(std::find(skills.begin(), skills.end(), first), skills.end());
  // The pool started with three ids, and accepting one leaves two.
  EXPECT_EQ(Form().weightList[GameFormManager::MagicianSkill].size(), 2u) << "the accepted skill leaves the pool";
  EXPECT_TRUE(rooms->closed.empty()) << "the magician reports no close";
}

TEST_F(MagicianTest, ASwapVideoOffersAnotherSkillAndWithNoOtherTheOfferStays) {
  // With two ids the other one is the only possible swap, so the offer must alternate, for example
  // 1000005, 1000010, 1000005. A draw that allowed the current skill would fail within a few
  // rounds or pass by luck.
  Pool({1000005, 1000010});
  EventMagicianUICtrl* c = OpenMagician();
  ASSERT_NE(c, nullptr);
  for (int round = 0; round < 4; ++round) {
    const int32_t before = c->skillID;
    // The reward event carries a placement name and reaches the window whichever placement was
    // shown, so the window has to react to its own name alone.
    engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Master");
    EXPECT_EQ(c->skillID, before) << "another placement's video";
    engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Magician");
    EXPECT_NE(c->skillID, before);
  }
  // The pool's only id is the one on offer: the swap ends and offers it still.
  Pool({c->skillID});
  const int32_t only = c->skillID;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Magician");
  EXPECT_EQ(c->skillID, only);
  EXPECT_TRUE(Open(WindowID::WindowID_Magician));
  // A result of 0 means that the pool holds no skill other than the given one.
  EXPECT_EQ(EventMagicianUICtrl::DrawOther(only), 0);
}

// A run that keeps a resume snapshot: its first magician's skill is stored when drawn, offered again by a
// later opening of the same magician (the game resumed before it was closed), and the meeting is recorded
// at the close, after which a magician draws anew.
TEST_F(MagicianTest, TheFirstMagicianOfAResumableRunOffersItsStoredSkillAgainUntilItCloses) {
  LocalSave* save = LocalSave::Instance();
  // The stored skill and the meeting mark live in the snapshot, so it has to exist before the
  // window opens. A stored skill of -1 means that none has been drawn yet.
  save->BattleIn_Init();
  ASSERT_NE(save->BattleIn(), nullptr);
  ASSERT_FALSE(save->BattleIn_GetFirstMagician());
  ASSERT_EQ(save->BattleIn_GetFirstMagicianSkill(), -1);
  Pool({1000005});
  EventMagicianUICtrl* c = OpenMagician();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->skillID, 1000005);
  EXPECT_EQ(save->BattleIn_GetFirstMagicianSkill(), 1000005);

  // Resumed: the pool now offers another skill, the snapshot's is shown.
  Pool({1000010});
  // OnOpen is called directly on the open window, because closing it first would record the
  // meeting and the stored skill would no longer be offered.
  c->OnOpen();
  EXPECT_EQ(c->skillID, 1000005);

  Press(c->btnAccept.get());
  EXPECT_FALSE(Open(WindowID::WindowID_Magician));
  EXPECT_TRUE(save->BattleIn_GetFirstMagician());
  Pool({1000010});
  c = OpenMagician();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->skillID, 1000010) << "a later magician draws from the pool";
  // The later draw does not overwrite the stored skill, which stays the first magician's.
  EXPECT_EQ(save->BattleIn_GetFirstMagicianSkill(), 1000005);
}

class MasterTest : public EncountersTest {
 protected:
  EventUselessSifuUICtrl* OpenMaster() {
    WindowUI::ShowWindow(WindowID::WindowID_EventUselessSifu);
    return engine::Object::FindObjectOfType<EventUselessSifuUICtrl>();
  }
};

TEST_F(MasterTest, TheBoostIsFifteenPercentWithHalvesToEven) {
  struct Case {
    int64_t shown, amount;
  };
  // 1030 gives 154.5 and goes down to the even 154, 1010 gives 151.5 and goes up to the even 152,
  // and 10 gives 1.5 and becomes 2.
  for (const Case& k : {Case{1000, 150}, Case{1030, 154}, Case{1010, 152}, Case{10, 2}, Case{0, 0}})
    EXPECT_EQ(EventUselessSifuUICtrl::BoostAmount(k.shown), k.amount) << k.shown;
}

TEST_F(MasterTest, ClaimingAppliesTheBoostAndDecliningGivesNothingBothReport) {
  int missed = 0;
  hero->OnMissSifu += [&missed] { ++missed; };
  // Returning the lower bound fixes the draw on skill 1. The draw happens while the window opens,
  // so the script can be cleared right after it.
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // the HP boost
  EventUselessSifuUICtrl* c = OpenMaster();
  GameLogic::ScriptedRange = nullptr;
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->skill, 1);
  EXPECT_TRUE(Shown(c->buttonAds.get()));
  Shot("encounter_master");
  const int64_t max = hero->m_EntityData->MaxHP;
  Press(c->buttonOk.get());
  EXPECT_FALSE(Open(WindowID::WindowID_EventUselessSifu));
  // With 100 HP the claim has to give 115. The maximum is read before the press, as the claim
  // changes it at once.
  EXPECT_EQ(hero->m_EntityData->MaxHP, max + max * 15 / 100);
  // Declined: nothing more.
  OpenMaster();
  const int64_t after = hero->m_EntityData->MaxHP;
  Press(c->buttoncancel.get());
  EXPECT_EQ(hero->m_EntityData->MaxHP, after);
  // The list holds window ids, so 97 appears twice, once for the claim and once for the refusal.
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{97, 97}));
  // OnMissSifu is raised on both ways out, so the claim counts here as well as the refusal.
  EXPECT_EQ(missed, 2);
}

TEST_F(MasterTest, WithThePassTheAdvertGroupHidesAndAVideoClaims) {
  // The pass is set before the opening, so that the window finds it when it decides which buttons
  // to show.
  LocalSave::Instance()->mBattlePass()->passUnlocked = true;
  EventUselessSifuUICtrl* c = OpenMaster();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(Shown(c->buttonAds.get()));
  EXPECT_TRUE(Shown(c->buttonOk.get()));
  // The pass is taken away again before the reward is raised, so the claim below rests on the
  // video alone.
  LocalSave::Instance()->mBattlePass()->passUnlocked = false;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Master");
  EXPECT_FALSE(Open(WindowID::WindowID_EventUselessSifu));
}

TEST_F(EncountersTest, TheCupsGameEndsAfterThreePicksWithTheBallUnderTheMiddleCup) {
  WindowUI::ShowWindow(WindowID::WindowID_GameThree);
  auto* c = engine::Object::FindObjectOfType<GameThreeUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  for (int pick = 0; pick < 3; ++pick) {
    SCOPED_TRACE(pick);
    // Steps one frame at a time until the cups can be picked. The limit of 600 frames turns a
    // shuffle that never ends into a failed check instead of a hang.
    for (int f = 0; f < 600 && !c->Picking(); ++f) engine::UiTestDriver::Frames(1);
    ASSERT_TRUE(c->Picking());
    EXPECT_FLOAT_EQ(c->BallX(), c->CupX(c->middle)) << "the ball follows the cup that started in the middle";
    if (pick == 0) Shot("encounter_cups");
    // The picks go through cups 0, 1 and 2 wherever the ball is, so every pick uses up a turn: the
    // count goes 2, 1, 0.
    c->Pick(pick);
    engine::UiTestDriver::Frames(15);
    EXPECT_EQ(c->count, 2 - pick);
  }
  // The window closes by itself after the last pick, and these frames give it time to do so.
  engine::UiTestDriver::Frames(2);
  EXPECT_FALSE(Open(WindowID::WindowID_GameThree));
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

}  // namespace
