// The player on the home screen: the way into a battle past the login calendar, the resume question, a
// guide or another page, the wait for the battle to begin, and the way home after it.
#include "tests/e2e/wholegame/WholeGamePlayer.h"

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"

namespace wholegame {

using e2e::Mode;
using e2e::Rooms;

bool Player::AnswerLoginCalendar() {
  if (WindowUI::IsWindowOpened(WindowID::WindowID_DailyLoginReward)) {
    const std::string claim = FindActive(Panel("DailyLoginRewardUIPanel"), "Button_Claim");
    if (!claim.empty() && Tap(claim)) r_.Add("the day's login reward claimed");
    return true;
  }
  if (WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple)) {
    const std::string close = FindActive(Panel("RewardSimpleUIPanel"), "Button_Close");
    if (!close.empty()) Tap(close);
    return true;
  }
  return false;
}

void Player::BackHome(int64_t frame) {
  if (WindowUI::IsWindowOpened(WindowID::WindowID_GameOver) || !WindowUI::IsWindowOpened(WindowID::WindowID_Main))
    return;
  if (homeAgainAt_ == 0) {
    if (!HomeShows()) return;
    homeAgainAt_ = frame;
    r_.Add("home again");
    RecordSave(r_, "home.");
    if (playAgain) {
      playPath = FindPlay();
      if (!playPath.empty() && Tap(playPath)) {
        r_.Add("pressed the battle button on the first frame home showed");
        phase_ = Phase::kWaitBattle;
        return;
      }
    }
    Shot(frame + 120, "home-after.png");
  }
  // Something stood over the button (a guide's dim, another page): what a person does next, a tap
  // in turn, until the battle begins.
  if (playAgain) {
    if ((frame - homeAgainAt_) % 45 == 44) HomeToBattle();
    return;
  }
  if (frame - homeAgainAt_ > 150) phase_ = Phase::kDone;
}

void Player::HomeToBattle() {
  // The free-chest guide ends in a chest opened: its result window is closed once it offers closing.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle)) {
    const std::string close = FindActive(Panel("BoxOpenSingleUIPanel"), "Button_Close");
    if (!close.empty() && Tap(close)) {
      r_.Add("closed the opened chest");
      // The chest's piece came before the battle: the run's accounts start from here, once on disk.
      for (int i = 0; i < 5000 && !SaveWritten(); ++i) {
      }
      RecordSave(r_, "before.");
    }
    return;
  }
  for (GuideOneCtrl* overlay : engine::Object::FindObjectsOfType<GuideOneCtrl>()) {
    engine::RectTransform* target = overlay->target.get();
    if (target == nullptr || !target->gameObject()->activeInHierarchy()) continue;
    const std::string path = PathOf(target);
    r_.Add("follows the home screen's guide to " + path);
    Tap(path);
    return;
  }
  // A guide that ended in the hero list leaves it open over the home screen: closed, as a person would.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_HeroList)) {
    const std::string close = FindActive(Panel("HeroListUIPanel"), "BtnClose");
    if (!close.empty() && Tap(close)) r_.Add("closed the hero list");
    return;
  }
  MainModuleMediator* home = MainModuleMediator::Current();
  const auto& battleTab = MainModuleMediator::mPageDatas[MainModuleMediator::kStartPage];
  if (home != nullptr && home->currentPage != MainModuleMediator::kStartPage && battleTab && battleTab->buttonrect) {
    Tap(PathOf(battleTab->buttonrect.get()));
    return;
  }
  playPath = FindPlay();
  if (!playPath.empty() && Tap(playPath)) {
    r_.Add("pressed the battle button");
    phase_ = Phase::kWaitBattle;
  }
}

std::string Player::PathOf(engine::Transform* t) {
  std::string path;
  for (; t != nullptr; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

bool Player::HomeShows() {
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main)) return false;
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad)) return true;
  engine::GameObject* cover = engine::GameObject::Find(FindActive(kUiRoot, "BattleLoadUIPanel") + "/offset");
  const engine::CanvasGroup* group = cover != nullptr ? cover->GetComponent<engine::CanvasGroup>() : nullptr;
  return group != nullptr && group->alpha() < 1.0f;
}

void Player::Home(int64_t frame) {
  // A new player's very first start goes from the intro straight into a battle.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) {
    r_.Add("a battle began without the home screen");
    phase_ = Phase::kWaitBattle;
    return;
  }
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90) return;
  // The login calendar comes over the resume dialog: answered first.
  if (AnswerLoginCalendar()) return;
  // A battle left unfinished last time is offered for resuming: this player starts afresh.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn)) {
    // A tap while the calendar's rewards were still fading out may not reach it: tried again.
    const std::string refuse = FindActive(Panel("CheckBattleInUIPanel"), "Button_Refuse");
    if (frame >= refuseAgainAt_ && !refuse.empty() && Tap(refuse)) {
      refuseAgainAt_ = frame + 30;
      if (!resumeRefused_) r_.Add("resuming the last battle refused");
      resumeRefused_ = true;
    }
    return;
  }
  if (homeAt_ == 0) {
    homeAt_ = frame;
    Shot(frame, "home.png");
    RecordSave(r_, "before.");
  }
  if (startFromHome) {
    if (startFromHome(frame)) phase_ = Phase::kWaitBattle;
    return;
  }
  playPath = FindPlay();
  if (playPath.empty() || !Tap(playPath)) return;
  r_.Add("pressed the battle button");
  phase_ = Phase::kWaitBattle;
}

void Player::WaitBattle(int64_t frame) {
  // A press that started nothing for a long while (a guide's dim took it): home still shows and
  // nothing loads.
  if (waitFrom_ == 0) waitFrom_ = frame;
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_Battle) && !WindowUI::IsWindowOpened(WindowID::WindowID_BattleLoad) &&
      WindowUI::IsWindowOpened(WindowID::WindowID_Main) && frame - waitFrom_ >= 600 && (frame - waitFrom_) % 45 == 0) {
    HomeToBattle();
    return;
  }
  RoomGenerateBase* rooms = Rooms();
  if (rooms == nullptr || BattleLogic::Self() == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
  if (Mode()->GetMoveJoy() == nullptr || !Mode()->GetMoveJoy()->activeInHierarchy()) return;  // still dropping in
  room_ = rooms->GetCurrentRoomID();
  waitFrom_ = 0;
  // A new battle's windows are answered anew (a battle after the first: the revive, the rating and
  // the game-over screen come again).
  rebornSeen_ = rebornTapped_ = rateTapped_ = gameOverReady_ = closeTapped_ = timedOut_ = leaveTapped_ = false;
  rateAt_ = closeAt_ = homeAgainAt_ = 0;
  r_.Add("landed in room " + std::to_string(room_));
  if (EntityHero* hero = BattleLogic::Self()) {
    r_.Set("landed.hero", hero->ClassID);
    r_.Set("landed.weapon", hero->m_Weapon != nullptr ? 1 : 0);
  }
  Shot(frame, "room0.png");
  EnterRoom(frame);
}

std::string Player::FindPlay() {
  for (const char* name : {"Button_Start", "btnStart"}) {
    std::string p = FindActive("Game/UIRoot/Main/MainUIPanel", name);
    if (!p.empty()) return p;
  }
  return "";
}

}  // namespace wholegame
