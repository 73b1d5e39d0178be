// The battle's entity and weapon tables: entity kinds (hero bodies, monsters, bosses, towers) with their
// base numbers, the monsters' drops, experience and sounds, and the weapon and bullet kinds with their
// flight flags. Built once each by LocalModelManager.Init; read by the entities, weapons, bullets and AI.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/BattleTables.h"
#include "src/tables/models/BeanList.h"

class ConfigSoldier;

// One entity kind: its table record (TypeID an EntityType: 11 soldier, 12 elite, 21 boss, 33 tower;
// ModelID empty for kinds without a model; WeaponID a WeaponStat id; BodyAttack the body-hit value
// ("BodyHit"); BackRatio the knock-back factor; HittedEffectID an Fx id; DeadSoundID a Sound id).
struct CharacterStat : ConfigCharacterStatRecord {};

class CharacterStatModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigCharacterStat& table);
  const CharacterStat* GetBeanById(int32_t id) const { return FindBean(mList, &CharacterStat::CharID, id); }
  const BeanList<CharacterStat>& GetAllBeans() const { return mList; }
  // Soldiers, bosses and towers that have a model, in file order (the map editor's palette).
  std::vector<const CharacterStat*> GetAllMonster() const;
  // The ids of the kinds of that type that have a model, in file order.
  std::vector<int32_t> GetListCharIdByType(int32_t type) const;

 private:
  BeanList<CharacterStat> mList;
  bool _init = false;
};

// What killing one monster kind gives: gold piles, scrolls, equipment chance, experience, hearts.
struct Soldier {
  int32_t CharID = 0;
  std::string Notes;
  int32_t GoldDropLevel = 0;
  int32_t ScrollDropLevel = 0;
  int32_t GoldDropGold1 = 0;  // the DropGold id of its gold piles
  int32_t GoldDropGold2 = 0;
  float EquipRate = 0;
  int32_t Exp = 0;
  int32_t DropRadius = 0;
  int32_t HPDrop1 = 0;
  int32_t HPDrop2 = 0;
  int32_t HPDrop3 = 0;
  int32_t BodyHitSoundID = 0;
};

class SoldierModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigSoldier& table);
  const Soldier* GetBeanById(int32_t id) const { return FindBean(mList, &Soldier::CharID, id); }
  const BeanList<Soldier>& GetAllBeans() const { return mList; }

 private:
  BeanList<Soldier> mList;
  bool _init = false;
};

// One weapon or bullet kind. SpecialAttribute is a bit set: 16 hits more than once, 8 passes inside
// walls, 4 passes entities, 2 passes walls, 1 is pooled.
// One weapon or bullet kind: its table record (Attributes attribute strings; Ballistic the flight kind)
// with its special flags decoded on first use.
struct WeaponStat : ConfigWeaponStatRecord {
  // The bullet's physics layer group (LayerManager.BulletLayer): eAll 0, eOnlyOut 1, eNone 2.
  static constexpr int32_t eAll = 0;
  static constexpr int32_t eOnlyOut = 1;
  static constexpr int32_t eNone = 2;

  // Decodes SpecialAttribute once.
  void InitSpecial() const;
  bool bCache() const { return InitSpecial(), bCachep; }
  bool bThroughWall() const { return InitSpecial(), bThroughWallp; }
  bool bThroughInsideWall() const { return InitSpecial(), bThroughInsideWallp; }
  bool bMoreHit() const { return InitSpecial(), bMoreHitp; }
  // A pooled bullet passes entities too.
  bool bThroughEntity() const { return InitSpecial(), bThroughEntityp || bCachep; }
  // The physics layer of the bullet: LayerManager.GetBullet of eNone when it passes walls, else eOnlyOut
  // when it passes inside walls, else eAll.
  int32_t GetLayer() const;

  // Decoded on first use; the only part of a row that changes after the build.
  mutable bool bInitSpecial = false;
  mutable bool bCachep = false, bThroughWallp = false, bThroughEntityp = false, bThroughInsideWallp = false, bMoreHitp = false;
  mutable int32_t mLayer = eAll;
};

class WeaponStatModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigWeaponStat& table);
  const WeaponStat* GetBeanById(int32_t id) const { return FindBean(mList, &WeaponStat::WeaponID, id); }
  const BeanList<WeaponStat>& GetAllBeans() const { return mList; }

 private:
  BeanList<WeaponStat> mList;
  bool _init = false;
};
