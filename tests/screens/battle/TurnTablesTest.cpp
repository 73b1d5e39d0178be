// The wheels: chapter slots, the lucky wheel's free contents and its extra spin, the advert wheel's
// video, the reward wheel's shown price and the first-gold wheel that must be spun.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/platform/AdvertService.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"
#include "src/screens/battle/encounters/TurnTableWindows.h"
#include "src/tables/LocalModelManager.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/FileUtils.h"
#include "src/tables/models/ExpModel.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battle/EncountersTestEnv.h"

namespace {

using K = TurnTableType;

class TurnTablesTest : public EncountersTest {
 protected:
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    GameLogic::ScriptedFloat = nullptr;
    EncountersTest::TearDown();
  }
  template <typename T>
  static T* OpenCtrl(WindowID id) {
    WindowUI::ShowWindow(id);
    return engine::Object::FindObjectOfType<T>();
  }
  // One spin's animation and the result after it.
  static void Spin() { Seconds(2.2f); }
  static int64_t Gems() { return LocalSave::Instance()->GetDiamond(); }
};

TEST_F(TurnTablesTest, ChapterEntriesGiveGoldGemsOrEmptyAndArePaddedToSix) {
  const std::vector<TurnTableData> slots = ChapterTurnSlots({"1,0", "2,50", "1,300", "x,9"}, {1, 1, 1, 3, 3, 4});
  ASSERT_EQ(slots.size(), 6u);
  struct Want {
    TurnTableType type;
    int64_t value;
    int32_t quality;
  };
  const Want want[] = {{K::Empty, 0, 1}, {K::Diamond, 50, 1}, {K::Gold, 300, 1},
                       {K::Diamond, 9, 3}, {K::Empty, 0, 0},  {K::Empty, 0, 0}};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(slots[i].type, want[i].type) << i;
    EXPECT_EQ(slots[i].value, want[i].value) << i;
    EXPECT_EQ(slots[i].quality, want[i].quality) << i;
  }
  EXPECT_EQ(ChapterTurnSlots({"1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,7"}, {}).back().value, 6) << "past six: ignored";
  EXPECT_EQ(ChapterTurnSlots({"2,abc"}, {1}).front().type, K::Empty);
}

TEST_F(TurnTablesTest, TheFreeWheelHoldsFortyToSixtyAndTenToThirtyPercentOfTheLevel) {
  PoolHero({1000001, 1000031});
  hero = BattleLogic::Self();
  const int32_t e = LocalModelManager::Instance().ExpModel().GetBeanById(hero->m_EntityData->Level)->Exp;
  for (bool high : {false, true}) {
    GameLogic::ScriptedFloat = [high](float min, float max) { return high ? max : min; };
    GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };
    GameTurnTableUICtrl ui;
    const std::vector<TurnTableData> c = ui.InitUI();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].type, K::ExpBig);
    EXPECT_EQ(c[0].value, static_cast<int64_t>((high ? 0.6f : 0.4f) * static_cast<float>(e)));
    EXPECT_EQ(c[1].type, K::ExpSmall);
    EXPECT_EQ(c[1].value, static_cast<int64_t>((high ? 0.3f : 0.1f) * static_cast<float>(e)));
    EXPECT_EQ(c[2].type, K::ExpSmall);
    EXPECT_EQ(c[3].type, K::HPAdd);
    EXPECT_EQ(c[3].value, 1100001);
    EXPECT_EQ(c[4].type, K::PlayerSkill);
    EXPECT_EQ(c[5].type, K::EventSkill);
  }
  EXPECT_TRUE(GameTurnTableUICtrl::SkillFits(1000001));
  EXPECT_FALSE(GameTurnTableUICtrl::SkillFits(1000031)) << "a weapon skill";
  EXPECT_FALSE(GameTurnTableUICtrl::SkillFits(424242)) << "no SkillBattle row";
}

TEST_F(TurnTablesTest, AnEmptyPoolOrAMissingRowLeavesAnEmptySlot) {
  hero->mSkillList.clear();
  hero->m_EntityData->Level = 999;  // no Exp row
  GameLogic::Release()->Form()->weightList[GameFormManager::GameTurntable].clear();
  GameTurnTableUICtrl ui;
  const std::vector<TurnTableData> c = ui.InitUI();
  ASSERT_EQ(c.size(), 6u);
  int32_t empty = 0;
  for (const TurnTableData& d : c) empty += d.type == K::Empty ? 1 : 0;
  EXPECT_EQ(empty, 5) << "only the HP addition stands";
}

TEST_F(TurnTablesTest, AnExtraSpinLandingOnTheWonSlotGivesNothing) {
  hero->m_EntityData->Modify_TurnTableCount(1);
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // every spin lands on slot 0
  auto* c = OpenCtrl<GameTurnTableUICtrl>(WindowID::WindowID_GameTurnTable);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  std::vector<TurnTableType> results;
  auto own = c->mTurnCtrl->TurnEnd;
  c->mTurnCtrl->TurnEnd = [&results, own](const TurnTableData& d) {
    results.push_back(d.type);
    own(d);
  };
  // Before a spin the centre of both wheels shows the unknown prize, not a blank square.
  for (GameTurnTableCtrl* wheel : {c->mTurnCtrl.get(), c->mAdTurnCtrl->mTurnCtrl.get()}) {
    ASSERT_TRUE(wheel->resultSlot && wheel->resultSlot->Image_Icon && wheel->resultSlot->Image_Icon->sprite());
    EXPECT_EQ(wheel->resultSlot->Image_Icon->sprite()->name(), "GameTurn_Unknown");
  }
  Shot("encounter_lucky_wheel");
  const TurnTableType first = c->mTurnCtrl->list[0].type;
  Press(c->Button_Start.get());
  Seconds(1.0f);
  Shot("encounter_lucky_wheel_spinning");
  Seconds(1.2f);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], first);
  Seconds(0.5f + 2.2f);
  ASSERT_EQ(results.size(), 2u) << "one extra spin";
  EXPECT_EQ(results[1], K::Get);
  Seconds(3.0f);
  EXPECT_EQ(results.size(), 2u);
  EXPECT_TRUE(Shown(c->mAdTurnCtrl->Button_Close.get())) << "the advert wheel's close shows after the slide";
  Shot("encounter_lucky_wheel_advert");
  Press(c->mAdTurnCtrl->Button_Close.get());
  EXPECT_FALSE(Open(WindowID::WindowID_GameTurnTable));
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{12}));
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

TEST_F(TurnTablesTest, TheLuckyWheelsAdvertSlotsComeFromTheChaptersFirstSixCells) {
  AdTurnTableCtrl ad;
  EXPECT_EQ(ad.qualities, (std::vector<int32_t>{1, 1, 1, 3, 3, 4}));
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    std::vector<std::pair<TurnTableType, int64_t>> want;
  } cases[] = {
      {"gold, gems, nothing", {"1,500", "2,20", "1,0"},
       {{K::Gold, 500}, {K::Diamond, 20}, {K::Empty, 0}, {K::Empty, 0}, {K::Empty, 0}, {K::Empty, 0}}},
      {"eight cells", {"1,1", "2,2", "1,3", "2,4", "1,5", "2,6", "1,7", "2,8"},
       {{K::Gold, 1}, {K::Diamond, 2}, {K::Gold, 3}, {K::Diamond, 4}, {K::Gold, 5}, {K::Diamond, 6}}},
  };
  for (const Case& c : cases) {
    const std::vector<TurnTableData> slots = ChapterTurnSlots(c.cells, ad.qualities);
    ASSERT_EQ(slots.size(), 6u) << c.name;
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(slots[i].type, c.want[i].first) << c.name << " " << i;
      EXPECT_EQ(slots[i].value, c.want[i].second) << c.name << " " << i;
      if (i < c.cells.size()) { EXPECT_EQ(slots[i].quality, ad.qualities[i]) << c.name << " " << i; }
    }
  }
}

TEST_F(TurnTablesTest, TheLuckyWheelsAdvertSpinsOncePerVideoAndAGemSlotIsSavedBeforeTheWindowCloses) {
  auto* c = OpenCtrl<GameTurnTableUICtrl>(WindowID::WindowID_GameTurnTable);
  ASSERT_NE(c, nullptr);
  AdTurnTableCtrl* ad = c->mAdTurnCtrl.get();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->Text_Title->text(), UiTexts::Get("GameTurn_AdTitle"));
  EXPECT_EQ(ad->Text_Turn->text(), UiTexts::Get("event_ad_turntable_turn"));
  EXPECT_TRUE(Shown(ad->Image_Ad.get()));
  EXPECT_FALSE(Shown(ad->Button_Close.get())) << "hidden until the free spin is over";
  // The wheel holds the chapter's slots, shuffled.
  std::vector<std::pair<TurnTableType, int64_t>> want, got;
  for (const TurnTableData& d : ad->Slots()) want.emplace_back(d.type, d.value);
  for (const auto& one : ad->mTurnCtrl->mList) got.emplace_back(one->mData.type, one->mData.value);
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  int32_t gem = -1;
  for (size_t i = 0; i < ad->mTurnCtrl->mList.size(); ++i)
    if (ad->mTurnCtrl->mList[i]->mData.type == K::Diamond) gem = static_cast<int32_t>(i);
  ASSERT_GE(gem, 0) << "the chapter's row has a gem slot";
  const int64_t prize = ad->mTurnCtrl->mList[static_cast<size_t>(gem)]->mData.value;

  Press(c->Button_Start.get());
  Spin();
  Seconds(2.0f);  // the free wheel slides aside, then the close shows
  ASSERT_TRUE(Shown(ad->Button_Close.get()));
  Shot("encounter_lucky_wheel_advert_offer");
  int32_t spins = 0;
  auto own = ad->mTurnCtrl->TurnEnd;
  ad->mTurnCtrl->TurnEnd = [&spins, own](const TurnTableData& d) {
    ++spins;
    own(d);
  };
  // No spin without a video: the offer stays.
  struct Offer {
    const char* name;
    bool online, ready, capped;
    const char* tip;
  } offers[] = {{"offline", false, true, false, nullptr},  // the network tip is the net window's own
                {"not ready", true, false, false, "Tips_AdNotReady"},
                {"capped", true, true, true, "Tips_AdNotReady"}};
  for (const Offer& o : offers) {
    engine::AdvertService::ResetForTest();
    if (o.ready) ReadyAdverts(o.capped ? std::vector<std::string>{AdTurnTableCtrl::Placement} : std::vector<std::string>{});
    engine::Preferences::SetString("ServerTimestamp", o.online ? "0" : "-1");
    TipsUIManager::Instance().ResetForTest();
    Press(ad->Button_Ad.get());
    if (o.tip != nullptr) { EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get(o.tip)), nullptr) << o.name; }
    EXPECT_FALSE(engine::AdvertService::IsShowing()) << o.name;
    EXPECT_FALSE(ad->bStartTurn) << o.name;
    EXPECT_TRUE(Shown(ad->Button_Ad.get())) << o.name;
  }
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(AdTurnTableCtrl::Placement);
  EXPECT_FALSE(ad->bStartTurn) << "a reward nobody asked for spins nothing";

  // A video that rewards twice spins once, onto the gem slot.
  ReadyAdverts();
  engine::AdvertService::QueueOutcome(engine::AdvertService::Outcome::DoubleReward);
  GameLogic::ScriptedRange = [gem](int32_t, int32_t) { return gem; };
  const int64_t gems = Gems();
  LocalSave::Instance()->BattleAd_Set(1);
  Press(ad->Button_Ad.get());
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  for (int i = 0; i < 80; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_TRUE(ad->bStartTurn);
  EXPECT_FALSE(Shown(ad->Button_Ad.get()));
  EXPECT_FALSE(Shown(ad->Button_Close.get()));
  for (int32_t frame = 0; frame < 300 && spins == 0; ++frame) engine::UiTestDriver::Frames(1);
  ASSERT_EQ(spins, 1);
  EXPECT_EQ(ad->resultType, K::Diamond);
  EXPECT_EQ(Gems(), gems + prize);
  Shot("encounter_lucky_wheel_advert_gems");
  EXPECT_EQ(LocalSave::Instance()->BattleAd_Get(), 0) << "the battle's advert is used up";
  Seconds(1.7f);
  EXPECT_TRUE(Open(WindowID::WindowID_GameTurnTable)) << "open while the gems fly";
  Seconds(0.2f);
  EXPECT_FALSE(Open(WindowID::WindowID_GameTurnTable));
  EXPECT_EQ(spins, 1);
  ASSERT_TRUE(LocalSave::Instance()->FlushAtQuit());
  auto read = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->userInfo.Diamond, gems + prize);
}

TEST_F(TurnTablesTest, TheAdvertWheelSpinsForItsOwnVideoOnly) {
  auto* c = OpenCtrl<EventAdTurnTableUICtrl>(WindowID::WindowID_EventAdTurnTable);
  ASSERT_NE(c, nullptr);
  Press(c->Button_Ad.get());  // no video ready: the tip, no spin
  EXPECT_FALSE(c->bStartTurn);
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Revival");
  EXPECT_FALSE(c->bStartTurn) << "another placement's completion";
  const float gold = Data().GetGold();
  const int64_t gems = Gems();
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("TurnTable");
  EXPECT_TRUE(c->bStartTurn);
  EXPECT_FALSE(Shown(c->Button_Ad.get()));
  EXPECT_FALSE(Shown(c->Button_Cancel.get()));
  Spin();
  EXPECT_FALSE(Open(WindowID::WindowID_EventAdTurnTable));
  const TurnTableData won = c->mTurnCtrl->resultData;
  if (won.type == K::Gold) { EXPECT_FLOAT_EQ(Data().GetGold(), gold + static_cast<float>(won.value)); }
  if (won.type == K::Diamond) { EXPECT_EQ(Gems(), gems + won.value); }
  EXPECT_EQ(c->resultType, won.type);
  EXPECT_TRUE(rooms->closed.empty());
}

TEST_F(TurnTablesTest, TheRewardWheelShowsFiftyGemsTakesNoneAndSetsTheRunsReward) {
  Data().reset_reward();
  auto* c = OpenCtrl<EventRewardTurnUICtrl>(WindowID::WindowID_EventRewardTurn);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mGoldCtrl->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text(), "x50");
  const int64_t gems = Gems();
  Press(c->Button_Start.get());
  Spin();
  EXPECT_FALSE(Open(WindowID::WindowID_EventRewardTurn));
  EXPECT_EQ(Gems(), gems);
  EXPECT_TRUE(TurnTableKinds::IsReward(Data().GetRewardType()));
  EXPECT_EQ(Data().GetRewardType(), c->resultType);
}

TEST_F(TurnTablesTest, TheFirstGoldWheelMustBeSpun) {
  auto* c = OpenCtrl<EventFirstGoldUICtrl>(WindowID::WindowID_EventFirstGold);
  ASSERT_NE(c, nullptr);
  Shot("encounter_first_gold");
  WindowUI::ReturnPreviousWindow();  // the back key
  engine::UiTestDriver::Frames(2);
  EXPECT_TRUE(Open(WindowID::WindowID_EventFirstGold)) << "the back key does not close it";
  EXPECT_TRUE(Open(WindowID::WindowID_Pause)) << "it opens the pause window instead";
  WindowUI::CloseWindow(WindowID::WindowID_Pause);
  const float gold = Data().GetGold();
  Press(c->Button_Start.get());
  Spin();
  EXPECT_FALSE(Open(WindowID::WindowID_EventFirstGold));
  const TurnTableData won = c->mTurnCtrl->resultData;
  if (won.type == K::Gold) { EXPECT_FLOAT_EQ(Data().GetGold(), gold + static_cast<float>(won.value)); }
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

}  // namespace
