// The player's answers to the windows over a battle: the level-up choice, the revive, the rating, the
// pause, the encounters and the game-over screen, and the taps and pictures they take.
#include "tests/e2e/wholegame/WholeGamePlayer.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/battle/encounters/EventWindowCtrl.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ScreenLook.h"

namespace wholegame {

using e2e::Enemies;
using e2e::Mode;
using e2e::Rooms;

// Takes every picture whose frame has come, also one whose exact frame was passed, and drops it
// from the list so that it is taken once. Each picture also collects the texts that do not fit and
// the marks drawn over windows, tagged with the picture's name.
void Player::AfterFrame(int64_t frame) {
  for (auto it = shots_.begin(); it != shots_.end();) {
    if (it->first <= frame) {
      engine::UiTestDriver::SaveScreenshot(file_(it->second));
      r_.Add("shot " + it->second);
      for (const std::string& text : engine::UiTestDriver::TextsThatDoNotFit()) unreadable.push_back(it->second + ": " + text);
      for (const std::string& mark : e2e::WorldMarksOverWindows()) overWindows.push_back(it->second + ": " + mark);
      const std::string choice = Panel("ChooseSkillUIPanel");
      if (engine::GameObject* cards = choice.empty() ? nullptr : engine::GameObject::Find(choice + "/offset/skills"))
        for (const std::string& tip : e2e::TipsOver(cards->transform())) overWindows.push_back(it->second + ": " + tip);
      it = shots_.erase(it);
    } else {
      ++it;
    }
  }
}

// Only looks; the picture stays in the list until AfterFrame takes it.
bool Player::ShotDue(int64_t frame) const {
  return std::any_of(shots_.begin(), shots_.end(), [frame](const auto& shot) { return shot.first <= frame; });
}

// Second half of a tap: lifts the finger Tap put down, at the same stored point even if the button
// has moved since. Returns false when no tap is under way.
bool Player::LiftTap() {
  if (!tapUp_) return false;
  engine::UiTestDriver::FingerUp(kTapFinger, tapAt_);
  tapUp_ = false;
  return true;
}

// Only presses the finger down; LiftTap must follow to complete the tap. False means the path has
// no point on screen and nothing was pressed, so callers set their "tapped" flags only on true and
// otherwise try again.
bool Player::Tap(const std::string& path) {
  std::optional<engine::Vector2> at = engine::UiTestDriver::PointOf(path);
  if (!at) return false;
  tapAt_ = *at;
  engine::UiTestDriver::FingerDown(kTapFinger, tapAt_);
  tapUp_ = true;
  r_.Add("tapped " + path);
  return true;
}

// The order of the checks is the order of precedence when several windows are open, and only one
// is answered in a call. True means a window holds the player this frame, even if its answer is
// just to wait.
bool Player::Windows(int64_t frame) {
  if (phase_ == Phase::kHome || phase_ == Phase::kDone || phase_ == Phase::kBackHome) return false;
  if (WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill)) return ChooseSkill(frame);
  if (WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn)) return Reborn(frame);
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Rate)) return Rate(frame);
  if (WindowUI::IsWindowOpened(WindowID::WindowID_LevelUp)) return AccountLevelUp(frame);
  if (WindowUI::IsWindowOpened(WindowID::WindowID_GameOver)) return GameOver(frame);
  // The confirmation is looked for before the pause window, so that a pause window still open with
  // it does not take the frame.
  if (leaveAtPause && WindowUI::IsWindowOpened(WindowID::WindowID_PopWindow)) return LeaveBattle();
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Pause)) return Pause(frame);
  // Reached only when none of the windows above was answered; 0 means "not seen yet", so the next
  // pause starts its own wait. The encounter's start is cleared below in the same way.
  pauseAt_ = 0;
  if (Encounter(frame)) return true;
  encounterAt_ = 0;
  return false;
}

namespace {

// The encounters' panels, each with the buttons that answer it, the first shown one pressed.
const std::vector<std::pair<const char*, std::vector<const char*>>>& EncounterButtons() {
  // The order within a row matters: the turntable's start button is pressed while it shows, and
  // its close button once only that is left.
  static const std::vector<std::pair<const char*, std::vector<const char*>>> kEncounters = {
      {"EventAngelUIPanel", {"Option0", "Option1", "Button_Cancel"}},
      {"EventDemonUIPanel", {"Button_Ok"}},
      {"EventBlackShopUIPanel", {"Button_Close"}},
      {"EventFirstShopUIPanel", {"Button_Close"}},
      {"EventFirstGoldUIPanel", {"Button_Start"}},
      {"EventMagicianUIPanel", {"Button_Accept"}},
      {"EventUselessSifuUIPanel", {"Button_Ok"}},
      {"GameTurnTableUIPanel", {"Button_Start", "Button_Close"}},
      {"EventAdTurnTableUIPanel", {"Button_Cancel"}},
      {"EventRewardTurnUIPanel", {"Button_Start"}},
      // The tower's and the boss event's skill picks: a test picks, the player confirms.
      {"TowerChooseSkillUIPanel", {"Button_Battle"}},
      {"EventChooseSkillUIPanel", {"Button_Battle"}},
  };
  return kEncounters;
}

}  // namespace

bool Player::EncounterShows() {
  // One walk of the windows says whether any encounter shows. A window's view sits in a layer of the UI
  // root (UIRoot/InGame/GameUI2/...), in its pop-up frame at the deepest, so the walk stops there rather
  // than going through every view's own tree.
  static const e2e::NameSet kNames = [] {
    std::vector<const char*> names;
    for (const auto& e : EncounterButtons()) names.push_back(e.first);
    return e2e::NameSet(names);
  }();
  static const std::string kRoot = kUiRoot;
  const uint64_t shape = engine::Scene::shapeVersion();
  // The walk is repeated only when the scene's shape version has moved, since this is asked in
  // every frame that no other window takes.
  if (!encounterLooked_ || encounterShape_ != shape) {
    encounterLooked_ = true;
    encounterShape_ = shape;
    encounterShows_ = e2e::AnyActive(kRoot, kNames, kWindowDepth);
  }
  // Where asserts are on, the walk is done each time after all, to prove that the kept answer
  // still holds.
  assert(encounterShows_ == e2e::AnyActive(kRoot, kNames, kWindowDepth));
  return encounterShows_;
}

// Answers the first encounter in the table whose panel is found. encounterAt_ holds the frame it
// was first seen, which times the presses and keeps the record to one entry per encounter.
bool Player::Encounter(int64_t frame) {
  if (!EncounterShows()) return false;
  for (const auto& [name, buttons] : EncounterButtons()) {
    const std::string panel = Panel(name);
    if (panel.empty()) continue;
    Release();
    if (encounterAt_ == 0) {
      encounterAt_ = frame;
      r_.Add(std::string("encounter ") + name + " in room " + std::to_string(room_));
    }
    // A test's hook can take the frame for itself by returning true, and then no button is
    // pressed.
    if (onEncounter && onEncounter(name, panel, frame)) return true;
    // Presses fall 30, 75, 120 and so on frames after the encounter opened: time for the window to
    // settle, then a retry every 45 frames, which also serves windows that need several presses.
    if ((frame - encounterAt_) % 45 != 30) return true;
    for (const char* button : buttons) {
      const std::string path = FindActive(panel, button);
      // A button that is not shown or cannot be tapped passes the turn to the next in the row.
      if (!path.empty() && Tap(path)) break;
    }
    return true;
  }
  return false;
}

// True while an active encounter object has not had its event yet.
bool Player::UntouchedEncounter() {
  for (EventWindowCtrl* e : engine::Object::FindObjectsOfType<EventWindowCtrl>())
    if (!e->bEvent && e->gameObject()->activeInHierarchy()) return true;
  return false;
}

// The picture is due 40 frames after the window is seen and the first close tap comes at 60 at the
// earliest, so the picture shows the window still open. If it stays open, the tap is repeated
// after more than 30 frames.
bool Player::AccountLevelUp(int64_t frame) {
  const std::string panel = Panel("LevelUpUIPanel");
  if (panel.empty()) return true;
  if (levelUpAt_ == 0) {
    levelUpAt_ = frame;
    r_.Add("account level-up window");
    Shot(frame + 40, "levelup.png");
  }
  const std::string close = FindActive(panel, "Button_Close");
  if (!close.empty() && frame - levelUpAt_ >= 60 && frame - levelUpTap_ > 30) {
    levelUpTap_ = frame;
    Tap(close);
  }
  return true;
}

bool Player::Pause(int64_t frame) {
  Release();
  const std::string panel = Panel("PauseUIPanel");
  if (panel.empty()) return true;
  if (pauseAt_ == 0) {
    pauseAt_ = frame;
    r_.Add("pause window in room " + std::to_string(room_));
  }
  // An exact match gives one tap per opening of the window, on its 30th frame; pauseAt_ must go
  // back to 0 before another.
  if (frame - pauseAt_ == 30) {
    const std::string button = FindActive(panel, leaveAtPause ? "Button_Home" : "Button_Continue");
    if (!button.empty()) Tap(button);
  }
  return true;
}

// Presses the confirmation once. The change to kBackHome makes Windows answer nothing from then
// on.
bool Player::LeaveBattle() {
  Release();
  const std::string panel = Panel("PopWindowUIPanel");
  const std::string sure = panel.empty() ? "" : FindActive(panel, "Button_Sure");
  if (sure.empty() || leaveTapped_) return true;
  if (Tap(sure)) {
    leaveTapped_ = true;
    r_.Add("left the battle from the pause window");
    phase_ = Phase::kBackHome;
  }
  return true;
}

// Keeps the panel's path and its blocker's state until the scene's shape version changes. This
// relies on the version moving whenever the panel or the blocker is switched on or off, which the
// asserts check.
const Player::ChoiceLook& Player::LookAtChoice() {
  const uint64_t shape = engine::Scene::shapeVersion();
  if (!choiceLook_.valid || choiceLook_.shape != shape) {
    choiceLook_.valid = true;
    choiceLook_.shape = shape;
    choiceLook_.panel = Panel("ChooseSkillUIPanel");
    choiceLook_.blocked = !choiceLook_.panel.empty() && Active(choiceLook_.panel + "/offset/cantclick");
  }
  assert(choiceLook_.panel == Panel("ChooseSkillUIPanel"));
  assert(choiceLook_.panel.empty() || choiceLook_.blocked == Active(choiceLook_.panel + "/offset/cantclick"));
  return choiceLook_;
}

// One choice runs over many frames: seen, unblocked, settled, tapped, then waiting to close.
// choices_ counts the picks made, and waitingClose_ keeps the same window from being answered
// twice.
bool Player::ChooseSkill(int64_t frame) {
  Release();
  const ChoiceLook& look = LookAtChoice();
  const std::string& panel = look.panel;
  if (panel.empty()) return true;
  // The next level-up's choice can open before a frame of play came between (a double level-up):
  // its reels spin again behind their blocker.
  if (waitingClose_ && look.blocked) {
    r_.Add("the next level-up choice followed at once");
    // Only the first pick's skill count is recorded, and it must be taken here, before a second
    // pick changes it.
    if (choices_ == 1) r_.Set("choice.skills_after", SkillCount());
    waitingClose_ = false;
  }
  if (waitingClose_) return true;
  // choiceSeen_ is the number of the choice last noticed. With one pick made and choiceSeen_ at 1,
  // a window opening is number 2, so it is recorded once and its wait begins.
  if (choiceSeen_ != choices_ + 1) {
    choiceSeen_ = choices_ + 1;
    choiceAt_ = frame;
    r_.Add("level-up choice opened at hero level " + std::to_string(HeroLevel()));
  }
  // The reels spin behind a blocker; the choice is made once it has gone.
  if (look.blocked) return true;
  // The 30 frames run from the opening, not from the blocker's going, so after a long spin the
  // pick can follow at once.
  if (frame - choiceAt_ < 30) return true;
  // The reels in turn; with fewer skills left than reels the last ones are empty (no name), skipped.
  std::string k = std::to_string(choices_ % 3);
  std::string name = Text(panel + "/offset/skills/" + k + "/Text_Name");
  // With four picks made the search starts at reel 1, then tries 2 and 0, stopping at the first
  // that has a name.
  for (int32_t step = 1; step < 3 && name.empty(); ++step) {
    k = std::to_string((choices_ + step) % 3);
    name = Text(panel + "/offset/skills/" + k + "/Text_Name");
  }
  // choices_ stays 0 until a tap succeeds, so the flag is what keeps the offer from being recorded
  // again each frame.
  if (choices_ == 0 && !firstShot_) {
    firstShot_ = true;
    for (const char* i : {"0", "1", "2"})
      r_.Set(std::string("choice.offer") + i, Text(panel + "/offset/skills/" + i + "/Text_Name"));
    r_.Set("choice.title", Text(panel + "/offset/title/Text_Content"));
    r_.Set("choice.skills_before", SkillCount());
    std::string ids;
    // The drawn ids may be absent, and then an empty text is recorded.
    if (std::optional<std::vector<int32_t>> drawn = LocalSave::Instance()->BattleIn_GetSelectableSkills())
      for (int32_t id : *drawn) ids += std::to_string(id) + " ";
    r_.Set("choice.drawn", ids);
    Shot(frame, "choice.png");
    shotPending_ = true;
    return true;  // the picture first, the tap the next frame
  }
  return PickSkill(panel, k, name);
}

bool Player::PickSkill(const std::string& panel, const std::string& k, const std::string& name) {
  // Holds the tap back until the list of pictures is empty, because the tap would change the
  // window the picture is to show.
  if (shotPending_ && !shots_.empty()) return true;
  shotPending_ = false;
  // A tap that finds no point leaves the counters alone, so ChooseSkill comes here again next
  // frame.
  if (!Tap(panel + "/offset/skills/" + k)) return true;
  if (choices_ == 0) r_.Set("choice.picked", name);
  r_.Add("picked skill " + k + " \"" + name + "\"");
  ++choices_;
  waitingClose_ = true;
  return true;
}

// Declines the revive: first seen, pictured 10 frames later, closed from frame 40 on. A missing
// button or a failed tap is tried again each frame until one succeeds.
bool Player::Reborn(int64_t frame) {
  Release();
  const std::string panel = Panel("BattleRebornUIPanel");
  if (panel.empty()) return true;
  if (!rebornSeen_) {
    rebornSeen_ = true;
    rebornAt_ = frame;
    r_.Add("revive offered in room " + std::to_string(room_));
    Shot(frame + 10, "revive.png");
    return true;
  }
  if (frame - rebornAt_ < 40 || rebornTapped_) return true;
  const std::string close = FindActive(panel, "Button_Close");
  if (close.empty()) return true;
  if (Tap(close)) {
    rebornTapped_ = true;
    r_.Add("revive declined");
  }
  return true;
}

// Cancels the rating after 40 frames. Once the tap has landed, the frames until the window closes
// are only waited out.
bool Player::Rate(int64_t frame) {
  Release();
  const std::string panel = Panel("RateUIPanel");
  if (panel.empty() || rateTapped_) return true;
  if (rateAt_ == 0) {
    rateAt_ = frame;
    r_.Add("rating asked");
  }
  if (frame - rateAt_ < 40) return true;
  if (Tap(panel + "/Middle/cancel/Button_Cancel")) {
    rateTapped_ = true;
    r_.Add("rating cancelled");
  }
  return true;
}

bool Player::GameOver(int64_t frame) {
  Release();
  // The phase change makes this run once, on the first frame of the screen, while the battle's
  // data can still be read.
  if (phase_ != Phase::kGameOver) {
    phase_ = Phase::kGameOver;
    gameOverAt_ = frame;
    r_.Add("game over screen in room " + std::to_string(room_));
    BattleModuleData* data = BattleLinks::Get().BattleData();
    if (data != nullptr) {
      r_.Set("run.gold", static_cast<int64_t>(data->GetGold()));
      r_.Set("run.loot", static_cast<int64_t>(data->GetEquips().size()));
      // Stacked items count towards the total only: a stack of 5 and one item that does not stack
      // give loot 2, pieces 1 and total 6.
      int64_t pieces = 0, total = 0;
      for (const LocalSave::EquipOne& e : data->GetEquips()) {
        total += e.Count;
        if (!e.Overlying()) ++pieces;
      }
      r_.Set("run.loot_pieces", pieces);
      r_.Set("run.loot_total", total);
      r_.Set("run.layer", data->layer);
    }
  }
  const std::string panel = Panel("GameOverUI");
  if (panel.empty()) return true;
  const std::string close = FindActive(panel, "Button_Close");
  if (close.empty()) {
    // 20 s is 1200 frames at 60 a second. The flag keeps this to one record; the player goes on
    // waiting for the button.
    if (frame - gameOverAt_ > 60 * 20 && !timedOut_) {
      timedOut_ = true;
      r_.Add("the game-over screen showed no close button in 20 s");
    }
    return true;
  }
  // The close button's appearance is taken as the sign that the screen is complete, so its texts,
  // its cells and the settled save are recorded once, now.
  if (!gameOverReady_) {
    gameOverReady_ = true;
    for (const char* name : {"Text_Stage", "Text_Layer", "Text_ReachLevel", "Text_Beat", "Text_Get", "Text_Close"})
      r_.Set(std::string("over.") + name, Text(FindActive(panel, name)));
    int64_t cells = 0;
    if (engine::GameObject* o = engine::GameObject::Find(panel))
      for (PropOneEquip* cell : o->GetComponentsInChildren<PropOneEquip>(false))
        if (cell->gameObject()->activeInHierarchy()) ++cells;
    r_.Set("over.cells", cells);
    r_.Add("game over can be closed after " + std::to_string((frame - gameOverAt_) / 60) + " s");
    RecordSave(r_, "settled.");
    Shot(frame + 5, "gameover.png");
    // The close tap waits 30 frames, well after the picture due in 5.
    closeAt_ = frame + 30;
    if (onGameOverShown) onGameOverShown(frame);
    return true;
  }
  // With stopAtGameOver the screen is left open for the test.
  if (stopAtGameOver || frame < closeAt_ || closeTapped_) return true;
  if (Tap(close)) {
    closeTapped_ = true;
    phase_ = Phase::kBackHome;
  }
  return true;
}

// Tells whether the stick still follows the player's finger. It is also true when there is no
// stick in use, as there is then no touch to have lost.
bool Player::StickHasFinger() const {
  engine::GameObject* joy = Mode() != nullptr ? Mode()->GetMoveJoy() : nullptr;
  // Asked every frame the stick is held: the search below the joystick is done again only once the
  // tree changed shape.
  static const engine::GameObject* searched = nullptr;
  static uint64_t searchedShape = 0;
  static ScrollCircle* found = nullptr;
  const uint64_t shape = engine::Scene::shapeVersion();
  // The found stick is kept across calls and players, so a new joystick or a changed tree must
  // force a new search before the pointer is used.
  if (joy != searched || shape != searchedShape) {
    found = joy != nullptr ? joy->GetComponentInChildren<ScrollCircle>(true) : nullptr;
    searched = joy;
    searchedShape = shape;
  }
  ScrollCircle* stick = found;
  if (stick == nullptr || !stick->gameObject()->activeInHierarchy() || stick->isDisable) return true;
  // The first frames of a hold count as held, giving the stick time to take the touch; after that
  // it must be down with touch id 0.
  return holdFrames_ < 4 || (stick->isTouchDown && stick->mTouchID == 0);
}

// 0 stands for no hero or a hero without data, so it can be asked outside a battle.
int32_t Player::HeroLevel() {
  EntityHero* hero = BattleLogic::Self();
  return hero != nullptr && hero->m_EntityData != nullptr ? hero->m_EntityData->GetLevel() : 0;
}

int64_t Player::SkillCount() {
  EntityHero* hero = BattleLogic::Self();
  return hero != nullptr ? static_cast<int64_t>(hero->GetSkillList().size()) : 0;
}

}  // namespace wholegame
