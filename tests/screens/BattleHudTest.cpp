// The battle window and the level HUD: one panel per mode kept across battles, a mode without a panel,
// the level-up queue of skill choices, the boss bar, the gold, the level text, the wave counter and the
// trial HUD that answers no query.
#include "engine/base/Log.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/screens/battle/BattleHudWidgets.h"
#include "src/screens/battle/BattleLevelUICtrl.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/screens/battle/ChooseSkillProxy.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

class BattleHudTest : public BattleScreensTest {
 protected:
  BattleLevelUICtrl* Hud() { return dynamic_cast<BattleLevelUICtrl*>(BattleModuleMediator::CurrentModeCtrl()); }
  engine::GameObject* BattleView() {
    engine::GameObject* anchor = GameNode::m_InGame()->gameObject();
    engine::Transform* view = anchor->transform()->Find("BattleUI");
    return view ? view->gameObject() : nullptr;
  }
  int Panels(const std::string& name) {
    int n = 0;
    engine::GameObject* view = BattleView();
    for (int32_t i = 0; view && i < view->transform()->childCount(); ++i) n += view->transform()->GetChild(i)->gameObject()->name() == name;
    return n;
  }
  static void Send(const char* name, std::any body = {}) { Facade::Instance().SendNotification(name, std::move(body)); }
  void EndBattle() { WindowUI::CloseWindow(WindowID::WindowID_Battle); }
  // Frames of play, noting each skill choice registered meanwhile (a new ChooseSkillProxy).
  void Seconds(float seconds) {
    for (int32_t i = static_cast<int32_t>(seconds * 60.0f + 0.5f); i > 0; --i) {
      engine::UiTestDriver::Frames(1);
      std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(ChooseSkillProxy::NAME);
      if (proxy == nullptr || proxy == lastChoice) continue;
      lastChoice = proxy;
      const auto* transfer = std::any_cast<ChooseSkillProxy::Transfer>(&proxy->Data);
      choices.push_back(transfer ? static_cast<int32_t>(transfer->type) : -1);
      choiceLevels.push_back(transfer ? transfer->level : -1);
    }
  }
  std::shared_ptr<Proxy> lastChoice;  // kept, so that a new registration never takes its address
  std::vector<int32_t> choices;       // skill choices registered, by transfer type
  std::vector<int32_t> choiceLevels;  // the level each choice was registered for
};

TEST_F(BattleHudTest, EachModeBuildsItsPanelOnceAndAModeWithoutOneStartsNothing) {
  StartBattle(GameMode::eLevel);
  MediatorCtrlBase* level = BattleModuleMediator::CurrentModeCtrl();
  ASSERT_NE(dynamic_cast<BattleLevelUICtrl*>(level), nullptr);
  EXPECT_TRUE(GameLogic::InGame());
  EndBattle();
  EXPECT_FALSE(level->gameObject()->activeSelf());
  StartBattle(GameMode::eLevel);
  EXPECT_EQ(BattleModuleMediator::CurrentModeCtrl(), level);
  EXPECT_EQ(Panels("BattleLevelPanel"), 1);
  EndBattle();
  StartBattle(GameMode::eTestHero);
  ASSERT_NE(dynamic_cast<BattleTestHeroUICtrl*>(BattleModuleMediator::CurrentModeCtrl()), nullptr);
  EXPECT_EQ(Panels("BattleTestHeroPanel"), 1);
  EXPECT_FALSE(level->gameObject()->activeSelf());
  // The trial HUD answers no query.
  auto mediator = Facade::Instance().RetrieveMediator(BattleModuleMediator::NAME);
  ASSERT_NE(mediator, nullptr);
  EXPECT_FALSE(mediator->GetEvent(BattleModuleMediator::Event_GetGoldPosition).has_value());
  EndBattle();
  // 3003 shares the level panel, 3002 has its own.
  EXPECT_STREQ(BattleModuleMediator::PanelOf(GameMode::eFlyDodge), "BattleLevelPanel");
  EXPECT_STREQ(BattleModuleMediator::PanelOf(GameMode::eBombDodge), "BattleChallengePanel101");

  std::vector<std::string> lines;
  const int sink = engine::Log::AddSink([&lines](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  GameLogic::SetInGame(false);
  StartBattle(static_cast<GameMode>(1000));
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(BattleModuleMediator::CurrentModeCtrl(), nullptr);
  EXPECT_FALSE(GameLogic::InGame());  // the mode driver was not started
  bool reported = false;
  for (const std::string& l : lines) reported |= l.find("In BattleModuleMediator the GameNode.1000 is not achieve!") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(BattleHudTest, LevelUpsQueueOneSkillChoiceEach) {
  StartBattle(GameMode::eLevel);
  EntityHero* hero = BareHero(2);
  BattleLevelUICtrl* hud = Hud();
  ASSERT_NE(hud, nullptr);
  // Three levels gained at once: each choice names the level it was earned at, not the hero's last one.
  for (int i = 0; i < 3; ++i) {
    hero->m_EntityData->Level = 2 + i;
    Send(NotifyConst::BATTLE_LEVEL_UP);
  }
  EXPECT_EQ(hud->levelupCount, 3);
  Seconds(0.75f);
  EXPECT_TRUE(choices.empty());
  Seconds(0.1f);
  EXPECT_EQ(choices, (std::vector<int32_t>{0}));  // type eLevelUp, 0.8 s after the first
  WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);  // its close tells the HUD
  Seconds(0.85f);
  EXPECT_EQ(choices.size(), 2u);
  WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);  // its close tells the HUD
  Seconds(0.85f);
  EXPECT_EQ(choices.size(), 3u);
  WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);  // its close tells the HUD
  Seconds(1.0f);
  EXPECT_EQ(choices.size(), 3u);  // the third close opens nothing
  EXPECT_EQ(choiceLevels, (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(hud->levelupCount, 0);
  Send(NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE);  // a choice of another kind closing
  EXPECT_EQ(hud->levelupCount, 0);

  // A battle left with a choice pending: the next battle's first level-up opens one.
  Send(NotifyConst::BATTLE_LEVEL_UP);
  Send(NotifyConst::BATTLE_LEVEL_UP);
  EndBattle();
  EXPECT_EQ(hud->levelupCount, 0);
  Seconds(1.0f);
  EXPECT_EQ(choices.size(), 3u);  // the cancelled wait opened nothing
  StartBattle(GameMode::eLevel);
  BareHero(2);
  Send(NotifyConst::BATTLE_LEVEL_UP);
  Seconds(0.85f);
  EXPECT_EQ(choices.size(), 4u);
}

// One gain of two levels and a half, as the bar plays it: a choice for each level passed, each naming
// its own (the entity data holds the last level from the start of the gain).
TEST_F(BattleHudTest, AGainOfSeveralLevelsOffersEachLevelItPasses) {
  StartBattle(GameMode::eLevel);
  lastChoice = Facade::Instance().RetrieveProxy(ChooseSkillProxy::NAME);  // one an earlier battle left
  EntityHero* hero = BareHero(1);
  ASSERT_NE(Hud(), nullptr);
  EntityData& data = *hero->m_EntityData;
  data.InitExp();
  ASSERT_NE(data.exp_data, nullptr);
  const std::map<int32_t, float>& levels = data.exp_data->levellist;
  ASSERT_TRUE(levels.count(1) && levels.count(2) && levels.count(3));
  data.AddExp(levels.at(1) + levels.at(2) + levels.at(3) * 0.5f);
  EXPECT_EQ(data.GetLevel(), 3);
  for (int32_t step = 0; step < 80; ++step) {
    Seconds(0.1f);
    if (WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill)) WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);
  }
  EXPECT_EQ(choiceLevels, (std::vector<int32_t>{2, 3}));
}

TEST_F(BattleHudTest, BossBarGoldLevelTextAndGoldPosition) {
  StartBattle(GameMode::eLevel);
  EntityHero* hero = BareHero(10);
  BattleLevelUICtrl* hud = Hud();
  ASSERT_NE(hud, nullptr);
  engine::GameObject* boss = hud->mHPCtrl->child.get();
  engine::GameObject* exp = hud->mExpCtrl->Bar();
  EXPECT_FALSE(boss->activeSelf());
  struct Step {
    const char* name;
    const char* notification;
    std::any body;
    bool bossShown;
  } steps[] = {
      {"boss HP 0.5", NotifyConst::BATTLE_UI_BOSSHP_UPDATE, 0.5f, true},
      {"a boss room keeps it", NotifyConst::BATTLE_ROOM_TYPE, RoomGenerateBase::RoomType::eBoss, true},
      {"a normal room hides it", NotifyConst::BATTLE_ROOM_TYPE, RoomGenerateBase::RoomType::eNormal, false},
      {"boss HP 0.25", NotifyConst::BATTLE_UI_BOSSHP_UPDATE, 0.25f, true},
      {"boss HP 0 hides it", NotifyConst::BATTLE_UI_BOSSHP_UPDATE, 0.0f, false},
  };
  for (const Step& s : steps) {
    Send(s.notification, s.body);
    EXPECT_EQ(boss->activeSelf(), s.bossShown) << s.name;
    EXPECT_EQ(exp->activeSelf(), !s.bossShown) << s.name;
  }
  // The trailing fill waits 0.2 s, then shrinks at 70 a second toward the HP.
  Send(NotifyConst::BATTLE_UI_BOSSHP_UPDATE, 0.5f);
  const float full = hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x;
  EXPECT_FLOAT_EQ(hud->mHPCtrl->BossHP_FG->sizeDelta().x, hud->mHPCtrl->BossHPWidth * 0.5f);
  Seconds(0.15f);
  EXPECT_FLOAT_EQ(hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x, full);
  Seconds(0.55f);
  EXPECT_NEAR(hud->mHPCtrl->BossHP_FGReduce1->sizeDelta().x, full - 70.0f * 0.5f, 2.5f);
  EXPECT_EQ(hud->mHPCtrl->BossHP_FGReduce->sizeDelta(), hud->mHPCtrl->BossHP_FGReduce1->sizeDelta());

  Data().AddGold(12.9f);
  EXPECT_EQ(hud->mGoldCtrl->Text_Gold->text(), "12");
  hud->mExpCtrl->SetLevel(10);
  EXPECT_EQ(hud->mExpCtrl->Text_Level->text(), "Lv.10");
  ASSERT_EQ(hero->m_EntityData->MaxLevel, 11);
  hud->mExpCtrl->SetLevel(11);
  EXPECT_EQ(hud->mExpCtrl->Text_Level->text(), "Lv.MAX");
  auto mediator = Facade::Instance().RetrieveMediator(BattleModuleMediator::NAME);
  std::any at = mediator->GetEvent(BattleModuleMediator::Event_GetGoldPosition);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(std::any_cast<engine::Vector3>(at), hud->Image_Gold->transform()->position());
}

TEST_F(BattleHudTest, TheWaveCounterCountsDownTwiceThenHides) {
  StartBattle(GameMode::eLevel);
  BattleLevelUICtrl* hud = Hud();
  ASSERT_NE(hud, nullptr);
  BattleLevelWaveData data;
  data.showui = true;
  data.currentwave = 1;
  data.maxwave = 3;
  data.lasttime = 10;
  Send(NotifyConst::BattleUI::level_wave_update, data);
  ASSERT_TRUE(hud->mLevelWaveCtrl);
  engine::Text* text = hud->mLevelWaveCtrl->Text_Wave.get();
  struct Check {
    float at;  // seconds since the message
    const char* text;
  } checks[] = {
      {0.0f, "Wave:1/3     Next wave:10s"}, {0.5f, "Wave:1/3     Next wave:10s"}, {1.5f, "Wave:1/3     Next wave:9s"},
      {9.5f, "Wave:1/3     Next wave:1s"},  {10.5f, "Wave:1/3     Next wave:0s"}, {11.5f, "Wave:2/3     Next wave:10s"},
      {21.5f, "Wave:2/3     Next wave:0s"},
  };
  float now = 0.0f;
  for (const Check& c : checks) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(text->text(), c.text) << c.at;
    EXPECT_TRUE(hud->mLevelWaveCtrl->child->activeSelf()) << c.at;
  }
  Seconds(1.0f);
  EXPECT_FALSE(hud->mLevelWaveCtrl->child->activeSelf());
}

}  // namespace
