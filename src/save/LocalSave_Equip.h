// The equipment bag, root of "localequip.txt": every owned piece or stack keyed by its unique id, the six
// wear slots, the artifacts with the one equipped, the fuse tallies and the upgrade scrolls battles may
// drop. EquipOne is one entry with the rules of a piece (texts, level-up cost, quality, refunds, what it
// gives the hero and a pet); it is also the loot of a run. The save object owns the bag.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "src/save/ArtifactOne.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/MapGoods.h"

struct EquipStat;
class CEquipmentItem;
class SelfAttributeData;

// Kind of a bag entry; every kind but eEquip stacks.
enum class EquipType : int32_t {
  eAll = -1,  // query wildcard
  eEquip = 0,
  eScroll = 1,
  eSoul = 2,
  eFragment = 3,
  eArtifactFragment = 4,
  eEvent = 5,
};

class LocalSave::EquipOne {
 public:
  std::string UniqueID;  // not in the file: the entry's key in the bag
  uint64_t RowID = 0;    // the server's row id; 0 when never matched
  int32_t EquipID = 0;
  int32_t Level = 1;
  int32_t Count = 0;
  int32_t WearIndex = -1;  // the wear slot, -1 when not worn
  bool bNew = true;

  // An entry from a server item record: its unique id, row id, equipment id, level and amount.
  static EquipOne FromServerItem(const CEquipmentItem& item);
  // The equipment row of EquipID, or nullptr; cached while it matches EquipID. The other properties
  // read it (0, false or empty text without it).
  const EquipStat* data() const;
  // Drops the cached row.
  void Clear() const { _data = nullptr; }
  int32_t Position() const;
  int32_t Class() const;
  int32_t Quality() const;
  int32_t BreakNeed() const;
  bool IsBaby() const;
  // The item stacks; a missing row is reported.
  bool Overlying() const;
  EquipType PropType() const;
  int32_t NeedMatID() const;  // the stackable item a level-up consumes
  bool IsWear() const { return WearIndex >= 0; }

  // The family's first id (EquipID / 100 x 100 + 1) that keys every text; a stack's own id.
  int32_t IdBase() const;
  // The same rule for the row's icon.
  int32_t IconBase() const;
  std::string NameOnlyString() const;
  std::string QualityString() const;  // empty below quality 1
  std::string NameString() const;     // "{quality}·{name}"; a stack's name alone
  std::string InfoString() const;
  std::string SpecialInfoString() const;
  bool ShowQualityGoldImage() const;  // a non-stackable quality-7 piece
  // The text id "Attr_{name}" of attribute index; empty outside the row's attributes.
  std::string GetAttName(int32_t index) const;
  // Attribute index at the piece's level: "+60", "+6%"; empty outside the row's attributes.
  std::string GetCurrentAttributeString(int32_t index) const;
  std::string ToString() const;

  int32_t CurrentMaxLevel() const;
  bool IsMax() const { return Level >= CurrentMaxLevel(); }
  // The next level's materials (9999 without a level row, reported) and gold (0 without one, reported).
  int32_t NeedMatCount() const;
  int32_t NeedGold() const;
  int32_t HaveMatCount() const;
  bool CountEnough() const { return HaveMatCount() >= NeedMatCount(); }
  bool GoldEnough() const;
  // Not a stack, below the level cap, materials in hand; gold is not asked.
  bool CanLevelUp() const;

  // The table holds the next quality (EquipID + 1); the answer is kept until QualityUp.
  bool QualityCanUp() const;
  // Becomes the next quality in place, level and slot kept; counted for quests and offers. Not saved.
  void QualityUp();
  bool CanCombine() const;
  // Adds what levelling this piece cost (gold and its upgrade item) into list, merged by kind and id.
  void CombineReturn(std::vector<DropModel::DropData>& list) const;
  // What dismantling refundData gives (gold, its upgrade item); with addData it is removed and granted.
  // Reads only refundData.
  std::vector<DropModel::DropData> DismantleRefund(const EquipOne& refundData, bool addData) const;

  // The integers among the row's AdditionSkills: skills the hero learns while the piece is worn.
  std::vector<int32_t> GetSkills() const;
  // Applies a worn piece's attributes to a hero attribute set (through the battle's attribute rules).
  void EquipWear(SelfAttributeData& attribute) const;
  // What a worn pet gives its own pet entity: the "EquipBaby:" entries, levelled, without the prefix.
  std::vector<MapGoods::GoodData> GetBabyAttributes() const;
  std::vector<int32_t> GetBabySkills() const { return GetSkills(); }

  template <class V>
  void Fields(V& v) {
    v("RowID", RowID);
    v("EquipID", EquipID);
    v("Level", Level);
    v("Count", Count);
    v("WearIndex", WearIndex);
    v("bNew", bNew);
  }

 private:
  mutable int32_t _qualityUpState = -1;  // -1 unknown, 1 a next quality exists, 2 none
  mutable const EquipStat* _data = nullptr;
};

class LocalSave::EquipData : public LocalSaveBase {
 public:
  static constexpr int32_t equipidd = 1010101;  // the start piece

  std::vector<ArtifactOne> Artifacts;  // one per Artifact row, in table order
  int32_t CurrentArtifactID = 0;       // the equipped artifact; 0 none
  std::map<std::string, EquipOne> list;           // unique id -> entry
  std::vector<std::optional<std::string>> wears;  // per wear slot: the worn unique id, or null
  bool bRefresh = false;                          // not in the file
  bool bInitWear = false;                         // not in the file: the slots were checked once
  engine::Event<> mUpdateAction;                  // not in the file: callbacks of open screens
  std::vector<std::string> invalids;              // not in the file: entries the last server list lacked
  std::vector<int32_t> mEquipScrollCanDropList;   // not in the file: upgrade scrolls battles may drop

  // Start step: a first start gets six empty slots and the start piece worn in slot 0; the slots are
  // checked, the tallies and the scroll list rebuilt, the artifacts filled and unlocked by progress,
  // screens told; saved.
  void Init();
  // Each entry's UniqueID = its key in the bag (the key is the only place the file keeps it).
  void init_equipone_uniqueid() {
    for (auto& [key, entry] : list) entry.UniqueID = key;
  }
  // Merges the server's item list into the bag (matched by row id, stacks by item id, else added); the
  // entries it lacks become invalid and go at once while no request waits to be sent.
  void Init(const std::vector<CEquipmentItem>& equips);
  // Removes the invalid entries never matched with the server (all of them with force), then clears
  // the list and repairs the slots and tallies.
  void check_invalid() { check_invalid_internal(false); }
  void check_invalid_internal(bool force);
  // Adds the non-stackable pieces of a server item answer.
  void SetEquips(const std::vector<CEquipmentItem>& equips);
  // The one way in for new entries: a stack grows or is created, a piece replaces its entry or is added.
  void AddEquipInternal(EquipOne data);
  void EquipWear(const EquipOne& data, int32_t index);
  void EquipUnwear(const std::string& uniqueid);
  // A stack drops to count 0 and stays; a piece is taken off and removed.
  void RemoveEquip(const std::string& uniqueid);
  // The whole stack of an item goes; saved. Nothing without one.
  void RemoveMaterial(int32_t id);
  void UpdateEquip(const EquipOne& data);
  void EquipLevelUp(const EquipOne& one);
  // Empties duplicate and unknown slots and sets each worn entry's WearIndex.
  void CheckWears();

  EquipOne* GetEquipByUniqueID(const std::string& uniqueid);
  EquipOne* GetPropByID(int32_t equipid);
  EquipOne* get_by_row_id(uint64_t rowid) { return GetByRowID(rowid); }
  EquipOne* get_by_rowid(uint64_t rowid) { return GetByRowID(rowid); }
  // The queries and counts below skip an entry whose equipment row is missing (reported once).
  std::vector<EquipOne*> GetHaveEquips(bool havewear);
  std::vector<EquipOne*> GetLowRarityEquips(bool havewear);
  std::vector<EquipOne*> GetProps(EquipType type, bool havewear);
  std::vector<EquipOne*> GetAllMaterials();
  // The highest level of any entry, at least 1.
  int32_t GetHighestEquipLv() const;
  // The worn pieces' equipment ids and their levels, each joined by ",", in slot order.
  std::vector<std::string> GetEquipString();
  // Clears an entry's new flag; saved, screens told. Nothing for an unknown id.
  void SetNew(const std::string& uniqueid);
  int32_t GetNewCount() const;
  int32_t GetCanWearCount();
  // Worn pieces that can level up now.
  int32_t GetCanUpCount() const;

  void combine_refresh();
  int32_t combine_can_count() const;
  // Enough copies to fuse (one short is enough for a mystery-shop cell). A piece whose row asks no
  // copies (BreakNeed 0 or less) never fuses; the row is reported once.
  bool combine_can(const EquipOne& one, bool chekForMysticShop) const;
  bool wear_enable() const { return wears.size() > 5; }

  // Upgrade scrolls a battle may drop: those some entry of the bag levels up with.
  void Refresh_EquipScroll_CanDrop(int32_t equipscrollid);
  void Refresh_EquipScroll_CanDrop(const EquipOne& one);
  void Refresh_EquipExp_CanDrop();
  bool Get_EquipScroll_CanDrop(int32_t id) const;
  bool Get_EquipScroll_CanDrop(const EquipOne& one) const;

  // Adds a locked artifact per Artifact row the list lacks, then unlocks by progress.
  void InitArtifact();
  // Unlocks by progress: cleared stages of chapters 1 to 5 (artifact 3) and 1 to 2 (4), tower floors
  // 11 (5) and 26 (2).
  void ArtifactCheckUnlock();
  // Unlocks the artifact of that id once (logged, saved, counted, screens told); an id the list does
  // not hold is reported and unlocks nothing.
  void ArtifactCheckUnlock(int32_t ID);
  int32_t ArtifactGetCurrentID() const { return CurrentArtifactID; }
  ArtifactOne* ArtifactGetByID(int32_t id);
  const ArtifactOne* ArtifactGetEquipped() const;
  // 0 takes the artifact off. Saved, screens told.
  void ArtifactEquip(int32_t id);
  // Pays the next tier's fragments and gold ("Artifact Upgrade") and raises the tier. The caller checks
  // the cost and the top tier.
  void ArtifactUpgrade(int32_t id);
  // The equipped artifact's stats onto a hero attribute set; nothing when none is equipped.
  void ArtifactWear(SelfAttributeData& data) const;
  // The equipped artifact's tier skill; 0 when none is equipped.
  int32_t ArtifactGetSkill() const;
  std::vector<ArtifactOne*> ArtifactGetHave(bool includeWear);
  // Badge counts; 0 while artifacts are not open.
  int32_t ArtifactGetCanWearCount() const;
  int32_t ArtifactGetNewCount() const;
  int32_t ArtifactGetCanUpCount() const;
  void ArtifactSetNew(int32_t id);

  template <class V>
  void Fields(V& v) {
    v("Artifacts", Artifacts);
    v("CurrentArtifactID", CurrentArtifactID);
    v("list", list);
    v("wears", wears);
    LocalSaveBase::Fields(v);
  }

 protected:
  void OnRefresh() override;

 private:
  void RunUpdate();
  void Notify();
  EquipOne* GetByRowID(uint64_t rowid);
  // Whether the entry has its equipment row; a missing one is reported once per entry.
  bool Known(const EquipOne& one) const;
  void Unlock(ArtifactOne& artifact);

  std::map<int32_t, int32_t> mCombines;  // equipment id -> owned non-stackable copies
  mutable std::set<std::string> mReportedMissing;  // entries whose missing row was reported
  mutable std::set<int32_t> mReportedNoFuse;       // equipment ids reported for a BreakNeed below 1
};
