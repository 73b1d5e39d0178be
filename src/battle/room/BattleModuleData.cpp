/*
 * Keeps the state of one battle run and turns the chosen mode, chapter, daily mission or activity
 * into the table rows that drive it. Choices come first, through SetMode, the chapter setter or
 * Challenge_UpdateMode; Reset then clears the progress, and the drop limits are either rolled by
 * InitDropLimit or read back by SetDropLimit. During the run, gold, loot and limits are written
 * through to the resume snapshot of LocalSave, which Reset consults for gold and used revivals.
 * The screens learn of gold, boss HP and chapter changes through Facade notifications. Challenge
 * calls are forwarded to an optional rules object.
 */
#include "src/battle/room/BattleModuleData.h"

#include <limits>

#include "engine/base/Preferences.h"
#include "engine/culture/Culture.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/save/SaveLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"

namespace {

LocalModelManager& Tables() { return LocalModelManager::Instance(); }
LocalSave* Save() { return LocalSave::InstanceIfExists(); }

// A weighted limit draw; an empty list is a broken table row: reported, and the run gets no such drop.
int32_t DrawLimit(WeightRandom<>& weights, const char* name) {
  // The weight is tested before drawing, so GetRandom is not called on a list that has nothing to
  // pick. The 0 returned then becomes the limit itself.
  if (weights.allweight <= 0) {
    SdkManager::Bugly_Report("BattleModuleData", std::string("InitDropLimit: the ") + name + " list has no weight");
    return 0;
  }
  return weights.GetRandom();
}

// The mode of the running mode driver, else the run data's own.
int32_t RunningMode(int32_t fallback) {
  ReleaseManager* release = GameLogic::Release();
  return release ? static_cast<int32_t>(release->Mode()->GetMode()) : fallback;
}

// Gives 0 while no mode driver is running, so the lookups by current room are meaningful only
// during a battle.
int32_t CurrentRoomID() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Mode()->GetCurrentRoomID() : 0;
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// hold types that are only forward-declared there and need to be complete when destroyed.
BattleModuleData::BattleModuleData() = default;
BattleModuleData::~BattleModuleData() = default;

// --- Mode and source ---

void BattleModuleData::SetMode(GameMode mode, BattleSource source) {
  mMode = static_cast<int32_t>(mode);
  mEnterSource = source;
  // The new mode object is built before the assignment destroys the previous one; pointers into
  // the old mode data end here.
  mModeData = GameModeBase::Create(mode, source);
}

// --- Chapter ---

int32_t BattleModuleData::Level_CurrentChapter() {
  // The preference is read once, while the field is still 0; later calls work from the field. The
  // ceiling is the saved chapter, itself held within the table: with 10 chapters, a save at 12 and
  // a field of 11, saved becomes 10 and 10 is returned. The lower bound is applied last, so an
  // empty table or an absent save still gives chapter 1.
  if (mLevel_CurrentChapter == 0) mLevel_CurrentChapter = engine::Preferences::GetInt(kChapterPref, 1);
  const int32_t total = Tables().ChapterStatModel().GetTotalChapter();
  int32_t saved = Save() ? Save()->Stage_GetCurrentChapter() : 1;
  if (saved > total) saved = total;
  if (saved < 1) saved = 1;
  if (saved < mLevel_CurrentChapter) mLevel_CurrentChapter = saved;
  return mLevel_CurrentChapter;
}

void BattleModuleData::Level_CurrentChapter(int32_t value) {
  // The saved progress is not checked here: a chapter that exists but lies above it is accepted,
  // and the getter lowers it on the next read.
  if (value < 1 || value > Tables().ChapterStatModel().GetTotalChapter()) return;
  mLevel_CurrentChapter = value;
  engine::Preferences::SetInt(kChapterPref, value);
  Facade::Instance().SendNotification("MainUI_LayerUpdate");
}

void BattleModuleData::InitChapter() {
  // The save supplies the chapter only while no preference exists, so a choice made earlier is not
  // overwritten at start.
  if (!engine::Preferences::HasKey(kChapterPref) && Save()) Level_CurrentChapter(Save()->Stage_GetCurrentChapter());
}

void BattleModuleData::RemoveStageLocal() {
  // Only the stored preference goes; the chapter already held in memory stays in use.
  if (engine::Preferences::HasKey(kChapterPref)) engine::Preferences::DeleteKey(kChapterPref);
}

const ChapterStat* BattleModuleData::ChapterData() { return &Tables().ChapterStatModel().GetBeanByChapter(Level_CurrentChapter()); }

// --- Daily, tower, activities ---

const ::DailyType* BattleModuleData::DailyType() const { return Tables().DailyTypeModel().GetBeanByID(dailyID); }

const ::DailyMissionStat* BattleModuleData::DailyMissionStat() const {
  return Tables().DailyMissionStatModel().GetBeanByType(dailyID);
}

const DailyMission* BattleModuleData::DailyRoomData() const {
  const ::DailyType* type = DailyType();
  if (type == nullptr) return nullptr;
  // Rooms count from 1 within a daily type while the table ids run on from FirstLevel, hence the
  // -1: with FirstLevel 101, room 3 reads row 103.
  return GetDailyRoomData(CurrentRoomID() + type->FirstLevel - 1);
}

const DailyMission* BattleModuleData::GetDailyRoomData(int32_t roomID) const {
  return Tables().DailyMissionModel().GetBeanByID(roomID);
}

std::string BattleModuleData::GetDailyStyleString() const {
  const ::DailyMissionStat* row = DailyMissionStat();
  // A mission without a style sequence is drawn in the first style rather than without a map.
  if (row == nullptr || row->StyleSequence.empty()) return "0101";
  const size_t count = row->StyleSequence.size();
  // With three entries, layers 0 to 9 take entry 0, layers 10 to 19 entry 1, and layer 34 gives 34
  // / 10 = 3, 3 % 3 = 0, the first entry again.
  return row->StyleSequence[static_cast<size_t>(layer / 10) % count];
}

int32_t BattleModuleData::GetDailyStyleID() const {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || release->Mode()->RoomGenerate == nullptr) return 1;
  const std::string style = GetDailyStyleString();
  // Only the first two characters carry the id: "0203" gives 2. Text that is no number falls back
  // to style 1, the same answer as without a room generator.
  return engine::Culture::ParseInt32(style.substr(0, 2)).value_or(1);
}

const Tower* BattleModuleData::TowerData() const {
  LocalSave* save = Save();
  if (save == nullptr || save->mTowerData() == nullptr) return nullptr;
  return Tables().TowerModel().GetBeanById(save->mTowerData()->CurrentFloorID);
}

const Activity* BattleModuleData::ActiveData() const {
  const Activity* row = Tables().ActivityModel().GetBeanById(activeid);
  if (row == nullptr) SdkManager::Bugly_Report("BattleModuleData_Active", Utils::FormatString("ActiveData [{0}] is null", activeid));
  return row;
}

std::string BattleModuleData::GetActiveLayer(const std::string& stagelevel, int32_t layerid) {
  // The layer is padded to three digits to match the string ids of the level table: stage level
  // "12" and layer 7 give "12007".
  return Utils::FormatString("{0}{1:D3}", stagelevel, layerid);
}

std::string BattleModuleData::GetActiveLayer(int32_t layerid) const {
  const Activity* row = ActiveData();
  return GetActiveLayer(row ? row->StageLevel : std::string(), layerid);
}

std::string BattleModuleData::GetActiveLayer() const { return GetActiveLayer(CurrentRoomID()); }

const ActivityLevel* BattleModuleData::ActiveLevelData() const { return GetActiveLevelData(CurrentRoomID()); }

const ActivityLevel* BattleModuleData::GetActiveLevelData(int32_t layerid) const {
  const std::string id = GetActiveLayer(layerid);
  const ActivityLevel* row = Tables().ActivityLevelModel().GetBeanById(id);
  if (row == nullptr) SdkManager::Bugly_Report("BattleModuleData_Active", Utils::FormatString("ActiveLevelData [{0}] is null", id));
  return row;
}

// --- Run progress ---

void BattleModuleData::Reset() {
  // Starts the run's counters afresh but leaves the choices alone: layer, mode, dailyID and
  // activeid keep their values, and the last three are used below.
  killmonsters.clear();
  killboss.clear();
  hittedcounts.clear();
  game_starttime = Updater::AliveTime();
  ResetGold();
  reset_reward();
  InitFirstShop();
  // Rebuilds the rules from the activity already chosen, so rules of an earlier run do not carry
  // their state over; with activeid 0 the run has none.
  Challenge_Init(activeid);
  mEquips.clear();
  bWin = true;
  BossMaxHP = BossCurrentHP = 0;
  // Counts and limits both drop to 0 here, so InitDropLimit or SetDropLimit has to run after
  // Reset, not before it.
  scrollCount = scrollLimit = soulCount = soulLimit = fragmentCount = fragmentLimit = 0;
  artifactCount = artifactLimit = equipCount = equipLimit = 0;
  enemyHpMaxPercent = enemyDamageValuePercent = 0;
  const GameMode mode = GetMode();
  if (mode == GameMode::eLevel || mode == GameMode::eDaily) {
    // The mode is tested along with the daily type because dailyID survives a change of mode: a
    // chapter run after an endless mission must not get the endless allowance.
    const int32_t allowed = mDailyTypeEnum() == DailyTypeEnum::Endless && mode == GameMode::eDaily
                                ? GameConfig::GetEndlessRebornCount()
                                : GameConfig::GetRebornCount();
    // Revivals spent before an interruption are deducted when a run is resumed: 2 allowed and 1
    // used leave 1. A new run deducts nothing.
    const int32_t used = Save() && Save()->BattleIn_GetIn() ? Save()->BattleIn_GetRebornUI() : 0;
    mRebornCount = allowed - used;
  } else {
    mRebornCount = 0;
  }
}

void BattleModuleData::SetLayer(int32_t value) {
  // The layer is stored before the guide check, so the run itself advances during the guide battle
  // while the lasting layer counts below are left untouched.
  layer = value;
  if (BattleLinks::Get().BattleNeedGuide()) return;
  LocalSave* save = Save();
  if (save == nullptr) return;
  const int32_t mode = RunningMode(mMode);
  if (mode == static_cast<int32_t>(GameMode::eDaily)) {
    save->SaveExtra()->AddLayerCount(dailyID, layer);
  } else if (mode == static_cast<int32_t>(GameMode::eLevel)) {
    // The first part is true exactly when EquipGuideProcess() is zero; the layer is then counted
    // only while the player has exactly one item of type eEquip.
    if (!SaveLinks::Get().EquipGuideProcess() != 0 && save->GetEquips() != nullptr &&
        save->GetEquips()->GetProps(EquipType::eEquip, true).size() == 1) {
      save->SaveExtra()->AddEquipAllLayer();
    }
    save->SaveExtra()->AddLayerCount(Level_CurrentChapter(), layer);
  }
}

void BattleModuleData::AddGold(float value) {
  gold += value;
  // Gold picked up after a room's clearing (its coins come to the hero once the door opens) is in the
  // snapshot too, so that a run resumed in that cleared room has it.
  if (LocalSave* save = Save()) save->BattleIn_UpdateGold(gold);
  // The notification carries the amount just added, not the new total; listeners that need the
  // total read GetGold.
  Facade::Instance().SendNotification("BATTLE_GET_GOLD", value);
}

void BattleModuleData::ResetGold() {
  LocalSave* save = Save();
  // A resumed run continues with the snapshot's gold; otherwise the purse starts empty.
  gold = save && save->BattleIn_GetIn() ? save->BattleIn_GetGold() : 0.0f;
}

void BattleModuleData::AddEquip(const LocalSave::EquipOne& one) {
  AddEquipInternal(one);
  if (LocalSave* save = Save()) save->BattleIn_AddEquip(one);
}

void BattleModuleData::AddEquipInternal(const LocalSave::EquipOne& one) {
  // Stackable items share one entry per EquipID and add up their Count, while other items get an
  // entry each, even with equal ids. The counters grow by Count in both cases, so they measure
  // pieces, not entries.
  if (one.Overlying()) {
    bool merged = false;
    for (LocalSave::EquipOne& entry : mEquips) {
      if (entry.EquipID == one.EquipID) {
        entry.Count += one.Count;
        merged = true;
        break;
      }
    }
    // New stacks go to the front and single items to the back, which keeps stacks ahead of
    // equipment in the list.
    if (!merged) mEquips.insert(mEquips.begin(), one);
    switch (one.PropType()) {
      case EquipType::eScroll: scrollCount += one.Count; break;
      case EquipType::eSoul: soulCount += one.Count; break;
      case EquipType::eFragment: fragmentCount += one.Count; break;
      case EquipType::eArtifactFragment: artifactCount += one.Count; break;
      default: break;
    }
  } else {
    mEquips.push_back(one);
    equipCount += one.Count;
  }
}

bool BattleModuleData::HasDroppedEquip() const {
  for (const LocalSave::EquipOne& entry : mEquips) {
    if (!entry.Overlying()) return true;
  }
  return false;
}

int32_t BattleModuleData::GetHittedCount(int32_t upto) const {
  int32_t sum = 0;
  for (const auto& [room, count] : hittedcounts) {
    // Both ends are included. Hits recorded under room 0 or below are left out here but do count
    // in the overload without a limit.
    if (room >= 1 && room <= upto) sum += count;
  }
  return sum;
}

int32_t BattleModuleData::GetHittedCount() const {
  int32_t sum = 0;
  for (const auto& entry : hittedcounts) sum += entry.second;
  return sum;
}

namespace {
// Uses find because operator[] would insert a zero entry for each id asked about, and does not
// work on a const map.
int32_t CountOf(const std::map<int32_t, int32_t>& counts, int32_t id) {
  auto it = counts.find(id);
  return it == counts.end() ? 0 : it->second;
}
int32_t SumOf(const std::map<int32_t, int32_t>& counts) {
  int32_t sum = 0;
  for (const auto& entry : counts) sum += entry.second;
  return sum;
}
}  // namespace

int32_t BattleModuleData::GetKillMonsters(int32_t entityid) const { return CountOf(killmonsters, entityid); }
int32_t BattleModuleData::GetKillMonsters() const { return SumOf(killmonsters); }
int32_t BattleModuleData::GetKillBoss(int32_t entityid) const { return CountOf(killboss, entityid); }
int32_t BattleModuleData::GetKillBoss() const { return SumOf(killboss); }

int32_t BattleModuleData::GetGameTime() const { return static_cast<int32_t>(Updater::AliveTime() - game_starttime); }

// --- Boss HP bar ---

void BattleModuleData::AddBossMaxHP(int64_t hp) {
  // Maximum and current grow together, so several bosses share one bar: at 600 of 1000, a boss of
  // 500 joining makes it 1100 of 1500, about 73 %.
  BossMaxHP += hp;
  BossCurrentHP += hp;
  Facade::Instance().SendNotification("BATTLE_UI_BOSSHP_UPDATE", GetBossHPPercent());
}

void BattleModuleData::BossChangeHP(int64_t hp) {
  // The change is signed: damage arrives as a negative number.
  BossCurrentHP += hp;
  Facade::Instance().SendNotification("BATTLE_UI_BOSSHP_UPDATE", GetBossHPPercent());
  // Cleared only after the notification, so the bar is told of its last value, which can be
  // slightly below 0 after an overkill. Without the clearing, the next boss's HP would be added to
  // the old maximum.
  if (BossCurrentHP < 1) BossMaxHP = BossCurrentHP = 0;
}

float BattleModuleData::GetBossHPPercent() const {
  // The zero test covers the time without a boss, when the division would have no valid result.
  return BossMaxHP == 0 ? 0.0f : static_cast<float>(BossCurrentHP) / static_cast<float>(BossMaxHP);
}

float BattleModuleData::GetEventBossHP() const {
  if (BossMaxHP > 0) return GetBossHPPercent();
  // Values outside the bar's 0 to 1 tell the two states without a bar apart: -2 once the event
  // boss has been killed in this run, 2 while it has not.
  return GetKillBoss(RunSettings::Get().eventBoss) > 0 ? -2.0f : 2.0f;
}

// --- First shop ---

bool BattleModuleData::GetFirstShopBuy(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= mFirstShopBuy.size()) {
    SdkManager::Bugly_Report("BattleModuleData_Shop",
                             Utils::FormatString("GetFirstShopBuy index = {0} is out range. mFirstShopBuy.Count = {1}", index,
                                                 static_cast<int32_t>(mFirstShopBuy.size())));
    // A slot that does not exist reads as already bought, so a caller does not offer it.
    return true;
  }
  return mFirstShopBuy[static_cast<size_t>(index)];
}

void BattleModuleData::SetFirstShopBuy(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= mFirstShopBuy.size()) {
    SdkManager::Bugly_Report("BattleModuleData_Shop",
                             Utils::FormatString("SetFirstShopBuy index = {0} is out range. mFirstShopBuy.Count = {1}", index,
                                                 static_cast<int32_t>(mFirstShopBuy.size())));
    return;
  }
  mFirstShopBuy[static_cast<size_t>(index)] = true;
}

// --- Drop limits ---

void BattleModuleData::InitDropLimit() {
  // Rolls the limits of a new run. Modes other than daily and level roll nothing and pass on the
  // values the fields already hold.
  const GameMode mode = GetMode();
  if (mode == GameMode::eDaily) {
    const ::DailyMissionStat* cstat = DailyMissionStat();
    if (cstat != nullptr) {
      ::DailyMissionStat& row = const_cast<::DailyMissionStat&>(*cstat);
      soulLimit = DrawLimit(row.WeightSoulLimit, "WeightSoulLimit");
      scrollLimit = DrawLimit(row.WeightScrollLimit, "WeightScrollLimit");
      fragmentLimit = DrawLimit(row.WeightFragmentLimit, "WeightFragmentLimit");
      artifactLimit = DrawLimit(row.WeightArtifactLimit, "WeightArtifactLimit");
      equipLimit = DrawLimit(row.WeightEquipLimit, "WeightEquipLimit");
    }
  } else if (mode == GameMode::eLevel) {
    // The const is cast away because DrawLimit takes a non-const reference; the draw works on the
    // table's own row, not on a copy.
    ChapterStat& row = const_cast<ChapterStat&>(*ChapterData());
    soulLimit = scrollLimit = RunSettings::Get().unlimitedLimit;
    fragmentLimit = DrawLimit(row.WeightFragmentLimit, "WeightFragmentLimit");
    artifactLimit = DrawLimit(row.WeightArtifactLimit, "WeightArtifactLimit");
    equipLimit = DrawLimit(row.WeightEquipLimit, "WeightEquipLimit");
  }
  // The rolled values go into the snapshot so that SetDropLimit can restore them; a resumed run
  // would otherwise face different limits.
  if (LocalSave* save = Save()) {
    save->BattleIn_SetFragmentLimit(fragmentLimit);
    save->BattleIn_SetEquipLimit(equipLimit);
    save->BattleIn_SetScrollLimit(scrollLimit);
    save->BattleIn_SetSoulLimit(soulLimit);
    save->BattleIn_SetArtifactLimit(artifactLimit);
  }
  // The drop rules copy the limits just rolled
  BattleLinks::Get().Drop()->SetDropLimit();
}

void BattleModuleData::SetDropLimit() {
  // The resume counterpart of InitDropLimit: it reads the stored limits without drawing again.
  // Without a snapshot they are all 0.
  LocalSave* save = Save();
  const LocalSave::BattleInBase* s = save ? save->BattleIn() : nullptr;
  fragmentLimit = s ? s->fragmentLimit : 0;
  equipLimit = s ? s->equipLimit : 0;
  scrollLimit = s ? s->scrollLimit : 0;
  soulLimit = s ? s->soulLimit : 0;
  artifactLimit = s ? s->artifactLimit : 0;
}

// --- Enemy bonus ---

void BattleModuleData::UpdateEnemyBonusStat(const MapGoods::GoodData& goodData) {
  // Table values are in ten-thousandths: 1000 adds 0.1. Bonuses add up over the run, and goods of
  // other types are ignored.
  if (goodData.goodType == "EnemyHpMax%") enemyHpMaxPercent += static_cast<float>(goodData.value) / 10000.0f;
  else if (goodData.goodType == "EnemyDamageValue%") enemyDamageValuePercent += static_cast<float>(goodData.value) / 10000.0f;
}

// --- Challenge rules ---

void BattleModuleData::Challenge_Init(int32_t id) {
  // The old rules are shut down first, even for id 0 or when a later step fails, so two sets of
  // rules never coexist.
  if (mChallenge) {
    mChallenge->DeInit();
    mChallenge.reset();
  }
  if (id == 0) return;
  // Has to be set before ActiveData is called, which looks the row up by this field.
  activeid = id;
  const Activity* row = ActiveData();
  if (row == nullptr) return;
  if (row->Args.empty()) {
    SdkManager::Bugly_Report("BattleModuleData", "InitChallengeData args length == 0.");
    return;
  }
  const std::string& first = row->Args[0];
  // The part before the colon selects the class: "105:60" gives "105" and so "ChallengeMode105".
  // Without a colon, find returns npos and the whole text is taken.
  const std::string number = first.substr(0, first.find(':'));
  // Without a rules class of that number the battle runs without challenge rules.
  mChallenge = ChallengeModeBase::Registry().Create("ChallengeMode" + number);
  if (!mChallenge) {
    SdkManager::Bugly_Report("BattleModuleData", "ChallengeMode" + number + " has no class");
    return;
  }
  mChallenge->Init(*row);
}

void BattleModuleData::Challenge_UpdateMode(int32_t id) { Challenge_UpdateMode(id, BattleSource::eActivity); }

void BattleModuleData::Challenge_UpdateMode(int32_t id, BattleSource source) {
  // Goes first because it sets the activeid that ActiveData reads on the next line.
  Challenge_Init(id);
  const Activity* row = ActiveData();
  // If the row is missing the current mode is kept, but the source still changes and the mode data
  // is built anew.
  SetMode(static_cast<GameMode>(row ? row->Type : mMode), source);
}

void BattleModuleData::Challenge_Start() { if (mChallenge) mChallenge->Start(); }
void BattleModuleData::Challenge_SetUIParent(engine::GameObject* parent) { if (mChallenge) mChallenge->SetUIParent(parent); }
void BattleModuleData::Challenge_SendEvent(const std::string& eventname, const std::any& body) {
  if (mChallenge) mChallenge->SendEvent(eventname, body);
}
std::any BattleModuleData::Challenge_GetEvent(const std::string& eventname) {
  return mChallenge ? mChallenge->GetEvent(eventname) : std::any();
}
void BattleModuleData::Challenge_MonsterDead() { if (mChallenge) mChallenge->MonsterDead(); }
std::string BattleModuleData::Challenge_GetSuccessString() { return mChallenge ? mChallenge->GetSuccessString() : std::string(); }
std::vector<std::string> BattleModuleData::Challenge_GetConditions() const {
  return mChallenge ? mChallenge->GetConditions() : std::vector<std::string>();
}
// Without rules, this and the following getters describe an ordinary battle: recovery, experience
// and attacks on, bombs and hidden monsters off.
bool BattleModuleData::Challenge_RecoverHP() const { return mChallenge ? mChallenge->RecoverHP : true; }
bool BattleModuleData::Challenge_DropExp() const { return mChallenge ? mChallenge->DropExp : true; }
bool BattleModuleData::Challenge_AttackEnable() const { return mChallenge ? mChallenge->AttackEnable : true; }
bool BattleModuleData::Challenge_BombermanEnable() const { return mChallenge ? mChallenge->BombermanEnable : false; }
float BattleModuleData::Challenge_BombermanTime() const { return mChallenge ? mChallenge->BombermanTime : 0.5f; }
bool BattleModuleData::Challenge_MonsterHide() const { return mChallenge ? mChallenge->GetMonsterHide() : false; }
float BattleModuleData::Challenge_MonsterHideRange() const {
  // The largest float stands for no limit, since no distance exceeds it.
  return mChallenge ? mChallenge->GetMonsterHideRange() : std::numeric_limits<float>::max();
}
void BattleModuleData::Challenge_GetRewards() { if (mChallenge) mChallenge->GetRewards(); }
void BattleModuleData::Challenge_DeInit() {
  // DeInit comes before the object is destroyed. activeid stays set, so a later Reset creates the
  // rules again.
  if (mChallenge) mChallenge->DeInit();
  mChallenge.reset();
}
