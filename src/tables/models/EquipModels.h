// The item kinds the equipment bag holds (EquipStat rows): wearable equipment of several qualities and
// stackable materials (scrolls, soul stones, hero and artifact fragments, event items), with the random
// picks rewards use, the candidates of item selections and the attributes of an owned piece at its
// level; and the cost ladder of equipment level-ups (EquipUpgrade). Built once each by LocalModelManager.Init.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/tables/HeroTables.h"
#include "src/tables/models/BeanList.h"
#include "src/tables/models/MapGoods.h"

class ConfigEquipStat;
class ConfigEquipUpgrade;

// One equipment row as the queries read it: the table's record (Name is shared by the quality versions
// of one piece; PropType of materials: 1 scroll, 2 soul stone, 3 hero fragment, 4 artifact fragment,
// 5 event item; Overlying non-zero: a stackable material; Position the wear slot, 6 a pet; Attributes
// the base stats as attribute strings, AttributesUp what each level above 1 adds to the entry of the
// same index; AdditionSkills each a skill id or an attribute string; MaxLevel the level cap;
// UpgradeNeed the material level-ups use).
struct EquipStat : ConfigEquipStatRecord {
  static constexpr int32_t kPetPosition = 6;
};

class EquipStatModel {
 public:
  // What these queries read of an owned piece (LocalSave.EquipOne): its row id and level. Its position,
  // level cap and pet flag come from the row.
  struct OwnedEquip {
    int32_t EquipID = 0;
    int32_t Level = 1;
  };

  // Once per process (init flag).
  void Init();
  void Init(const ConfigEquipStat& table);
  const EquipStat* GetBeanById(int32_t id) const { return FindBean(listEquipStat, &EquipStat::Id, id); }
  const BeanList<EquipStat>& GetAllBeans() const { return listEquipStat; }
  // The wearable ids of that quality, in file order; nullptr when there are none.
  const std::vector<int32_t>* GetQuality(int32_t quality) const;
  std::vector<int32_t> GetListByPosition(int32_t position) const;
  const std::vector<int32_t>& GetAllHeroFragemnt() const { return mFragmentID; }
  std::vector<int32_t> GetAllMaterialID() const;
  // The highest-quality version of the piece (the last row with its Name); nullptr for an unknown id.
  const EquipStat* GetMaxRarityOfId(int32_t id) const;
  int32_t GetAttributeAllCount(int32_t id) const;
  // The candidates of a selection code: 204 artifact fragments, 203 hero fragments, 10Q every wearable
  // piece of quality Q, 1PQ the pieces of position P and quality Q.
  std::vector<int32_t> GetSIDPersonalOffer(int32_t code) const;

  // Uniform picks; 0 (no item) for an empty list, with no draw.
  int32_t RandomByQuality(int32_t quality) const;
  int32_t RandomByPosAndQuality(int32_t position, int32_t quality) const;
  int32_t RandomEquipScroll() const { return Pick(mSrollID, "RandomEquipScroll"); }
  int32_t RandomHeroSoulID() const { return Pick(mSoulID, "RandomHeroSoulID"); }
  int32_t RandomHeroFragmentID() const { return Pick(mFragmentID, "RandomHeroFragmentID"); }
  int32_t RandomArtifactFragmentID() const { return Pick(mArtifactFragmentID, "RandomArtifactFragmentID"); }
  int32_t RandomEventEquipID() const { return Pick(mEventEquipID, "RandomEventEquipID"); }

  // The piece's attribute modifiers at its level (not clamped): each base value plus (level - 1) steps.
  std::vector<MapGoods::GoodData> GetEquipAttributes(const OwnedEquip& item) const;
  // The same at the level clamped to 0..MaxLevel, scaled by the player's upgrade percentage of the slot,
  // in display form; a pet's stats carry the "Attr_BabyParentContent" prefix.
  std::vector<MapGoods::GoodShowData> GetEquipShowAttrs(const OwnedEquip& item) const;
  // Per attribute, what the next level adds: "+ 2%" (the step) or "+ 12" (the scaled difference).
  std::vector<std::string> GetEquipAttributesNext(const OwnedEquip& item) const;
  std::vector<std::string> GetEquipShowAddAttributes(const OwnedEquip& item) const;
  std::vector<std::string> GetEquipAddAttributes(const OwnedEquip& item) const;
  std::vector<int32_t> GetSkills(const OwnedEquip& item) const;
  std::vector<int32_t> GetAdditionSkills_ui(const OwnedEquip& item) const { return GetSkills(item); }
  // The addition texts of the piece's quality-6 version; nullopt when it has none.
  std::optional<std::vector<std::string>> GetEquipStats(const OwnedEquip& item) const;

 private:
  int32_t Pick(const std::vector<int32_t>& ids, const char* what) const;
  std::vector<MapGoods::GoodData> AttributesAt(const EquipStat& row, int32_t level) const;
  // The display text of an attribute string, with the pet prefix.
  std::string AdditionText(const std::string& attribute, bool pet) const;

  BeanList<EquipStat> listEquipStat;
  std::map<int32_t, std::vector<int32_t>> mQualities;
  std::vector<int32_t> mSrollID, mSoulID, mFragmentID, mArtifactFragmentID, mEventEquipID;
  bool _init = false;
};

// One level-up step: the row at position n - 1 is the step from level n to n + 1.
struct EquipUpgrade {
  int32_t LevelId = 0;
  int32_t UpMaterials = 0;
  int32_t UpCoins = 0;
};

class EquipUpgradeModel {
 public:
  static constexpr int32_t BASEGOLD = 500;
  static constexpr int32_t BASEMATERIAL = 2;

  // Once per process (init flag).
  void Init();
  void Init(const ConfigEquipUpgrade& table);
  // The step of that level (by position); nullptr outside 1..rows.
  const EquipUpgrade* GetBeanById(int32_t level) const;
  // What dismantling a piece of that level and rarity returns: the base (x3 per rarity above 1) plus the
  // gold or materials of every step it took (steps past the last row count nothing).
  int64_t GetQuantityRefund(int32_t level, bool gold, int32_t rarity) const;

 private:
  BeanList<EquipUpgrade> listEquipUpgrade;
  bool _init = false;
};
