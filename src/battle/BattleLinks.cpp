/*
 * Keeps the battle's one table of upward calls and answers the questions of the libraries below
 * it. InstallBattleLinks fills their links with lambdas that capture nothing and look up the run
 * record, release manager or room generator at the moment of the call. They can therefore be
 * installed before a battle exists, and they follow a BattleData link that is replaced later. The
 * neutral records live in function statics, so they outlast a reset of the links.
 */
#include "src/battle/BattleLinks.h"

#include "src/battle/drop/DropManager.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HeroSaveLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/Links.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/WindowUI.h"

BattleLinks& BattleLinks::Get() {
  static BattleLinks links;
  return links;
}

// Puts the members back to their default lambdas. The neutral run and drop records are not part of
// the table and keep their contents; NeutralReset is what clears those.
void BattleLinks::Reset() { Get() = {}; }

BattleModuleData* BattleLinks::NeutralBattleData() {
  static BattleModuleData data;
  return &data;
}

DropManager* BattleLinks::NeutralDrop() {
  static DropManager drop;
  return &drop;
}

// An id without an equipment row gives the number itself as text, so 77 would read "77".
std::string BattleLinks::EquipRowName(int32_t equipId) {
  const EquipStat* row = LocalModelManager::Instance().EquipStatModel().GetBeanById(equipId);
  return row != nullptr ? row->Name : std::to_string(equipId);
}

void BattleLinks::DefaultShowWindow(int32_t windowId) { WindowUI::ShowWindow(static_cast<WindowID>(windowId)); }

void BattleLinks::NeutralReset() {
  // A new battle starts from a fresh record: the limits and counts of the last one do not carry over.
  *NeutralDrop() = DropManager();
  // The assignment above writes into the same static object, so pointers already handed out by
  // Drop stay valid.
  NeutralDrop()->Reset();
  NeutralBattleData()->Reset();
}

namespace {

BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

// Null when there is no release manager, so callers test the result before they ask for a room.
RoomGenerateBase* Generator() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Mode()->RoomGenerate : nullptr;
}

// What the tables ask of the running battle: its mode, chapter and room, the room's map modifiers.
void AnswerTables() {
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
    // The lambda's return type is deduced and has to be the same at both returns, hence
    // int64_t{0}: a plain 0 would be an int and not compile.
    if (rules == nullptr || generator == nullptr || generator->GetCurrentRoomID() < 1) return int64_t{0};
    return rules->GetMapStandardDefence();
  };
}

// What the save asks of the run record: its mode and chapter, the loot, the resume of a battle.
void AnswerSave() {
  SaveLinks& save = SaveLinks::Get();
  save.GetBattleMode = [] { return Data().mMode; };
  save.GetCurrentChapter = [] { return Data().Level_CurrentChapter(); };
  save.SetCurrentChapter = [](int32_t chapter) { Data().Level_CurrentChapter(chapter); };
  save.InitChapter = [] { Data().InitChapter(); };
  save.HasDroppedEquip = [] { return Data().HasDroppedEquip(); };
  // The window is shown last, when the mode and the daily id are already in the run record. It
  // goes straight to WindowUI, so a ShowWindow link replaced in BattleLinks does not see this
  // call.
  save.ResumeBattle = [](int32_t mode, int32_t dailyID) {
    Data().SetMode(static_cast<GameMode>(mode), BattleSource::eWorld);
    Data().dailyID = dailyID;
    WindowUI::ShowWindow(WindowID::WindowID_Battle);
  };
  save.restore.AddEquipInternal = [](const LocalSave::EquipOne& equip) { Data().AddEquipInternal(equip); };
  // A resumed battle: the run data's limits, then the drop rules take the limits and the picked-up counts.
  save.restore.SetDropLimits = [] {
    BattleLinks& links = BattleLinks::Get();
    links.BattleData()->SetDropLimit();
    links.Drop()->SetDropLimit();
    links.Drop()->SetDropCount();
  };
}

}  // namespace

// A default-built table serves as the measure of what neutral means. Only links listed here can be
// reported, so a new link that the hub must fill needs its own line.
std::vector<std::string> BattleLinks::NeutralLinks() const {
  const BattleLinks fresh;
  std::vector<std::string> neutral;
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, CreateHPChanger);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, HoldGet);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, HoldCache);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Sound);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_Main);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_Tower);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_Daily);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlayBattle_TestHero);
  return neutral;
}

void InstallBattleLinks() {
  TableLinks::Get().ExcuteAttributes = [](EntityBase& entity, const std::string& name, int64_t value) {
    if (entity.m_EntityData != nullptr) entity.m_EntityData->ExcuteAttributes(name, value);
  };
  // The entity is used without a test: callers must pass a live one.
  CoreLinks::Get().Entity_AliveTime = [](EntityBase* entity) { return entity->AliveTime; };
  AnswerTables();
  AnswerSave();
  InstallHeroSaveLinks();
  // Without a release manager, so outside a battle, the answer is false.
  CoreLinks::Get().RoomRunning = [] {
    ReleaseManager* release = GameLogic::Release();
    return release != nullptr && release->Game()->roomState == RoomState::Runing;
  };
}
