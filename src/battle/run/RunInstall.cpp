#include "src/battle/run/RunInstall.h"

#include "src/battle/entity/EntitySkillInstall.h"  // --- entskills ---
#include "src/battle/skill/SkillInstall.h"  // --- skills1 ---
// --- drops: the drops' install ---
#include "src/battle/drop/DropRunLinks.h"
// --- end drops ---
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/present/RegisterPresent.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/GameModeBase.h"
// --- hero: the hero's run links ---
#include "src/battle/run/HeroRunLinks.h"
// --- end hero ---
#include "src/battle/run/RoomBuilderRunLinks.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RunLinks.h"
#include "src/core/GameLogic.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/WindowUI.h"
// --- monsters: the monster folder ---
#include "src/battle/entity/monster/MonsterRunLinks.h"
// --- end monsters ---

namespace {

BattleModuleData& Data() { return *RunLinks::Get().BattleData(); }

RoomGenerateBase* Generator() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Mode()->RoomGenerate : nullptr;
}

}  // namespace

void InstallRunLinks() {
  // --- monsters: the monster side of the run's links ---
  InstallMonsterRunLinks();
  // --- end monsters ---

  TableLinks& tables = TableLinks::Get();
  tables.BattleMode = [] { return Data().mMode; };
  tables.BattleDailyID = [] { return Data().dailyID; };
  tables.BattleCurrentChapter = [] { return Data().Level_CurrentChapter(); };
  tables.BattleLayer = [] { return Data().layer; };
  tables.BattleActiveID = [] { return Data().activeid; };
  tables.BattleRebornLeft = [](int32_t) { return Data().mRebornCount; };
  tables.DailyTrapHitRatio = [] {
    const DailyMissionStat* row = Data().DailyMissionStat();
    return row ? row->TrapHitRatio : 0;
  };
  tables.HasRoomGenerator = [] { return Generator() != nullptr; };
  tables.CurrentRoomID = [] {
    RoomGenerateBase* generator = Generator();
    return generator ? generator->GetCurrentRoomID() : 0;
  };
  // Room 0 has no map modifiers and standard defence 0.
  tables.MapAttributes = [] {
    GameModeBase* rules = Data().mModeData.get();
    RoomGenerateBase* generator = Generator();
    if (rules == nullptr || generator == nullptr || generator->GetCurrentRoomID() < 1) return std::vector<std::string>();
    return rules->GetMapAttributes();
  };
  tables.MapStandardDefence = [] {
    GameModeBase* rules = Data().mModeData.get();
    RoomGenerateBase* generator = Generator();
    if (rules == nullptr || generator == nullptr || generator->GetCurrentRoomID() < 1) return int64_t{0};
    return rules->GetMapStandardDefence();
  };

  SaveLinks& save = SaveLinks::Get();
  save.GetBattleMode = [] { return Data().mMode; };
  save.GetCurrentChapter = [] { return Data().Level_CurrentChapter(); };
  save.SetCurrentChapter = [](int32_t chapter) { Data().Level_CurrentChapter(chapter); };
  save.InitChapter = [] { Data().InitChapter(); };
  save.HasDroppedEquip = [] { return Data().HasDroppedEquip(); };
  save.ResumeBattle = [](int32_t mode, int32_t dailyID) {
    Data().SetMode(static_cast<GameMode>(mode), BattleSource::eWorld);
    Data().dailyID = dailyID;
    WindowUI::ShowWindow(WindowID::WindowID_Battle);
  };
  save.restore.AddEquipInternal = [](const LocalSave::EquipOne& equip) { Data().AddEquipInternal(equip); };
  // The drop rules copy the limits and counters once they are built (DropManager.SetDropLimit, SetDropCount).
  save.restore.SetDropLimits = [] { Data().SetDropLimit(); };
  InstallRoomBuilderRunLinks();
  // --- hero: the hero's run links ---
  InstallHeroRunLinks();
  // --- end hero ---
  // --- entskills: the map-effect pool's links, the weapons' entity rows, the buffs' entity port ---
  InstallEntitySkillRunLinks();
  // --- end entskills ---
  // --- skills1: the skill-object registry's battle start, room change and end ---
  InstallSkillRunLinks();
  // --- end skills1 ---
  // --- present: the camera and the sound manager ---
  InstallPresentRunLinks();
  // --- end present ---
  // --- drops: the scatter, its end and the resumed drop counters ---
  InstallDropRunLinks();
  // --- end drops ---
}
