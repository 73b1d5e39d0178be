// The pause window (the learned-skill grid, its reveal, the sound switch, leaving the battle) and the
// revive window (the countdown, the two prices, the gem and video roads, one outcome per opening).
#include <gtest/gtest.h>

#include "engine/base/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/BattleRebornUICtrl.h"
#include "src/screens/battle/PauseUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/PopWindowProxy.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Extra.h"
#include <algorithm>
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battle/FlowWindowsTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::UiTestDriver;

// Fixture for the pause window. The skill lists come from the shipped table instead of fixed IDs,
// so the tests follow the table's Show flags.
class PauseWindowTest : public FlowWindowsTest {
 protected:
  // Shown skill ids of the shipped table, as many as asked (repeats allowed: the grid shows each entry).
  static std::vector<int32_t> ShownSkills(int32_t n) {
    std::vector<int32_t> shown;
    for (const SkillBattle& s : LocalModelManager::Instance().SkillBattleModel().GetAllBeans())
      if (s.Show) shown.push_back(s.SkillID);
    std::vector<int32_t> out;
    // The list wraps around when more skills are asked for than the table shows: with 4 shown,
    // entry 5 repeats entry 1. An empty table ends the loop before the remainder is taken, which
    // would otherwise divide by zero.
    for (int32_t i = 0; i < n && !shown.empty(); ++i) out.push_back(shown[static_cast<size_t>(i) % shown.size()]);
    return out;
  }
  static int32_t HiddenSkill() {
    for (const SkillBattle& s : LocalModelManager::Instance().SkillBattleModel().GetAllBeans())
      if (!s.Show) return s.SkillID;
    // 0 stands for a table without hidden skills; the caller then leaves its list as it is.
    return 0;
  }
  PauseUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_Pause);
    return engine::Object::FindObjectOfType<PauseUICtrl>();
  }
  // Counts the active children of the content, because icons not yet revealed, or left over from a
  // longer list, may be there but inactive.
  static int32_t Icons(PauseUICtrl* c) {
    int32_t n = 0;
    engine::Transform* content = c->mScrollContent->transform();
    for (int32_t i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
};

// One window is opened again and again with lists of different lengths, so a case also checks that
// nothing of the previous grid's height, scrolling or icons remains.
TEST_F(PauseWindowTest, TheGridGrowsByRowsOfFiveAndScrollsOnlyPastTwoRows) {
  ASSERT_FALSE(ShownSkills(1).empty());
  struct Case {
    int32_t skills;
    float height;
    bool elastic;
  };
  // The height is 10 plus 120 for each started row of five: 5 skills make one row and 130, 6 make
  // two and 250, 11 make three and 370. Where the third value is left out it is false, so only
  // three rows scroll elastically.
  const Case cases[] = {{0, 10}, {5, 130}, {6, 250}, {10, 250}, {11, 370, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.skills);
    EntityHero* hero = BareHero();
    // The window builds its grid when it opens, so the hero's list has to be in place before
    // Open().
    hero->skillidList = ShownSkills(k.skills);
    PauseUICtrl* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(GameLogic::Paused());
    EXPECT_FLOAT_EQ(c->mScrollContent->sizeDelta().y, k.height);
    EXPECT_EQ(c->mScrollRect->movementType,
              k.elastic ? engine::ScrollRect::MovementType::Elastic : engine::ScrollRect::MovementType::Clamped);
    // Icon k appears k x 0.1 s after the opening.
    UiTestDriver::Frames(1);
    // After one frame only icon 0 is due, its delay being 0; an empty list shows none.
    EXPECT_EQ(Icons(c), k.skills > 0 ? 1 : 0);
    // The last icon is due at (n - 1) x 0.1 s, so n x 0.1 s leaves a tenth to spare: for 11
    // skills, 1.0 s against a wait of 1.1 s.
    Seconds(0.1f * static_cast<float>(k.skills));
    EXPECT_EQ(Icons(c), k.skills);
    WindowUI::CloseWindow(WindowID::WindowID_Pause);
    EXPECT_FALSE(GameLogic::Paused());
    // The hero is removed and a frame is run, so the next case's hero is not joined by this one.
    engine::Object::Destroy(hero->gameObject());
    UiTestDriver::Frames(1);
  }
}

TEST_F(PauseWindowTest, HiddenSkillsStayOutAndIconsArePlacedByRowAndColumn) {
  const int32_t hidden = HiddenSkill();
  EntityHero* hero = BareHero();
  std::vector<int32_t> list = ShownSkills(6);
  // The hidden skill goes in the middle of the list, at index 2, so it would leave a gap or shift
  // the later icons if it took up a place. Six icons must still be shown.
  if (hidden != 0) list.insert(list.begin() + 2, hidden);
  hero->skillidList = list;
  PauseUICtrl* c = Open();
  ASSERT_NE(c, nullptr);
  Seconds(1.0f);
  EXPECT_EQ(Icons(c), 6);
  // h = 250: icon 0 at (-240, 60), icon 5 (second row) at (-240, -60).
  engine::Transform* five = c->mScrollContent->transform()->Find("5");
  engine::Transform* zero = c->mScrollContent->transform()->Find("0");
  ASSERT_NE(five, nullptr);
  ASSERT_NE(zero, nullptr);
  auto pos = [](engine::Transform* t) { return t->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition(); };
  EXPECT_FLOAT_EQ(pos(zero).x, -240.0f);
  EXPECT_FLOAT_EQ(pos(zero).y, 60.0f);
  EXPECT_FLOAT_EQ(pos(five).x, -240.0f);
  EXPECT_FLOAT_EQ(pos(five).y, -60.0f);
  Shot("PauseUIPanel");
  // Reopening restarts the reveal from the first icon.
  WindowUI::CloseWindow(WindowID::WindowID_Pause);
  // The result is not needed: the icons are counted through the pointer from the first opening,
  // which relies on closing having kept the window's object.
  Open();
  UiTestDriver::Frames(1);
  EXPECT_EQ(Icons(c), 1);
}

// Leaving has two stages: the confirmation clears the saved battle at once, and the ticket is
// checked after the loading transition has run. The two modes share every step, so the difference
// in tickets comes from the mode alone.
TEST_F(PauseWindowTest, LeavingClearsTheSnapshotSettlesNothingAndATowerRunCostsATicket) {
  struct Case {
    GameMode mode;
    int32_t tickets;
  };
  for (const Case& k : {Case{GameMode::eLevel, 0}, Case{GameMode::eTower, 1}}) {
    SCOPED_TRACE(static_cast<int32_t>(k.mode));
    WindowUI::CloseWindow(WindowID::WindowID_PopWindow);
    StartBattle(GameMode::eLevel);  // the last case's leaving ended its battle
    // Held by Ref, not by a plain pointer, because leaving the battle may destroy the hero; the
    // check before Destroy at the end depends on it.
    engine::Ref<EntityHero> hero = BareHero();
    // The battle is started as a level and only its mode number is replaced, which is enough for
    // the leaving to treat it as a tower run.
    Data().mMode = static_cast<int32_t>(k.mode);
    LocalSave* save = LocalSave::Instance();
    save->BattleIn_SetHaveBattle(true);
    // The amount is a difference, so the stock becomes exactly 3 whatever it was: with 5 in the
    // save this takes away 2.
    save->Modify_TowerTicket(3 - save->GetTowerTicket(), true);
    const int32_t overs = save->SaveExtra()->overopencount;
    PauseUICtrl* c = Open();
    ASSERT_NE(c, nullptr);
    Seconds(0.5f);  // the last case's confirmation has gone
    ASSERT_TRUE(UiTestDriver::Click(PathOf(c->Button_Home->gameObject())));
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindow));
    EXPECT_TRUE(save->BattleIn()->GetHaveBattle());  // nothing yet: only a confirmation
    auto proxy = Facade::Instance().RetrieveProxy(PopWindowProxy::NAME);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // transfer fails the assertion below.
    const auto* t = proxy ? std::any_cast<PopWindowProxy::Transfer>(&proxy->Data) : nullptr;
    ASSERT_TRUE(t != nullptr && t->callback);
    // Runs what the popup would do on a yes, without depending on the popup's own button.
    t->callback();
    EXPECT_FALSE(save->BattleIn()->GetHaveBattle());
    EXPECT_FALSE(Data().Win());
    Seconds(3.0f);  // the loading screen's transition runs the leaving
    EXPECT_EQ(save->GetTowerTicket(), 3 - k.tickets);
    EXPECT_EQ(save->SaveExtra()->overopencount, overs);  // no game over
    WindowUI::CloseWindow(WindowID::WindowID_Pause);  // the home screen's opening would (none in this scene)
    if (hero) engine::Object::Destroy(hero->gameObject());
    UiTestDriver::Frames(1);
  }
}

// Fixture for the revive window: a hero to revive, one revive left in the run, and a recorder in
// place of the sound player so that ticks can be counted.
class ReviveWindowTest : public FlowWindowsTest {
 protected:
  BattleRebornUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_BattleReborn);
    return engine::Object::FindObjectOfType<BattleRebornUICtrl>();
  }
  void SetUp() override {
    FlowWindowsTest::SetUp();
    hero = BareHero();
    // One revive left means that a successful one must bring the count to 0, which several tests
    // use as proof that it happened once.
    Data().mRebornCount = 1;
    sounds.clear();
    UiLinks::Get().PlaySound = [this](int32_t id) { sounds.push_back(id); };
  }
  // Counts one sound ID among all those recorded, so a button's or a window's sound does not
  // disturb the number.
  int32_t Ticks() const { return static_cast<int32_t>(std::count(sounds.begin(), sounds.end(), 1000014)); }
  EntityHero* hero = nullptr;
  std::vector<int32_t> sounds;
};

// The window shows each number from 5 to 0 for one second, six numbers in all, hence six ticks and
// a decline at 6 s, not 5.
TEST_F(ReviveWindowTest, WithoutInputItCountsFiveToZeroWithSixTicksAndDeclinesAtSixSeconds) {
  NoteRecorder notes({NotifyConst::BATTLE_GAMEOVER});
  BattleRebornUICtrl* c = Open();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(c->Text_Time->text(), "5");
  Shot("BattleRebornUIPanel");
  // At 5.9 s the 0 is still on show and the window is open; the next wait ends at 6.1 s, just past
  // the decline.
  Seconds(5.9f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
  EXPECT_EQ(c->Text_Time->text(), "0");
  Seconds(0.2f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
  EXPECT_EQ(Ticks(), 6);
  // The whole list is compared, so a second game-over notification would fail the test too.
  EXPECT_EQ(notes.notes(), std::vector<std::string>{NotifyConst::BATTLE_GAMEOVER});
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_GameOver));  // the death is final
}

// Gems are paid on this road whether or not the save holds a revive; a saved one is used up as
// well, and a stock of 0 stays at 0.
TEST_F(ReviveWindowTest, TheGemRoadPaysTheRunsPriceAndSavedRevivesNeverGoBelowZero) {
  LocalSave* save = LocalSave::Instance();
  struct Case {
    const char* name;
    int32_t used, saved;
    int32_t savedAfter;
  };
  const Case cases[] = {
      {"first revive, exact gems, no saved revive", 0, 0, 0},
      {"second revive, a saved revive still pays gems", 1, 2, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The run's remaining revives are set before the price is read, so the price and the window
    // are both asked with the same number used.
    Data().mRebornCount = GameConfig::GetRebornCount() - k.used;
    const int32_t price = GameConfig::GetRebornDiamond();
    save->UserInfo_SetRebornCount(k.saved);
    // The balance is set to the price itself, the smallest that suffices. Paying must therefore
    // leave 0, and asking for one gem more would fail.
    save->Modify_Diamond(price - save->GetDiamond(), false, "test");
    BattleRebornUICtrl* c = Open();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->needdiamond, price);
    ASSERT_TRUE(UiTestDriver::Click(PathOf(c->Button_Buy->gameObject())));
    EXPECT_EQ(save->GetDiamond(), 0);
    EXPECT_EQ(save->GetRebornCount(), k.savedAfter);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
    EXPECT_FALSE(GameLogic::Paused());
  }
}

// The reward events are sent by hand, so the test chooses which placement is completed and when,
// while the window waits with its count stopped.
TEST_F(ReviveWindowTest, TheVideoRoadRevivesOnlyForItsPlacementAndKeepsTheCountAtZero) {
  ReadyAdverts();
  LocalSave* save = LocalSave::Instance();
  save->UserInfo_SetRebornCount(0);
  NoteRecorder notes({NotifyConst::BATTLE_GAMEOVER});
  BattleRebornUICtrl* c = Open();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->Button_WatchAds->gameObject()->activeSelf());
  ASSERT_TRUE(UiTestDriver::Click(PathOf(c->Button_WatchAds->gameObject())));
  EXPECT_FALSE(c->bStart);  // stopped while the video runs
  // Longer than the six seconds of the count: a count still running would have declined and closed
  // the window.
  Seconds(7.0f);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
  // A completion for another placement has to be ignored; only "Revival" closes the window.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("RefreshSkill");
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Revival");
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
  EXPECT_EQ(save->GetRebornCount(), 0);
  // No game-over notification may be left behind by a revive, neither from the wait nor from the
  // closing.
  EXPECT_TRUE(notes.notes().empty());
  EXPECT_EQ(Data().mRebornCount, 0);  // the run's revive was used
}

// Offline is what the save says it is (the stored server time "-1"): no video starts and the count goes on.
TEST_F(ReviveWindowTest, OfflineTheVideoRoadShowsNoVideoAndTheCountGoesOn) {
  ReadyAdverts();
  engine::Preferences::SetString("ServerTimestamp", "-1");
  // The key is deleted by a destructor because a failed ASSERT returns from the test early, and
  // the stored value would reach the tests after it.
  struct Online {
    ~Online() { engine::Preferences::DeleteKey("ServerTimestamp"); }
  } online;
  BattleRebornUICtrl* c = Open();
  ASSERT_NE(c, nullptr);
  // Adverts were made ready above, so being offline is the one reason left for showing no video.
  c->OnClickWatchAds();
  EXPECT_TRUE(c->bStart);
  Seconds(7.0f);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));  // declined when the count ran out
}

// Opening the shop stops the count, and the back key is tied to the count: the same key press is
// ignored while it stands and declines once it runs.
TEST_F(ReviveWindowTest, ShortOfGemsOpensTheShopAndTheBackKeyDeclinesOnlyWhileCounting) {
  LocalSave* save = LocalSave::Instance();
  save->Modify_Diamond(-save->GetDiamond(), false, "test");
  NoteRecorder notes({NotifyConst::BATTLE_GAMEOVER});
  BattleRebornUICtrl* c = Open();
  ASSERT_NE(c, nullptr);
  Seconds(2.0f);
  c->OnClickBuy();
  EXPECT_FALSE(c->bStart);
  // Two seconds have passed, yet the value expected here is the full 5, not the 3 left.
  EXPECT_FLOAT_EQ(c->starttime, 5.0f);
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  UiTestDriver::Frames(2);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));  // the shop is in front
  // Stands in for closing the shop, which sets the count going again; the next press of the key is
  // then taken as a decline.
  c->OnDiamondShopClose();
  EXPECT_TRUE(c->bStart);
  engine::Input::InjectKeyPress(engine::KeyCode::Escape);
  UiTestDriver::Frames(2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn));
  // Two presses were made and one notification is expected, which also shows that the first press
  // sent none.
  EXPECT_EQ(notes.notes().size(), 1u);
}

// No frame runs between the two calls, so whatever blocks the second has to be in place as soon as
// the first returns. The revive came first and must win over the decline.
TEST_F(ReviveWindowTest, TwoButtonsInOneFrameActOnce) {
  LocalSave* save = LocalSave::Instance();
  // Five gems more than the price: a balance of 5 afterwards means that the price was taken once.
  save->Modify_Diamond(GameConfig::GetRebornDiamond() + 5 - save->GetDiamond(), false, "test");
  NoteRecorder notes({NotifyConst::BATTLE_GAMEOVER});
  BattleRebornUICtrl* c = Open();
  ASSERT_NE(c, nullptr);
  c->OnClickBuy();
  c->CloseWindow();
  EXPECT_EQ(save->GetDiamond(), 5);
  EXPECT_TRUE(notes.notes().empty());
  EXPECT_EQ(Data().mRebornCount, 0);
}

}  // namespace
