/*
 * Keeps one battle snapshot in step with the running battle and replays it into the game on
 * resume. The snapshot is loaded once, claimed for the current player when a resumable run starts,
 * and then updated piece by piece through the BattleIn_ calls. BattleIn_In is a separate in-memory
 * flag saying that a resume is pending, while the snapshot's own flag says that a run exists. The
 * run mode is stored in the extra record, not in the snapshot. Load or Init has to come first,
 * because without a snapshot the updates do nothing and the getters return fallbacks.
 */
#include "src/save/LocalSave_BattleIn.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameEnums.h"

using BattleInBase = LocalSave::BattleInBase;

namespace {

// The run modes whose snapshot can be resumed: chapter, tower, daily missions.
bool IsResumableMode(int32_t mode) {
  return mode == ToId(GameMode::eLevel) || mode == ToId(GameMode::eTower) || mode == ToId(GameMode::eDaily);
}

// Changes the held snapshot and saves it; nothing without one.
template <class F>
void Update(LocalSave& save, F change) {
  if (BattleInBase* snapshot = save.BattleIn()) {
    change(*snapshot);
    snapshot->Refresh();
  }
}

// A drop limit is set at a run's start, when the snapshot is always held; it is written by the next save.
template <class F>
void SetLimit(LocalSave& save, const char* what, F change) {
  if (BattleInBase* snapshot = save.BattleIn()) {
    change(*snapshot);
  } else {
    // The limit is dropped in this case; the report names the setter that was called.
    SdkManager::Bugly_Report("LocalSave", std::string(what) + " without a battle snapshot");
  }
}

}  // namespace

void LocalSave::BattleIn_Load() {
  // Later calls keep the snapshot in memory, so progress not yet written is never replaced by the
  // file's content.
  if (mBattleIn_) return;
  BattleIn_Mode = SaveExtra()->battleinmode;
  mBattleIn_ = FileUtils::GetBattleIn();
  if (!mBattleIn_->GetHaveBattle()) mBattleIn_->DeInit();  // saved under the current id
  // Runs after the possible clear, so that the lists get their starting shape on the cleared
  // snapshot too.
  mBattleIn_->LevelInit();
}

void LocalSave::BattleIn_CheckInit() {
  BattleIn_Load();
  // Takes the pending-resume flag from the snapshot once; later changes to the snapshot's own flag
  // do not alter it.
  BattleIn_In = mBattleIn_->GetHaveBattle();
}

// More than a getter: a snapshot without a room cannot be resumed, so it is cleared here. For
// example, a run marked as started whose TmxID is still empty gives false, even if BattleIn_In was
// true.
bool LocalSave::BattleIn_GetIn() {
  if (mBattleIn_ && mBattleIn_->TmxID.value_or("").empty()) {
    mBattleIn_->DeInit();
    BattleIn_In = false;
    return false;
  }
  return BattleIn_In;
}

void LocalSave::BattleIn_Check() {
  if (mBattleIn_ && BattleIn_GetIn()) SaveLinks::Get().ResumeBattle(BattleIn_Mode, mBattleIn_->dailyID);
}

void LocalSave::BattleIn_Init() {
  // Loading comes first because BattleIn_InGame returns at once when no snapshot is held.
  BattleIn_Load();
  BattleIn_InGame();
}

void LocalSave::BattleIn_InGame() {
  if (!mBattleIn_) return;
  const int32_t mode = SaveLinks::Get().GetBattleMode();
  if (IsResumableMode(mode)) {
    // Must come before serveruserid is overwritten below; afterwards the stored owner would match
    // the current player and another player's run would be kept. The run is marked as present only
    // after this possible clear.
    mBattleIn_->CheckDifferentID();
    mBattleIn_->SetHaveBattle(true);
    mBattleIn_->serveruserid = GetServerUserID();
    BattleIn_Mode = mode;
    // BattleIn_Load reads the mode back from the extra record at the next start. That record is
    // separate from the snapshot, so it needs its own Refresh.
    SaveExtra()->battleinmode = mode;
    SaveExtra()->Refresh();
  } else {
    // Other modes keep the snapshot object loaded but mark it as holding no run.
    mBattleIn_->SetHaveBattle(false);
  }
  mBattleIn_->Refresh();
}

// Replays the saved run through the restore callbacks, and does nothing unless a resume is
// pending. It leaves BattleIn_In set; BattleIn_UpdateIn or BattleIn_DeInit ends the pending state.
void LocalSave::BattleIn_Restore() {
  engine::Log::Debug("@LOG BattleIn_Restore");
  if (!mBattleIn_ || !BattleIn_GetIn()) return;
  const auto& r = SaveLinks::Get().restore;
  const BattleInBase& s = *mBattleIn_;
  // Potions are replayed in chapter mode only, and the list may be absent.
  if (SaveLinks::Get().GetBattleMode() == ToId(GameMode::eLevel) && s.potions) {
    for (int32_t id : *s.potions) r.GetOnePotion(id);
  }
  for (int32_t id : s.skillids) r.BattleInInitSkill(id);
  for (int32_t id : s.learnSkills) r.LearnSkill(id);
  for (int32_t id : s.goodids) r.BattleInGetGoods(id);
  for (const EquipOne& equip : s.equips) r.AddEquipInternal(equip);
  r.SetCurrentExpLevel(s.exp, s.level);
  // A saved HP of 0, or at or above the maximum, leaves the hero at full HP.
  if (s.hp > 0) {
    // The maximum is read after skills, goods and equipment are replayed, so any change they make
    // to it is counted. HP is applied as a difference: with 600 saved and a maximum of 1000, d is
    // -400; with 1000 saved, d is 0 and nothing is changed.
    const int64_t d = s.hp - r.GetMaxHP();
    if (d < 0) r.ChangeHPMust(d);
  }
  r.ChangeMP(s.mp);
  r.SetDropLimits();
}

void LocalSave::BattleIn_DeInit() {
  if (mBattleIn_) mBattleIn_->DeInit();
  // The flag lives outside the snapshot, so clearing the snapshot alone would leave a resume
  // pending.
  BattleIn_In = false;
}

// Ends the pending resume without touching the snapshot, which goes on recording the run.
void LocalSave::BattleIn_UpdateIn() { BattleIn_In = false; }

void LocalSave::BattleIn_SetHaveBattle(bool value) {
  if (mBattleIn_) mBattleIn_->SetHaveBattle(value);
}

// This flag and the two below can only be raised through these calls; none of them takes a value
// to lower it.
void LocalSave::BattleIn_UpdateGoldTurn() { Update(*this, [](BattleInBase& s) { s.bGoldTurn = true; }); }

void LocalSave::BattleIn_UpdateTowerChooseSkill() { Update(*this, [](BattleInBase& s) { s.bTowerChooseSkill = true; }); }

void LocalSave::BattleIn_UpdateFirstMagician() { Update(*this, [](BattleInBase& s) { s.bFirstMagician = true; }); }

void LocalSave::BattleIn_UpdateExp(float exp) { Update(*this, [&](BattleInBase& s) { s.exp = exp; }); }

void LocalSave::BattleIn_UpdateLevel(int32_t level) { Update(*this, [&](BattleInBase& s) { s.level = level; }); }

void LocalSave::BattleIn_UpdateGold(float gold) { Update(*this, [&](BattleInBase& s) { s.gold = gold; }); }

void LocalSave::BattleIn_UpdateHP(int64_t hp) { Update(*this, [&](BattleInBase& s) { s.hp = hp; }); }

void LocalSave::BattleIn_UpdateMP(float mp) { Update(*this, [&](BattleInBase& s) { s.mp = mp; }); }

void LocalSave::BattleIn_UpdateRoomID(int32_t id) { Update(*this, [&](BattleInBase& s) { s.RoomID = id; }); }

void LocalSave::BattleIn_UpdateResourcesID(int32_t id) { Update(*this, [&](BattleInBase& s) { s.ResourcesID = id; }); }

// This id makes the run resumable: while it is empty, BattleIn_GetIn clears the snapshot.
void LocalSave::BattleIn_UpdateTmxID(const std::string& id) { Update(*this, [&](BattleInBase& s) { s.TmxID = id; }); }

void LocalSave::BattleIn_UpdateStage() {
  Update(*this, [](BattleInBase& s) { s.stage = SaveLinks::Get().GetCurrentChapter(); });
}

void LocalSave::BattleIn_UpdateSelectableSkills(int32_t type, const std::vector<int32_t>& list) {
  // The type and its list change together under one Refresh, so a save cannot pair a new list with
  // an old type.
  Update(*this, [&](BattleInBase& s) {
    s.leveluptype = type;
    s.selectableSkills = list;
  });
}

void LocalSave::BattleIn_UpdateTowerSelectableSkills(const std::vector<int32_t>& list) {
  Update(*this, [&](BattleInBase& s) { s.towerSelectableSkills = list; });
}

void LocalSave::BattleIn_UpdateFirstMagicianSkill(int32_t skill) {
  Update(*this, [&](BattleInBase& s) { s.firstMagicianSkill = skill; });
}

void LocalSave::BattleIn_UpdateFirstShop(const std::vector<bool>& list) {
  Update(*this, [&](BattleInBase& s) { s.firstshopbuy = list; });
}

// Appends without checking for duplicates: an id added twice is replayed twice by
// BattleIn_Restore, in the order saved.
void LocalSave::BattleIn_UpdateSkill(int32_t id) { Update(*this, [&](BattleInBase& s) { s.skillids.push_back(id); }); }

void LocalSave::BattleIn_UpdateGood(int32_t id) { Update(*this, [&](BattleInBase& s) { s.goodids.push_back(id); }); }

void LocalSave::BattleIn_UpdateLearnSkill(int32_t id) {
  // Kept apart from skillids because the restore sends these ids through LearnSkill instead of
  // BattleInInitSkill.
  Update(*this, [&](BattleInBase& s) { s.learnSkills.push_back(id); });
}

void LocalSave::BattleIn_UpdatePotions(int32_t id) { Update(*this, [&](BattleInBase& s) { s.AddPotion(id); }); }

void LocalSave::BattleIn_AddEquip(const EquipOne& equip) {
  if (mBattleIn_) mBattleIn_->AddEquip(equip);
}

void LocalSave::BattleIn_AddRebornSkill() {
  if (mBattleIn_) mBattleIn_->AddRebornSkill();
}

void LocalSave::BattleIn_AddRebornUI() {
  if (mBattleIn_) mBattleIn_->AddRebornUI();
}

// The five limit setters change memory only. A new limit is marked for saving when a later call
// refreshes the snapshot, such as the next HP update.
void LocalSave::BattleIn_SetFragmentLimit(int32_t limit) {
  SetLimit(*this, "BattleIn_SetFragmentLimit", [&](BattleInBase& s) { s.fragmentLimit = limit; });
}

void LocalSave::BattleIn_SetArtifactLimit(int32_t limit) {
  SetLimit(*this, "BattleIn_SetArtifactLimit", [&](BattleInBase& s) { s.artifactLimit = limit; });
}

void LocalSave::BattleIn_SetEquipLimit(int32_t limit) {
  SetLimit(*this, "BattleIn_SetEquipLimit", [&](BattleInBase& s) { s.equipLimit = limit; });
}

void LocalSave::BattleIn_SetScrollLimit(int32_t limit) {
  SetLimit(*this, "BattleIn_SetScrollLimit", [&](BattleInBase& s) { s.scrollLimit = limit; });
}

void LocalSave::BattleIn_SetSoulLimit(int32_t limit) {
  SetLimit(*this, "BattleIn_SetSoulLimit", [&](BattleInBase& s) { s.soulLimit = limit; });
}

int64_t LocalSave::BattleIn_GetHP() { return mBattleIn_ ? mBattleIn_->hp : 0; }

float LocalSave::BattleIn_GetMP() { return mBattleIn_ ? mBattleIn_->mp : 0.0f; }

float LocalSave::BattleIn_GetExp() { return mBattleIn_ ? mBattleIn_->exp : 0.0f; }

float LocalSave::BattleIn_GetGold() { return mBattleIn_ ? mBattleIn_->gold : 0.0f; }

// The fallback of 1 applies only when no snapshot is held; a held one returns its stored level,
// even 0.
int32_t LocalSave::BattleIn_GetLevel() { return mBattleIn_ ? mBattleIn_->level : 1; }

int32_t LocalSave::BattleIn_GetRoomID() { return mBattleIn_ ? mBattleIn_->RoomID : 0; }

int32_t LocalSave::BattleIn_GetResourcesID() { return mBattleIn_ ? mBattleIn_->ResourcesID : 1; }

// An absent id and an empty one both come back as an empty string.
std::string LocalSave::BattleIn_GetTmxID() { return mBattleIn_ ? mBattleIn_->TmxID.value_or("") : ""; }

std::optional<std::vector<int32_t>> LocalSave::BattleIn_GetSelectableSkills() {
  // Absent and empty lists both become nullopt, so a returned list has at least one entry. The
  // caller gets a copy, and changing it does not alter the snapshot.
  if (!mBattleIn_ || !mBattleIn_->selectableSkills || mBattleIn_->selectableSkills->empty()) return std::nullopt;
  return mBattleIn_->selectableSkills;
}

std::optional<std::vector<int32_t>> LocalSave::BattleIn_GetTowerSelectableSkills() {
  if (!mBattleIn_ || !mBattleIn_->towerSelectableSkills || mBattleIn_->towerSelectableSkills->empty()) {
    return std::nullopt;
  }
  return mBattleIn_->towerSelectableSkills;
}

int32_t LocalSave::BattleIn_GetLevelUpType() { return mBattleIn_ ? mBattleIn_->leveluptype : 0; }

int32_t LocalSave::BattleIn_GetFirstMagicianSkill() { return mBattleIn_ ? mBattleIn_->firstMagicianSkill : -1; }

std::vector<bool> LocalSave::BattleIn_GetFirstShop() {
  // A saved list is returned at its own length; the two false entries stand in only when there is
  // none.
  if (mBattleIn_ && mBattleIn_->firstshopbuy) return *mBattleIn_->firstshopbuy;
  return {false, false};
}

std::optional<std::vector<int32_t>> LocalSave::BattleIn_GetPotions() {
  // Unlike the selectable skill lists, an empty potion list is returned as it is, not as nullopt.
  return mBattleIn_ ? mBattleIn_->potions : std::nullopt;
}

int32_t LocalSave::BattleIn_GetRebornSkill() { return mBattleIn_ ? mBattleIn_->reborn_skill_count : 0; }

int32_t LocalSave::BattleIn_GetRebornUI() { return mBattleIn_ ? mBattleIn_->reborn_ui_count : 0; }

// Without a snapshot this flag and the two below read true, as if their step were already done.
bool LocalSave::BattleIn_GetGoldTurn() { return mBattleIn_ ? mBattleIn_->bGoldTurn : true; }

bool LocalSave::BattleIn_GetTowerChooseSkill() { return mBattleIn_ ? mBattleIn_->bTowerChooseSkill : true; }

bool LocalSave::BattleIn_GetFirstMagician() { return mBattleIn_ ? mBattleIn_->bFirstMagician : true; }

// The fallback is 0 for these limits, while a newly constructed snapshot starts them at 1.
int32_t LocalSave::BattleIn_GetFragmentLimit() { return mBattleIn_ ? mBattleIn_->fragmentLimit : 0; }

int32_t LocalSave::BattleIn_GetArtifactLimit() { return mBattleIn_ ? mBattleIn_->artifactLimit : 0; }

int32_t LocalSave::BattleIn_GetEquipLimit() { return mBattleIn_ ? mBattleIn_->equipLimit : 0; }
