// The ids the whole game names in code: the game mode of a battle, the daily battle types, the kinds of
// entity, the kinds of reward and the currency ids, and the few drop-table items the code asks for. Each
// is defined here once, below every layer that names it; tables, save files and messages hold the same
// numbers, so a value never changes.
#pragma once
#include <cstdint>
#include <type_traits>

// The mode of a battle run (BattleModuleData.mMode).
enum class GameMode : int32_t {
  eLevel = 1001,
  eGold1 = 1010,
  eChest1 = 1020,
  eChallenge101 = 2101,
  eChallenge102 = 2102,
  eChallenge103 = 2103,
  eChallenge104 = 2104,
  eBomberman = 3001,
  eBombDodge = 3002,
  eFlyDodge = 3003,
  eMatchDefenceTime = 3101,
  eTower = 4001,
  eDaily = 5001,
  eTestHero = 6001,
  // Earlier names of the same modes, still used by the hub until it moves to the names above.
  eChapter = eLevel,
  eGold = eGold1,
  eChest = eChest1,
  eDefenceMatch = eMatchDefenceTime,
};

// The DailyType row of a daily battle (BattleModuleData.dailyID).
enum class DailyTypeEnum : int32_t { Empty = 0, Endless = 302, Defense = 401, Event = 501, DualBoss = 601 };

// The kind of an entity: a CharacterStat row's TypeID.
enum class EntityType : int32_t {
  Invalid = 0,
  Hero = 1,
  Soldier = 11,
  Elite = 12,
  Boss = 21,
  Baby = 31,
  PartBody = 32,
  Tower = 33,
  Ornament = 51,
};

// What kind of thing a reward triple names.
enum class PropType : int32_t {
  eCurrency = 1,         // id is a CurrencyType
  ePersonalOffer = 2,    // id is a personal offer
  eEquip = 3,            // id is an EquipStat item: equipment or a material
  eCard = 5,             // a talent card
  eHero = 7,             // a hero
  eRewardSelection = 9,  // a reward-selection row: the player picks one of several rewards
  eItemSelection = 11,   // a POItemType group: the player picks one item of it
};

// Ids of currency rewards. 111 to 164 are 100 + 10 x position + rarity (position 1 weapon, 2 armour,
// 4 boost, 5 helmet, 6 pet; rarity 1 common to 4 legendary).
enum class CurrencyType : int32_t {
  Gold = 1,
  Diamond = 2,
  Key = 3,
  Reborn = 4,
  TowerTicket = 5,
  QuestPoint = 6,
  GoldPerHour = 7,
  LuckyWheelTicket = 8,
  RecurringPoint = 9,
  DiamondBoxNormal = 21,
  DiamondBoxLarge = 22,
  Equip_Random_Quality_1 = 101,
  Equip_Random_Quality_2 = 102,
  Equip_Random_Quality_3 = 103,
  Equip_Random_Quality_4 = 104,
  Equip_Random_Quality_5 = 105,
  Equip_Random_Quality_6 = 106,
  Equip_Random_Quality_7 = 107,
  Equip_Random_Quality_8 = 108,
  WeaponRandomCommon = 111,
  WeaponRandomRare = 112,
  WeaponRandomEpic = 113,
  WeaponRandomLegendary = 114,
  ArmorRandomCommon = 121,
  ArmorRandomRare = 122,
  ArmorRandomEpic = 123,
  ArmorRandomLegendary = 124,
  BoostRandomCommon = 141,
  BoostRandomRare = 142,
  BoostRandomEpic = 143,
  BoostRandomLegendary = 144,
  HelmetRandomCommon = 151,
  HelmetRandomRare = 152,
  HelmetRandomEpic = 153,
  HelmetRandomLegendary = 154,
  PetRandomCommon = 161,
  PetRandomRare = 162,
  PetRandomEpic = 163,
  PetRandomLegendary = 164,
  EquipScroll_Random = 201,        // granted as the item EquipItemID::EquipScroll
  SoulStone = 202,                 // granted as the item EquipItemID::SoulStone
  Fragment_Random = 203,
  ArtifactFragment_Random = 204,
  Free_Ad = 301,
  Normal_Pass_Chest = 601,
  Rare_Pass_Chest = 602,
  Epic_Pass_Chest = 603,
  Legend_Pass_Chest = 604,
  LevelExp = 1001,
  BattleGold = 1002,
  BattleDiamond = 1003,
  CustomParticle = 2000,  // display only
};

// The drop tables' in-battle gold pick-up: a currency id (type eCurrency) that is no CurrencyType
// member; its amount is scaled by the room's gold factor.
inline constexpr int32_t kBattleGoldPickUpID = 2001;

// The EquipStat materials the code names (type eEquip).
enum class EquipItemID : int32_t { EquipScroll = 30101, SoulStone = 30105 };

// The number an id enum stands for, where a table cell, a save field or a message holds it as a number.
template <typename E>
  requires std::is_enum_v<E>
constexpr int32_t ToId(E value) {
  return static_cast<int32_t>(value);
}
