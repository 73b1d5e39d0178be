// The running battle's registry of entities: the hero and its team, the opposing entities, towers, pets,
// part bodies and the groups of monsters that split; and every question of whom an entity can hit, who
// is near it or who stands in a sector before it. Made on first use by ReleaseManager::Entity, ended by
// DeInit when the battle is released.
// Lists hold weak handles: an entry whose entity was destroyed stays until removed and every query skips
// it. A removal while someone walks a list handed out (GetEntities) only empties the entry; lists are
// compacted at the next registration. No query reorders a registry list.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class EntityBase;
class EntityHero;

class EntityManager {
 public:
  struct DivideTransfer {
    std::string divedeid;
    int32_t charid = 0;
    int32_t entitytype = 0;
  };
  struct DivideData {
    std::string DivideID;
    int32_t charid = 0;
    int32_t entitytype = 0;
    int32_t count = 0;
  };
  // Weak handles of entities (EntityBase is a behaviour; the entries are cast back on reading).
  using List = std::vector<engine::Ref<engine::Behaviour>>;

  static constexpr float Ground_Bottom_Y = -1.0f;
  static constexpr float ArrowEjectDistance = 7.5f;

  // --- Registration ---
  EntityHero* Self() const;
  EntityHero* GetSelf() const { return Self(); }
  void SetSelf(EntityHero* hero);
  void AddHero(EntityBase* entity);
  void Add(EntityBase* entity);
  void Remove(EntityBase* entity);
  void RemoveLogic(EntityBase* entity);
  void AddTower(EntityBase* tower);
  void RemoveTower(EntityBase* tower);
  void SetBaby(EntityBase* baby);
  void RemoveBaby(EntityBase* baby);
  void SetPartBody(EntityBase* body);
  void RemovePartBody(EntityBase* body, bool gotonextroom);
  void AddDivide(const std::string& divideid, const DivideTransfer& transfer);
  void RemoveDivide(const std::string& divideid);
  bool GetDivideDead(const std::string& divideid, int32_t& entitytype);
  void MonstersClear();
  void DeInit();

  // --- Reads ---
  const List& GetEntities() const { return m_EntityList; }
  int32_t GetEntityCount() const;
  int32_t GetActiveEntityCount() const;
  EntityBase* GetEntityBase(const engine::GameObject* object) const;
  // The entity component on that object, looked up once per object (a miss too); an object destroyed
  // and replaced at the same address is looked up afresh.
  EntityBase* GetEntityByChild(engine::GameObject* object);
  bool IsSelfObject(const engine::GameObject* object) const;
  // Opposing (issameteam false) or own side of entity.
  const List& GetTargetList(const EntityBase* entity, bool issameteam) const;

  // --- Target queries ---
  EntityBase* FindTargetExclude(EntityBase* exclude);
  EntityBase* FindTargetInCamera();
  EntityBase* FindCanAttackRandom(EntityBase* entity);
  EntityBase* FindArrowEject(EntityBase* entity);
  EntityBase* GetNearTarget(EntityBase* entity);
  EntityBase* GetNearEntity(EntityBase* entity, float range, bool sameteam);
  // The nearest to a bullet's position among its owner's targets (the owner is not excluded).
  EntityBase* GetNearEntity(EntityBase* owner, engine::Vector3 position, bool sameteam);
  EntityBase* GetRandomEntity(EntityBase* entity, float range, bool sameteam);
  // count of the opposing entities in random order, in a reused list; the registry's order is kept.
  const std::vector<EntityBase*>& GetMultiTarget(EntityBase* entity, int32_t count);
  // A new list.
  std::vector<EntityBase*> GetRoundEntities(EntityBase* entity, float range, bool haveself);
  const std::vector<EntityBase*>& GetRoundSelfEntities(EntityBase* entity, float range, bool sameteam);
  const std::vector<EntityBase*>& GetSectorEntities(EntityBase* entity, float range, float middleangle,
                                                    float offsetangle, bool sameteam);
  // Whether heading a (degrees) minus middleangle lies within offsetangle, across the wrap at 360.
  static bool InSector(float heading, float middleangle, float offsetangle);

  static bool IsAlive(const EntityBase* e);

 private:
  void Compact();
  static void TearDown(EntityBase* e);
  const List& Opposing(const EntityBase* entity) const { return GetTargetList(entity, false); }

  engine::Ref<engine::Behaviour> _Self;
  List m_HeroList;
  List m_EntityList;
  struct ChildEntry {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Behaviour> entity;
  };
  std::map<const engine::GameObject*, ChildEntry> mObj2EntityList;
  List m_TowerList;
  List m_BabyList;
  std::map<std::string, DivideData> mDivideList;
  List m_PartBodyList;
  std::vector<EntityBase*> findcanattacklist, mCanHitList, mRangeList, round_list, rounds_list, Sector_list;
  std::vector<EntityBase*> multi_list;
};
