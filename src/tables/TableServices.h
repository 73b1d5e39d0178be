// What the design tables ask of the subsystems built on top of them: the save, the running battle, the
// file utilities, the localization service and the battle entities. Each of those fills its entries
// when it starts; until then an entry is empty and the tables use the neutral answer written beside it.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class EntityBase;

struct TableServices {
  // --- Save ---
  // LocalSave.GetMainLevel: the account level. Empty: 0.
  static inline std::function<int32_t()> GetMainLevel;
  // LocalSave.mBattlePass.passUnlocked. Empty: false.
  static inline std::function<bool()> BattlePassUnlocked;
  // LocalSave.SaveExtra.overopencount. Empty: 0.
  static inline std::function<int32_t()> OverOpenCount;
  // Reads LocalSave.Instance, which creates the save (and loads its files) the first time; the
  // mystery-shop model does this while the tables are built. Empty: nothing.
  static inline std::function<void()> OpenSave;

  // --- File utilities ---
  // FileUtils.GetConfig(name): the deciphered text of a downloaded file below "data/config". Empty: "".
  static inline std::function<std::string(const std::string& name)> GetConfig;

  // --- The running battle (empty outside a battle) ---
  // BattleModuleData.mMode, the game mode of the run. Empty: 0.
  static inline std::function<int32_t()> BattleMode;
  // BattleModuleData.dailyID. Empty: 0.
  static inline std::function<int32_t()> BattleDailyID;
  // BattleModuleData.mRebornCount, the revives the run still has. Empty: all of them.
  static inline std::function<int32_t()> BattleRebornLeft;
  // BattleModuleData.DailyMissionStat.TrapHitRatio of the running daily battle. Empty: 0.
  static inline std::function<int32_t()> DailyTrapHitRatio;
  // RoomGenerateBase.GetCurrentRoomID of the running room generator; 0 for no room. Empty: 0.
  static inline std::function<int32_t()> CurrentRoomID;
  // GameModeBase.GetMapAttributes / GetMapStandardDefence of the running mode. Empty: none, 0.
  static inline std::function<std::vector<std::string>()> MapAttributes;
  static inline std::function<int64_t()> MapStandardDefence;

  // --- Localization ---
  // LanguageManager.GetLanguageByTID(tid) with no arguments. Empty: "".
  static inline std::function<std::string(const std::string& tid)> GetLanguageByTID;

  // --- Battle entities ---
  // EntityData.ExcuteAttributes of the entity's m_EntityData. Empty: nothing happens.
  static inline std::function<void(EntityBase& entity, const std::string& name, int64_t value)> ExcuteAttributes;
};
