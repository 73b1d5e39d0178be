// What the battle asks of the libraries above it (the screens' floating numbers, the hub's holder of the
// run record, its pool and sound player, the battle starts, the tutorial, analytics, the skill-choice
// window): the one place where a battle call goes up. Every member holds its neutral answer (noted beside
// it) until the hub fills it at start-up; a test installs what it needs in its fixture. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class BattleModuleData;
class DropManager;
class EntityBase;
class SoundManager;
struct HitStruct;

struct BattleLinks {
  // The floating numbers, the holder's pool and sound player, the battle starts.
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

  // The run: the holder's run record, the tutorial, analytics and the skill choice.
  // HoldManager.BattleData. Neutral: one run record of the process, kept here.
  std::function<BattleModuleData*()> BattleData = [] { return NeutralBattleData(); };
  // HoldManager.Drop. Neutral: one drop record of the process, kept here.
  std::function<DropManager*()> Drop = [] { return NeutralDrop(); };
  // HoldManager.BattleDataReset. Neutral: the two records above reset.
  std::function<void()> BattleDataReset = [] { NeutralReset(); };
  // HoldManager.PreLoad(room). Neutral: nothing warmed.
  std::function<void(int32_t row)> PreLoad = [](int32_t) {};
  // HoldManager.SetSound: where the battle's sound manager keeps itself. Neutral: kept nowhere.
  std::function<void(SoundManager* sound)> StoreSound = [](SoundManager*) {};

  // The tutorial (GuideManager).
  std::function<bool()> BattleNeedGuide = [] { return false; };    // bBattleNeedGuide. Neutral: false.
  std::function<void()> GuideBattleNext = [] {};                   // Neutral: nothing.
  // GetFlowerAttack: whether the first battle's flowers may attack yet. Neutral: true (no guide running).
  std::function<bool()> GetFlowerAttack = [] { return true; };

  // The drops' questions of records the battle does not keep.
  // The item's name text in the player's language. Neutral: the equipment row's Name column.
  std::function<std::string(int32_t equipId)> EquipNameText = [](int32_t id) { return EquipRowName(id); };

  // ChooseSkillProxy with its transfer type, then the skill-choice window. Neutral: nothing opens.
  std::function<void(int32_t type)> OpenChooseSkill = [](int32_t) {};

  // --- Run ---
  // WindowUI.ShowWindow by window id, for the windows the run opens (game over, rating, reborn, the main
  // page after a battle). Neutral: the window system itself.
  std::function<void(int32_t windowId)> ShowWindow = [](int32_t id) { DefaultShowWindow(id); };

  static BattleLinks& Get();
  // The members that still hold their neutral answer (logged at start-up).
  std::vector<std::string> NeutralLinks() const;
  static void Reset();  // out of line: assigning every link is much code, built once

 private:
  static BattleModuleData* NeutralBattleData();
  static DropManager* NeutralDrop();
  static void NeutralReset();
  static std::string EquipRowName(int32_t equipId);
  static void DefaultShowWindow(int32_t windowId);
};

// Hands the battle's answers to the links of the libraries below it (the kit's room state, the tables' and
// the save's questions about the run). Called once at start-up by InstallGameLinks.
void InstallBattleLinks();
