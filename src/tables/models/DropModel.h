// The reward triple every reward of the game travels as (what kind, which one, how many), its kinds and
// its text forms, and the one-item form a drop table draws from. The Drop table's rows, their rolls, the
// room's gold factor and the openings of the two gem chests live here too; LocalModelManager owns the model.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/tables/GameEnums.h"
#include "src/tables/models/BeanList.h"

class ConfigDrop;

// One Drop row: a drop id that yields rewards when rolled, either a fixed list (DropType 2) or up to five
// independent random groups (DropType 1) with their chances in Prob.
struct Drop {
  int32_t DropID = 0;
  std::string Notes;
  int32_t DropType = 0;
  std::vector<std::string> Prob;  // the chance of each group in 1/10000, as written (quotes kept)
  std::vector<std::string> Rand1, Rand2, Rand3, Rand4, Rand5;  // each group's drop-table items, quotes removed
  std::vector<std::string> Fixed;  // the fixed items, as written (quotes kept)
};

// Groups of an item selection: 100 + 10 x position + quality (position 0 any, 1 weapon, 2 armour,
// 4 boost, 5 helmet, 6 pet; quality 1 common to 6 ultimate), and the two fragment groups.
enum class POItemType : int32_t {
  Equip_Select_Common = 101, Equip_Select_Rare, Equip_Select_Epic, Equip_Select_Legend, Equip_Select_Immortal,
  Equip_Select_Ultimate,
  Weapon_Select_Common = 111, Weapon_Select_Rare, Weapon_Select_Epic, Weapon_Select_Legendary, Weapon_Select_Immortal,
  Weapon_Select_Ultimate,
  Armor_Select_Common = 121, Armor_Select_Rare, Armor_Select_Epic, Armor_Select_Legendary, Armor_Select_Immortal,
  Armor_Select_Ultimate,
  Boost_Select_Common = 141, Boost_Select_Rare, Boost_Select_Epic, Boost_Select_Legendary, Boost_Select_Immortal,
  Boost_Select_Ultimate,
  Helmet_Select_Common = 151, Helmet_Select_Rare, Helmet_Select_Epic, Helmet_Select_Legendary, Helmet_Select_Immortal,
  Helmet_Select_Ultimate,
  Pet_Select_Common = 161, Pet_Select_Rare, Pet_Select_Epic, Pet_Select_Legendary, Pet_Select_Immortal,
  Pet_Select_Ultimate,
  Hero_Fragment_Select = 203,
  ArtifactFragment_Select = 204,
};

class DropModel {
 public:
  // One reward: kind, which one, how many. Mutable: merging rewards adds to count. Compared by identity
  // in containers; Equals compares kind and id only.
  struct DropData {
    PropType type = static_cast<PropType>(0);
    int32_t id = 0;
    int32_t count = 0;
    uint64_t uniqueid = 0;  // 0 in every triple the game makes; kept in the stored form
    std::function<void()> OnClose;  // set by the reward windows on a shown entry; never stored

    DropData() = default;
    DropData(PropType type, int32_t id, int32_t count) : type(type), id(id), count(count) {}

    bool Equals(const DropData* other) const { return other != nullptr && other->type == type && other->id == id; }
    // "type,id,count", the reward-text form.
    std::string ToProductString() const;
    // "id:count!", for log lines.
    std::string ToString() const;

    bool is_base_currency() const;
    bool is_gold_per_hour() const { return IsCurrency(ToId(CurrencyType::GoldPerHour), ToId(CurrencyType::GoldPerHour)); }
    bool is_random_equip_currency() const { return IsCurrency(ToId(CurrencyType::Equip_Random_Quality_1), ToId(CurrencyType::Equip_Random_Quality_8)); }
    bool is_random_equip_with_pos() const { return IsCurrency(ToId(CurrencyType::WeaponRandomCommon), ToId(CurrencyType::PetRandomLegendary)); }
    bool is_material_currency() const { return IsCurrency(ToId(CurrencyType::EquipScroll_Random), ToId(CurrencyType::EquipScroll_Random)); }
    bool is_soul_stone_currency() const { return IsCurrency(ToId(CurrencyType::SoulStone), ToId(CurrencyType::SoulStone)); }
    bool is_random_fragment_currency() const { return IsCurrency(ToId(CurrencyType::Fragment_Random), ToId(CurrencyType::Fragment_Random)); }
    bool is_random_artifact_fragment_currency() const { return IsCurrency(ToId(CurrencyType::ArtifactFragment_Random), ToId(CurrencyType::ArtifactFragment_Random)); }
    bool is_battlepass_chest() const { return IsCurrency(ToId(CurrencyType::Normal_Pass_Chest), ToId(CurrencyType::Legend_Pass_Chest)); }
    // The reward windows play the flying-currency effect for these.
    bool can_fly() const;
    bool is_equipexp() const { return type == PropType::eEquip && id == ToId(EquipItemID::EquipScroll); }
    bool is_hero() const { return type == PropType::eHero; }

    // The stored form: members type (as its number), id, count and uniqueid.
    template <typename V>
    void Fields(V& v) {
      v("type", type);
      v("id", id);
      v("count", count);
      v("uniqueid", uniqueid);
    }

   private:
    bool IsCurrency(int32_t low, int32_t high) const { return type == PropType::eCurrency && id >= low && id <= high; }
  };

  // One item of a drop-table group: "type,id,count" (a fixed count, weight 0) or "type,id,min,max,weight".
  struct DropSaveOneData {
    int32_t type = 0;
    int32_t id = 0;
    int32_t min = 0;
    int32_t max = 0;  // inclusive
    int32_t weight = 0;

    // Any other number of fields leaves every field at 0; a field that is not a whole number reads 0.
    void Init(const std::string& text);
    // min when min equals max, else a fresh RandomCount().
    int32_t count() const;
    // A count from min to max, both included; the in-battle gold pick-up (type 1, id 2001) is scaled by
    // the room's gold factor first.
    int32_t RandomCount() const;
  };

  // One random group of a row: its chance in 1/10000 (10000 = always), its items and their total weight.
  struct DropRandOne {
    int32_t RandomPercent = 0;
    int32_t weight = 0;
    std::vector<DropSaveOneData> list;
  };

  // What one row rolls: the fixed group (DropType 2) or the random groups in order (DropType 1).
  struct DropOneIDData {
    const Drop* bean = nullptr;
    DropRandOne fixed;
    std::vector<DropRandOne> rands;

    explicit DropOneIDData(const Drop& drop);
    // One roll of the row.
    std::vector<DropData> GetRandomDrop() const;
  };

  // A reward text "type,id,count" (blanks around a field and a sign are fine; a field that is not a whole
  // number reads 0; fields after the third are ignored). A text with fewer than three fields is reported
  // and gives the triple (0, 0, 0).
  static DropData GetDropData(const std::string& text);
  // One triple per text, in order; empty pieces (from ";;" or a ";" at the end) are skipped.
  static std::vector<DropData> GetDropDatas(const std::vector<std::string>& texts);
  static DropSaveOneData GetDropOne(const std::string& text);
  // The report of a reward list asked for an id that has no row (chests, shop rows, login days).
  static void ReportInvalidDrops(int32_t id);
  // (eEquip, an equipment of that quality drawn by the equipment model, 1).
  static DropData GetRandomDropByRarity(int32_t quality);
  // (eEquip, an equipment of that position and rarity drawn by the equipment model, 1).
  static DropData GetRandomDropByPos_Rarity(int32_t position, int32_t rarity);

  // Once per process (init flag).
  void Init();
  void Init(const ConfigDrop& table);
  const Drop* GetBeanById(int32_t dropid) const { return FindBean(mList, &Drop::DropID, dropid); }
  const BeanList<Drop>& GetAllBeans() const { return mList; }

  // A new list: one roll of that row. A row of an unknown DropType is reported and rolls nothing; so
  // does an id without a row.
  std::vector<DropData> GetDropList(int32_t dropid);

  // The gold factor of the room the hero is in (1 outside a battle), fetched from the chapter stats
  // once per room while the room number grows.
  float GetGoldDropPercent();
  // Forgets the room of the cached factor; the battle's release calls it.
  void ClearGoldDrop() { golddroproom = -1; }

  // Sums of `count` over the entries of type 1 with id 1 (gold), 2 (gems), 3 (keys), 1001 (experience),
  // 21 and 22 (extra gem-chest openings); 0 for none or an empty list.
  static int32_t GetDropGold(const std::vector<DropData>* list) { return SumCurrency(list, ToId(CurrencyType::Gold)); }
  static int32_t GetDropDiamond(const std::vector<DropData>* list) { return SumCurrency(list, ToId(CurrencyType::Diamond)); }
  static int32_t GetDropKey(const std::vector<DropData>* list) { return SumCurrency(list, ToId(CurrencyType::Key)); }
  static int32_t GetDropExp(const std::vector<DropData>* list) { return SumCurrency(list, ToId(CurrencyType::LevelExp)); }
  static int32_t GetDropDiamondBoxNormal(const std::vector<DropData>* list) { return SumCurrency(list, ToId(CurrencyType::DiamondBoxNormal)); }
  static int32_t GetDropDiamondBoxLarge(const std::vector<DropData>* list) { return SumCurrency(list, ToId(CurrencyType::DiamondBoxLarge)); }
  // A new list of the equipment entries (type 3), in order.
  static std::vector<DropData> GetDropEquips(const std::vector<DropData>* list);
  // Reorders in place: the equipment entries first in a random order, then the others (last first).
  static void RandomList(std::vector<DropData>& list);

  // --- The gem chests (rows by the player's current chapter) ---
  // One opening of the normal chest; the account's very first gem-chest opening never starts with a weapon.
  std::vector<DropData> GetDiamondBoxNormal();
  // One opening of the epic chest: every tenth (by the save's epic-chest counter) rolls the guaranteed drop.
  std::vector<DropData> GetDiamondBoxLarge();
  // Ten epic openings at once, the guaranteed one counted among them; no first-opening rule.
  std::vector<DropData> GetChestTenTimes();
  // Appends a roll of the single drop to list and merges a roll of the gift drop into it.
  void GetDiamondBox_ExcuteOne(std::vector<DropData>& list, int32_t singleDrop, int32_t giftDrop);
  // Adds the entry's count to the first entry of the list with the same id (and kind, when sameKind), or
  // appends the entry.
  static void MergeInto(std::vector<DropData>& list, DropData entry, bool sameKind);
  // Each gift entry adds its count to the first entry of the same kind and id, or is appended.
  static void GetDiamondBox_ExcuteHave(std::vector<DropData>& list, const std::vector<DropData>& giftlist);

  // Re-rolls allowed while the first opening keeps starting with a weapon: a chest whose drops are all
  // weapons gives its last roll after these.
  static constexpr int32_t kFirstOpeningRerolls = 20;

 private:
  static int32_t SumCurrency(const std::vector<DropData>* list, int32_t id);
  // A roll of the drop id that skips weapons when this is the account's first gem-chest opening.
  std::vector<DropData> RollFirstOpening(int32_t dropid, bool firstOpening);
  // Whether the preference of the first opening was missing (and is now set).
  static bool TakeFirstOpening();

  BeanList<Drop> mList;
  bool _init = false;
  // Roll data per drop id, made at the first roll (the rows never change).
  std::map<int32_t, DropOneIDData> rolls;
  int32_t golddroproom = -1;     // the room whose gold factor is cached
  float golddroppercent = 1.0f;  // the cached gold factor
};
