// The hero screens in the running game, headless: the hero list opened over the home screen buys and
// selects the Knight, its level-up window raises it to the cap press by press, its ascent window raises
// its rarity, and a trial of a locked hero runs battle 6001, whose leaving reopens the list on that hero.
// The record files, read back after the run, hold what was changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/base/Files.h"
#include "engine/platform/AppHost.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/HeroListUICtrl.h"
#include "src/screens/hero/HeroUpgradeWindows.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/InProcessRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kKnight = 1002;  // sold for gold
constexpr int32_t kRanger = 1003;  // tried

// Builds the slash-separated path by walking from the object up to its root and putting each
// parent's name in front, so a button "c" under "b" under root "a" gives "a/b/c". A null object
// gives an empty path.
std::string PathOf(const engine::GameObject* o) {
  std::string path;
  for (const engine::Transform* t = o != nullptr ? o->transform() : nullptr; t != nullptr; t = t->parent()) {
    path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
  }
  return path;
}
// Goes through the event system by path, as a player's press would, instead of calling the
// button's handler. False for a null component or when ClickPath reports no click; several phases
// advance only on true and otherwise try again.
bool Press(const engine::Component* c) { return c != nullptr && engine::EventSystem::ClickPath(PathOf(c->gameObject())); }

// Null until an object with that root name exists, which lets a phase poll for its window frame
// after frame.
template <typename T>
T* Ctrl(const char* root) {
  engine::GameObject* o = engine::GameObject::Find(root);
  return o != nullptr ? o->GetComponentInChildren<T>(true) : nullptr;
}

// Sets the stack to exactly this count and does not add to it. Without a stack it adds a record
// whose UniqueID derives from the item id: id 7 gives "run-item-7".
void SetItem(int32_t id, int32_t count) {
  LocalSave* save = LocalSave::Instance();
  if (LocalSave::EquipOne* stack = save->GetPropByID(id)) {
    stack->Count = count;
    return;
  }
  LocalSave::EquipOne one;
  one.UniqueID = "run-item-" + std::to_string(id);
  one.EquipID = id;
  one.Count = count;
  save->mEquip()->AddEquipInternal(one);
}

TEST(HeroScreensRunTest, BuySelectLevelToTheCapAscendAndATrialThatReopensTheList) {
  const fs::path dir = e2e::RunFolder("heroscreens");
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir));
  const std::string data = (dir / "data").string();
  AttachGameStart();
  int32_t phase = 0;
  // First frame on which the script may act again. wait(20) called on frame 100 gives 120, so
  // frames 101 to 119 only step the game.
  int64_t waitUntil = 0;
  // Bounds the levelling at 200 presses, at most 200 * 75 = 15000 frames. If the cap is still not
  // reached, the script goes on and the level comparison after the run fails.
  int32_t presses = 0;
  int32_t knightCap = 0, knightRarity = 0;
  bool reopenedOnRanger = false;
  const int code = engine::AppHost::Run(e2e::RunOptions(data, 60 * 600), [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    // Written before the first Step, so the game's first frame already finds it set.
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    LocalSave* save = LocalSave::InstanceIfExists();
    auto wait = [&](int64_t frames) { waitUntil = frame + frames; };
    if (frame >= waitUntil && save != nullptr) {
      LocalSave::HeroOne* knight = save->GetHeroByID(kKnight);
      // Looked up afresh on each acting frame, because the list goes away for the trial battle and
      // a pointer kept from before could be stale.
      HeroListUICtrl* list = Ctrl<HeroListUICtrl>("HeroListUIPanel");
      switch (phase) {
        case 0:
          if (frame < 90 || !WindowUI::IsWindowOpened(WindowID::WindowID_Main)) break;
          // Passes the difference to the target, so the balance ends at 2000000 whatever it was:
          // from 300 the change is 1999700.
          save->Modify_Gold(2000000 - save->GetGold(), false, "run");
          SetItem(knight->UpgradeNeed(), 5000);
          SetItem(knight->AscendNeed(), 500);
          // Registered before the window is shown, so that the proxy is in place when the list
          // opens.
          Facade::Instance().RegisterProxy(std::make_shared<HeroListProxy>(HeroListProxy::Transfer{}));
          WindowUI::ShowWindow(WindowID::WindowID_HeroList);
          phase = 1;
          wait(20);
          break;
        case 1:  // pick the Knight and buy it
          if (list == nullptr) break;
          list->OnClickHeroItem(kKnight);
          // A press that does not land leaves the phase as it is, and the whole case runs again
          // ten frames later.
          if (Press(list->btnBuy.get())) phase = 2;
          wait(10);
          break;
        case 2:
          EXPECT_TRUE(knight->IsUnlock);
          if (Press(list->btnSelect.get())) phase = 3;
          wait(10);
          break;
        case 3:
          EXPECT_EQ(save->GetHeroID(), kKnight);
          if (Press(list->btnUpgrade.get())) phase = 4;
          wait(20);
          break;
        case 4: {  // the level-up window, one press a second and a quarter, to the cap
          auto* up = Ctrl<HeroUpgradeUICtrl>("HeroUpgradeUIPanel");
          if (up == nullptr) break;
          if (knight->Level < knight->LevelCap() && presses < 200) {
            ++presses;
            Press(up->BtnUpgrade.get());
            wait(75);
            break;
          }
          // Read before the ascent and compared with the level in the file, so the check holds
          // even if the higher rarity moves the cap.
          knightCap = knight->LevelCap();
          Press(up->BtnClose.get());
          phase = 5;
          wait(20);
          break;
        }
        case 5:
          if (Press(list->btnFragment.get())) phase = 6;
          wait(20);
          break;
        case 6: {
          auto* ascend = Ctrl<HeroAscendUICtrl>("HeroAscendUIPanel");
          if (ascend == nullptr) break;
          // The rarity before the press; 90 frames later, and again in the file, it must be
          // exactly one higher.
          knightRarity = knight->CurrentRarity;
          Press(ascend->BtnAscend.get());
          phase = 7;
          wait(90);
          break;
        }
        case 7: {
          auto* ascend = Ctrl<HeroAscendUICtrl>("HeroAscendUIPanel");
          EXPECT_EQ(knight->CurrentRarity, knightRarity + 1);
          if (ascend != nullptr) Press(ascend->BtnClose.get());
          list->OnClickHeroItem(kRanger);
          phase = 8;
          wait(20);
          break;
        }
        case 8:
          if (Press(list->BtnTrial.get())) phase = 9;
          wait(30);
          break;
        case 9:  // the trial battle runs; leave it from the pause window
          if (!WindowUI::IsWindowOpened(WindowID::WindowID_Battle) || BattleLogic::Self() == nullptr) break;
          // The trial changes only the hero selected for the battle: CurrentHeroID, read from the
          // file at the end, must still be the Knight.
          EXPECT_EQ(save->mHero()->CurrentSelectHeroID, kRanger);
          wait(120);
          phase = 10;
          break;
        // Each pass deals with the first window still missing, 30 frames apart: the first opens
        // the pause window, the next presses home, the third confirms. A press that brings up no
        // message is repeated.
        case 10:  // the pause window's home button, then the message's yes
          if (!WindowUI::IsWindowOpened(WindowID::WindowID_Pause)) {
            WindowUI::ShowWindow(WindowID::WindowID_Pause);
            wait(30);
            break;
          }
          if (!WindowUI::IsWindowOpened(WindowID::WindowID_PopWindow)) {
            engine::EventSystem::ClickPath(PathOf(engine::GameObject::Find("PauseUIPanel")) + "/offset/bg/Button_Home");
            wait(30);
            break;
          }
          engine::EventSystem::ClickPath(PathOf(engine::GameObject::Find("PopWindowUIPanel")) + "/offset/bg/Button_Sure");
          phase = 11;
          wait(30);
          break;
        case 11:
          // The script does not open the list here; it waits for the game to bring it back after
          // the battle.
          if (!WindowUI::IsWindowOpened(WindowID::WindowID_HeroList) || list == nullptr) break;
          wait(20);
          phase = 12;
          break;
        case 12:
          reopenedOnRanger = list->curHeroId == kRanger;
          phase = 13;
          wait(120);  // the writer's pass
          break;
        case 13:
          engine::Application::Quit();
          break;
      }
    }
    engine::FrameLoop::Step(delta);
  });
  EXPECT_EQ(code, 0);
  // Stops here if the script got stuck, since the values compared below are filled in along the
  // way.
  ASSERT_EQ(phase, 13);
  EXPECT_TRUE(reopenedOnRanger);

  // The host's run is over, so the folders are set again for reading the record files directly.
  engine::Paths::SetDataDir(data);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  auto roster = FileUtils::GetXml<LocalSave::HeroData>("localhero.txt");
  ASSERT_NE(roster, nullptr);
  EXPECT_EQ(roster->CurrentHeroID, kKnight);
  const LocalSave::HeroOne* knight = roster->GetHeroOneById(kKnight);
  ASSERT_NE(knight, nullptr);
  EXPECT_TRUE(knight->IsUnlock);
  EXPECT_EQ(knight->Level, knightCap);
  EXPECT_EQ(knight->CurrentRarity, knightRarity + 1);
  auto bag = FileUtils::GetXml<LocalSave::EquipData>("localequip.txt");
  ASSERT_NE(bag, nullptr);
  // After a failure the folder stays, with its data for inspection.
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
