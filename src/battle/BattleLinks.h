// The battle's calls that really go up, to the screens and the hub: each member holds its neutral answer
// (noted beside it) until the hub's InstallGameLinks fills it; a test installs what it needs in its
// fixture. InstallBattleLinks, below, hands the battle's own answers to the libraries under it. Main
// thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class EntityBase;
class SoundManager;
struct HitStruct;

struct BattleLinks {
  // --- GameLogic: the floating numbers, the holder's pool and sound player, the battle starts ---
  // HPChanger.Init on a pooled "Game/UI/HPChanger" under the HP layer. Neutral: no number shown.
  std::function<void(EntityBase* to, const HitStruct& hs)> CreateHPChanger = [](EntityBase*, const HitStruct&) {};
  // HoldManager.Pool: the app-long objects (sound sources). Neutral: none, nothing kept.
  std::function<engine::GameObject*(const std::string& key)> HoldGet =
      [](const std::string&) -> engine::GameObject* { return nullptr; };
  std::function<void(engine::GameObject* o)> HoldCache = [](engine::GameObject*) {};
  // HoldManager.Sound: the battle's sound player; none before the holder.
  std::function<SoundManager*()> Sound = []() -> SoundManager* { return nullptr; };
  // The four battle starts: spend the keys or energy, set the run's mode and open the loading window.
  // Neutral: no battle starts.
  std::function<void()> PlayBattle_Main = [] {};
  std::function<void()> PlayBattle_Tower = [] {};
  std::function<void(int32_t id)> PlayBattle_Daily = [](int32_t) {};
  std::function<void()> PlayBattle_TestHero = [] {};
  // --- end GameLogic ---

  static BattleLinks& Get();
  // The members that still hold their neutral answer (logged at start-up).
  std::vector<std::string> NeutralLinks() const;
  static void Reset() { Get() = {}; }
};

// Hands the battle's answers to the links of the libraries below it (the kit's room state). Called once
// at start-up by InstallGameLinks.
void InstallBattleLinks();
