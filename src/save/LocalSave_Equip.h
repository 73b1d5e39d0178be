// The equipment bag, root of "localequip.txt": every owned piece or stack keyed by its unique id, the six
// wear slots and the artifacts. The bag rules here are the thin forms the save's own rules need (add,
// wear, take off, level up, remove, lookups and badge counts); the equipment screens bring the rest.
// EquipOne is also the loot of a run.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSaveBase.h"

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

class ArtifactOne {
 public:
  int32_t ID = 0;
  bool IsUnlock = false;
  int32_t CurrentTier = 0;
  bool IsNew = false;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("IsUnlock", IsUnlock);
    v("CurrentTier", CurrentTier);
    v("IsNew", IsNew);
  }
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
  // The equipment row of EquipID, or nullptr. The other properties read it (0 or false without it).
  const EquipStat* data() const;
  int32_t Position() const;
  int32_t Class() const;
  int32_t Quality() const;
  // The item stacks; a missing row is reported.
  bool Overlying() const;
  EquipType PropType() const;
  int32_t NeedMatID() const;  // the stackable item a level-up consumes
  bool IsWear() const { return WearIndex >= 0; }
  std::vector<int32_t> GetSkills() const;
  // Applies a worn piece's attributes to a hero attribute set (through the battle's attribute rules).
  void EquipWear(SelfAttributeData& attribute) const;

  template <class V>
  void Fields(V& v) {
    v("RowID", RowID);
    v("EquipID", EquipID);
    v("Level", Level);
    v("Count", Count);
    v("WearIndex", WearIndex);
    v("bNew", bNew);
  }
};

class LocalSave::EquipData : public LocalSaveBase {
 public:
  static constexpr int32_t equipidd = 1010101;  // the start piece

  std::vector<ArtifactOne> Artifacts;
  int32_t CurrentArtifactID = 0;
  std::map<std::string, EquipOne> list;           // unique id -> entry
  std::vector<std::optional<std::string>> wears;  // per wear slot: the worn unique id, or null
  bool bRefresh = false;                          // not in the file
  engine::Event<> mUpdateAction;                  // not in the file: callbacks of open screens

  // Start step: a first start gets six empty slots and the start piece worn in slot 0; the slots are
  // checked, screens told; saved.
  void Init();
  // Each entry's UniqueID = its key in the bag (the key is the only place the file keeps it).
  void init_equipone_uniqueid() {
    for (auto& [key, entry] : list) entry.UniqueID = key;
  }
  // Merges the server's item list into the bag (matched by row id, stacks by item id, else added).
  void Init(const std::vector<CEquipmentItem>& equips);
  // Adds the non-stackable pieces of a server item answer.
  void SetEquips(const std::vector<CEquipmentItem>& equips);
  // The one way in for new entries: a stack grows or is created, a piece replaces its entry or is added.
  void AddEquipInternal(EquipOne data);
  void EquipWear(const EquipOne& data, int32_t index);
  void EquipUnwear(const std::string& uniqueid);
  // A stack drops to count 0 and stays; a piece is taken off and removed.
  void RemoveEquip(const std::string& uniqueid);
  void UpdateEquip(const EquipOne& data);
  void EquipLevelUp(const EquipOne& one);
  // Empties duplicate and unknown slots and sets each worn entry's WearIndex.
  void CheckWears();

  EquipOne* GetEquipByUniqueID(const std::string& uniqueid);
  EquipOne* GetPropByID(int32_t equipid);
  std::vector<EquipOne*> GetHaveEquips(bool havewear);
  std::vector<EquipOne*> GetLowRarityEquips(bool havewear);
  std::vector<EquipOne*> GetProps(EquipType type, bool havewear);
  std::vector<EquipOne*> GetAllMaterials();
  int32_t GetNewCount() const;
  int32_t GetCanWearCount();
  int32_t GetCanUpCount() const;
  int32_t ArtifactGetCanWearCount() const { return 0; }
  int32_t ArtifactGetNewCount() const { return 0; }
  int32_t ArtifactGetCanUpCount() const { return 0; }
  int32_t ArtifactGetSkill() const { return 0; }
  void combine_refresh();
  int32_t combine_can_count() const;
  bool combine_can(const EquipOne& one, bool chekForMysticShop) const;
  bool wear_enable() const { return wears.size() > 5; }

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

  std::map<int32_t, int32_t> mCombines;  // equipment id -> owned non-stackable copies
};
