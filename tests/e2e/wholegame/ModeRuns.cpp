// The other modes' runs played in the children of ModeRunTest: a tower floor from the tower window, a boss
// event to its result, and the start after it.
#include "tests/e2e/wholegame/ModeRuns.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/base/Files.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/battle/GameOverModesCtrl.h"
#include "src/screens/battle/TowerChooseSkillUICtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "tests/e2e/wholegame/SaveFiles.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace modes {
namespace {

using namespace wholegame;

// The home screen's step guides taken as done: this player goes to the tower, not where a guide points.
void GuidesDone() {
  GuideManager* guides = GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr;
  if (guides == nullptr) return;
  for (GuideManager::GuideUIBase* g : {static_cast<GuideManager::GuideUIBase*>(&guides->mCard), static_cast<GuideManager::GuideUIBase*>(&guides->mEquip),
                                       static_cast<GuideManager::GuideUIBase*>(&guides->mHero), static_cast<GuideManager::GuideUIBase*>(&guides->mArtifact)}) {
    if (g->process == 3) continue;
    g->process = 3;
    if (g->OverlayIfMade() != nullptr) g->show_guide(false);
  }
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Guide)) WindowUI::CloseWindow(WindowID::WindowID_Guide);
  for (GuideOneCtrl* overlay : engine::Object::FindObjectsOfType<GuideOneCtrl>()) overlay->gameObject()->SetActive(false);
}

std::string PathOf(const engine::GameObject* o) {
  std::string path;
  for (const engine::Transform* t = o != nullptr ? o->transform() : nullptr; t != nullptr; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// A skill pick (the tower's or the boss event's) answered as a person does: a look, then the first
// offered cards one after another, as many as the window asks for; the player's own press of the confirm
// button follows.
struct Picker {
  int32_t picks = -1;
  int64_t openAt = -1;
  int32_t tapped = 0;
  std::vector<int32_t> chosen;
  bool Answer(Player& player, Record& r, const std::string& panel, int64_t frame) {
    if (openAt < 0) {
      openAt = frame;
      r.Add("pick window " + panel);
    }
    const int64_t since = frame - openAt;
    if (since == 20) player.Shot(frame, "pick.png");
    auto* pick = engine::Object::FindObjectOfType<TowerChooseSkillUICtrl>();
    if (pick == nullptr || since < 40) return true;
    if (picks < 0) picks = pick->PickCount();
    if (tapped < picks && since >= 40 + 30 * tapped) {
      if (tapped >= static_cast<int32_t>(pick->listChooseSkill.size())) return true;
      TowerSkillVO* card = pick->listChooseSkill[static_cast<size_t>(tapped)].get();
      if (card == nullptr || !card->btnSelect) return true;
      chosen.push_back(card->skillID);
      player.Tap(PathOf(card->btnSelect->gameObject()));
      ++tapped;
      return true;
    }
    if (tapped < picks || since < 40 + 30 * picks + 20) return true;
    r.Set("pick.slots", pick->PickCount());
    return false;  // the player presses the confirm button
  }
};

}  // namespace

int TowerRun(const std::string& data, const std::string& out, const Files& files) {
  Record r;
  Player player(r, files);
  player.recklessAfterChoice = false;
  player.visitEncounters = true;
  Picker picker;
  int64_t towerAt = -1, unfoldAt = -1, learntAt = -1, doneAt = -1;
  player.startFromHome = [&](int64_t frame) {
    GuidesDone();
    const std::string tower = Panel("TowerUIPanel");
    if (tower.empty()) {
      // The battle page's left column unfolded, then its tower button.
      const std::string page = Panel("MainUIPanel");
      if (unfoldAt < 0) {
        const std::string fold = FindActive(FindActive(page, "leftSidePanel"), "Btn_ShowHide");
        if (!fold.empty() && player.Tap(fold)) unfoldAt = frame;
        return false;
      }
      const std::string button = FindActive(page, "btnTower");
      if (frame > unfoldAt + 60 && !button.empty() && frame % 45 == 0) player.Tap(button);
      // An unfolding tap that came while the start's pop-ups were still fading out reached nothing:
      // the column is unfolded again.
      if (frame > unfoldAt + 240) unfoldAt = -1;
      return false;
    }
    if (towerAt < 0) {
      towerAt = frame;
      r.Add("tower window");
      player.Shot(frame + 30, "tower.png");
    }
    const std::string play = FindActive(tower, "btnPlay");
    if (frame < towerAt + 60 || play.empty() || !player.Tap(play)) return false;
    r.Add("pressed the tower's play button");
    r.Set("before.tickets", LocalSave::Instance()->GetTowerTicket());
    r.Set("before.floor", LocalSave::Instance()->mTowerData()->CurrentFloorID);
    return true;
  };
  player.onGameOverShown = [&](int64_t) {
    auto* result = engine::Object::FindObjectOfType<GameOverTowerCtrl>();
    r.Set("over.screen", result != nullptr ? 1 : 0);
    r.Set("over.floor", result != nullptr ? result->floor : -1);
    r.Set("over.gostage", result != nullptr ? result->gostage : -1);
    r.Set("over.rewards", result != nullptr ? static_cast<int64_t>(result->mDropDatas.size()) : -1);
    r.Set("over.tickets", LocalSave::Instance()->GetTowerTicket());
  };
  player.onEncounter = [&](const std::string& name, const std::string& panel, int64_t frame) {
    return name == "TowerChooseSkillUIPanel" && picker.Answer(player, r, panel, frame);
  };
  const int code = RunGame(
      RunOptions{data, 60 * 60 * 5},
      [&](int64_t frame) {
        if (frame == 0) {
          LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
          // A player far enough for the tower, with tickets.
          LocalSave* save = LocalSave::Instance();
          save->mStage()->TotalStageCleared = 100;
          save->Modify_TowerTicket(3 - save->GetTowerTicket(), false);
        }
        player.Tick(frame);
        // The pick confirmed: its window gone, the choice kept by the run's record.
        if (learntAt < 0 && picker.openAt >= 0 && Panel("TowerChooseSkillUIPanel").empty()) {
          learntAt = frame;
          LocalSave* save = LocalSave::Instance();
          r.Set("after.chosen", save->BattleIn_GetTowerChooseSkill() ? 1 : 0);
          r.Set("after.mode", BattleLinks::Get().BattleData()->mMode);
        }
        // The result closed: home again with the tower window over it, and the files written.
        if (doneAt < 0 && player.Done()) {
          doneAt = frame;
          r.Set("again.tower", Panel("TowerUIPanel").empty() ? 0 : 1);
        }
        if (doneAt < 0 || !SaveWritten()) return false;
        const engine::Json local = SaveFile("localsave.txt");
        r.Set("disk.tickets", IntAt(local, {"userInfo", "TowerTicket"}));
        r.Set("disk.floor", IntAt(local, {"mTowerData", "CurrentFloorID"}));
        return true;
      },
      [&](int64_t frame) {
        player.AfterFrame(frame);
        return false;
      });
  r.Set("pick.count", static_cast<int64_t>(picker.chosen.size()));
  r.Set("test.code", code);
  r.Write(out);
  return 0;
}

int BossEventRun(const std::string& data, const std::string& mark, int32_t bossEvent, const Files& files) {
  Record r;
  Player player(r, files);
  player.recklessAfterChoice = false;
  player.visitEncounters = true;
  player.stopAtGameOver = true;
  Picker picker;
  bool started = false, marked = false;
  player.startFromHome = [&](int64_t) {
    GuidesDone();
    if (started) return true;
    if (!SaveWritten()) return false;  // the bag on disk before the run
    started = true;
    LocalSave* save = LocalSave::Instance();
    r.Set("before.gold", save->GetGold());
    r.Set("before.gems", save->GetDiamond());
    r.Set("before.bag_total", BagTotal(SaveFile("localequip.txt")));
    BattleLinks::Get().PlayBattle_Daily(bossEvent);
    r.Add("started the boss event");
    return true;
  };
  player.onEncounter = [&](const std::string& name, const std::string& panel, int64_t frame) {
    return name == "EventChooseSkillUIPanel" && picker.Answer(player, r, panel, frame);
  };
  RunGame(
      RunOptions{data, 60 * 60 * 15},
      [&](int64_t frame) {
        if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
        player.Tick(frame);
        // From the result on the game keeps to real time, as on a phone, until the test kills it.
        if (marked) std::this_thread::sleep_for(std::chrono::milliseconds(16));
        if (!marked && WindowUI::IsWindowOpened(WindowID::WindowID_GameOver)) {
          marked = true;
          auto* result = engine::Object::FindObjectOfType<GameOverBossEvent>();
          LocalSave* save = LocalSave::Instance();
          BattleModuleData* run = BattleLinks::Get().BattleData();
          r.Set("over.mode", run != nullptr ? run->mMode : 0);
          r.Set("over.daily", run != nullptr ? run->dailyID : 0);
          r.Set("over.screen", result != nullptr ? 1 : 0);
          r.Set("over.getgold", result != nullptr ? result->getgold : -1);
          r.Set("over.getgem", result != nullptr ? result->getgem : -1);
          r.Set("over.rewards", result != nullptr ? static_cast<int64_t>(result->mBossRewardData.size()) : -1);
          // What reaches the bag: the loot and every boss reward other than gold and gems.
          auto bagItems = [](const std::vector<DropModel::DropData>& list) {
            int64_t n = 0;
            for (const DropModel::DropData& d : list) {
              const bool wallet = d.type == PropType::eCurrency &&
                                  (d.id == ToId(CurrencyType::Gold) || d.id == ToId(CurrencyType::Diamond));
              if (!wallet) n += d.count;
            }
            return n;
          };
          r.Set("over.items", result != nullptr ? bagItems(result->mFinalRewardData) : -1);
          r.Set("over.bossitems", result != nullptr ? bagItems(result->mBossRewardData) : -1);
          r.Set("settled.gold", save->GetGold());
          r.Set("settled.gems", save->GetDiamond());
          r.Write(mark);
        }
        return false;
      },
      [&](int64_t frame) {
        player.AfterFrame(frame);
        return false;
      });
  return 3;  // the run ended before its screen was reached
}

int RestartRun(const std::string& data, const std::string& out) {
  Record r;
  bool resume = false;
  int64_t homeAt = -1;
  RunGame(RunOptions{data, 60 * 60}, [&](int64_t frame) {
    resume = resume || WindowUI::IsWindowOpened(WindowID::WindowID_CheckBattleIn);
    if (homeAt < 0 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) homeAt = frame;
    if (homeAt >= 0 && frame >= homeAt + 120 && SaveWritten()) {
      r.Set("restart.gold", LocalSave::Instance()->GetGold());
      r.Set("restart.gems", LocalSave::Instance()->GetDiamond());
      r.Set("restart.bag_total", BagTotal(SaveFile("localequip.txt")));
      return true;
    }
    return false;
  });
  r.Set("restart.resume", resume ? 1 : 0);
  r.Set("restart.home", homeAt >= 0 ? 1 : 0);
  r.Write(out);
  return 0;
}

}  // namespace modes
