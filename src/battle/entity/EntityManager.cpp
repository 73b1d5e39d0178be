/*
 * Files entities by kind in lists of weak handles, tears them down and picks targets from those
 * lists. Registering an entity first lets Compact drop the empty handles, while RemoveFrom only
 * empties entries. Target queries either hand a filter to Nearest or collect candidates in member
 * vectors; a vector returned by reference is refilled by the next call of the same query, so use
 * or copy it before then. Which list holds an entity's opponents is decided in GetTargetList by
 * comparing its team with _Self, so SetSelf belongs before those queries.
 */
#include "src/battle/entity/EntityManager.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/ArrayExtensions.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

namespace {
// The cast has no runtime check and holds because the lists are filled from EntityBase pointers.
// An emptied handle gives null, which callers have to expect.
EntityBase* Ent(const engine::Ref<engine::Behaviour>& r) { return static_cast<EntityBase*>(r.get()); }

// Squared, so ranges are compared as range * range without a root. Height counts too, since the
// whole vector is measured.
float SqrDistance(const EntityBase* a, engine::Vector3 p) { return (a->position() - p).sqrMagnitude(); }

// The nearest of list passing keep; the first in list order wins a tie.
template <typename Keep>
EntityBase* Nearest(const EntityManager::List& list, engine::Vector3 from, Keep keep) {
  EntityBase* best = nullptr;
  float bestDis = 2147483648.0f;
  for (const auto& ref : list) {
    EntityBase* e = Ent(ref);
    if (e == nullptr || !keep(e)) continue;
    const float d = SqrDistance(e, from);
    // The null test accepts the first match however far away it is, so the start value of bestDis
    // limits nothing.
    if (best == nullptr || d < bestDis) {
      best = e;
      bestDis = d;
    }
  }
  return best;
}

// Goes through the whole list instead of stopping at the first match, so an entity registered
// twice loses both entries.
void RemoveFrom(EntityManager::List& list, const EntityBase* e) {
  for (auto& ref : list) {
    if (Ent(ref) == e) ref = nullptr;
  }
}

// A null e matches an emptied entry. RemoveTower and RemoveBaby may get past this test with null,
// and then RemoveFrom and TearDown change nothing.
bool Contains(const EntityManager::List& list, const EntityBase* e) {
  return std::any_of(list.begin(), list.end(), [e](const auto& ref) { return Ent(ref) == e; });
}
}  // namespace

// An entity whose object is inactive, itself or through a parent, counts as not alive, so the
// queries built on this skip it.
bool EntityManager::IsAlive(const EntityBase* e) {
  return e != nullptr && e->gameObject() != nullptr && e->gameObject()->activeInHierarchy() && !e->GetIsDead();
}

void EntityManager::TearDown(EntityBase* e) {
  if (e != nullptr) e->DeInit();
}

// Erasing shifts the entries behind it, and the append that follows may reallocate. Nothing may
// therefore be registered while a list is being walked by reference.
void EntityManager::Compact() {
  for (List* list : {&m_HeroList, &m_EntityList, &m_TowerList, &m_BabyList, &m_PartBodyList}) {
    std::erase_if(*list, [](const auto& ref) { return !ref; });
  }
}

// Only SetSelf sets it, with a hero: asked by every bullet on every frame, it needs no cast by type.
EntityHero* EntityManager::Self() const { return static_cast<EntityHero*>(Ent(_Self)); }

void EntityManager::SetSelf(EntityHero* hero) {
  _Self = hero;
  AddHero(hero);
}

void EntityManager::AddHero(EntityBase* entity) {
  Compact();
  m_HeroList.emplace_back(entity);
}

// Null and an already listed entity are ignored, so adding twice leaves one entry.
void EntityManager::Add(EntityBase* entity) {
  Compact();
  if (entity != nullptr && !Contains(m_EntityList, entity)) m_EntityList.emplace_back(entity);
}

// Only runs the teardown and leaves the list alone; RemoveLogic is the call that empties the
// entry. An entity that is neither listed in m_EntityList nor the hero is ignored.
void EntityManager::Remove(EntityBase* entity) {
  if (entity == nullptr) return;
  if (Contains(m_EntityList, entity)) {
    TearDown(entity);
  } else if (entity == Ent(_Self)) {
    TearDown(entity);
  }
}

void EntityManager::RemoveLogic(EntityBase* entity) { RemoveFrom(m_EntityList, entity); }

void EntityManager::AddTower(EntityBase* tower) {
  if (tower == nullptr) return;
  if (Contains(m_TowerList, tower)) {
    SdkManager::Bugly_Report("EntityManager.cs", "AddTower is already contains " + tower->gameObject()->name());
    return;
  }
  Compact();
  m_TowerList.emplace_back(tower);
}

void EntityManager::RemoveTower(EntityBase* tower) {
  if (!Contains(m_TowerList, tower)) return;
  // Emptied before the teardown, so a RemoveTower for the same tower from inside it finds no entry
  // and returns.
  RemoveFrom(m_TowerList, tower);
  TearDown(tower);
}

void EntityManager::SetBaby(EntityBase* baby) {
  Compact();
  m_BabyList.emplace_back(baby);
}

void EntityManager::RemoveBaby(EntityBase* baby) {
  if (!Contains(m_BabyList, baby)) return;
  // Unlike a tower, the baby is still registered while its teardown runs.
  TearDown(baby);
  RemoveFrom(m_BabyList, baby);
}

void EntityManager::SetPartBody(EntityBase* body) {
  Compact();
  m_PartBodyList.emplace_back(body);
}

// There is no membership test: a body that was never registered is torn down too.
void EntityManager::RemovePartBody(EntityBase* body, bool /*gotonextroom*/) {
  if (body == nullptr) return;
  TearDown(body);
  RemoveFrom(m_PartBodyList, body);
}

// The first call for an id creates the group with count 1. Later calls only raise the count, and
// charid and entitytype stay those of the first member.
void EntityManager::AddDivide(const std::string& divideid, const DivideTransfer& transfer) {
  auto it = mDivideList.find(divideid);
  if (it != mDivideList.end()) {
    ++it->second.count;
    return;
  }
  mDivideList[divideid] = DivideData{divideid, transfer.charid, transfer.entitytype, 1};
}

// A group that reaches 0 stays in the map, so that GetDivideDead can still report its entitytype.
void EntityManager::RemoveDivide(const std::string& divideid) {
  auto it = mDivideList.find(divideid);
  if (it != mDivideList.end()) --it->second.count;
}

// True means no member is left. A finished group is erased as it is reported, so its type is
// handed out once: after two adds and two removes the first call gives true with the type, the
// next true with 0, as for an unknown id.
bool EntityManager::GetDivideDead(const std::string& divideid, int32_t& entitytype) {
  entitytype = 0;
  auto it = mDivideList.find(divideid);
  if (it == mDivideList.end()) return true;
  if (it->second.count != 0) return false;
  entitytype = it->second.entitytype;
  mDivideList.erase(it);
  return true;
}

void EntityManager::MonstersClear() {
  // Teardown takes each entity off the list; walk a copy from last to first.
  const List entities = m_EntityList;
  // A teardown may empty handles further down the copy; Ent then gives null and TearDown skips it.
  for (size_t i = entities.size(); i-- > 0;) TearDown(Ent(entities[i]));
  const List towers = m_TowerList;
  for (size_t i = towers.size(); i-- > 0;) RemoveTower(Ent(towers[i]));
  m_EntityList.clear();
  m_TowerList.clear();
}

// Monsters and towers go first, while Self() still gives the hero to their teardown. The hero
// follows and its object is destroyed here; babies and part bodies come last, each list walked as
// a copy because a teardown may change it.
void EntityManager::DeInit() {
  MonstersClear();
  if (EntityBase* hero = Ent(_Self)) {
    TearDown(hero);
    engine::Object::Destroy(hero->gameObject());
  }
  m_HeroList.clear();
  mCanHitList.clear();
  mRangeList.clear();
  Sector_list.clear();
  round_list.clear();
  rounds_list.clear();
  mObj2EntityList.clear();
  for (List* list : {&m_BabyList, &m_PartBodyList}) {
    const List copy = *list;
    for (size_t i = copy.size(); i-- > 0;) TearDown(Ent(copy[i]));
    list->clear();
  }
}

// Counts every entry whose object still exists, dead or inactive ones included;
// GetActiveEntityCount leaves those out.
int32_t EntityManager::GetEntityCount() const {
  return static_cast<int32_t>(std::count_if(m_EntityList.begin(), m_EntityList.end(), [](const auto& r) { return !!r; }));
}

int32_t EntityManager::GetActiveEntityCount() const {
  return static_cast<int32_t>(
      std::count_if(m_EntityList.begin(), m_EntityList.end(), [](const auto& r) { return IsAlive(Ent(r)); }));
}

EntityBase* EntityManager::GetEntityBase(const engine::GameObject* object) const {
  for (const auto& ref : m_EntityList) {
    if (ref && ref->gameObject() == object) return Ent(ref);
  }
  return nullptr;
}

EntityBase* EntityManager::GetEntityByChild(engine::GameObject* object) {
  if (object == nullptr) return nullptr;
  auto it = mObj2EntityList.find(object);
  // The weak handle in the entry tells whether the object stored under this address still lives. A
  // stored miss returns null without a new search, so the component has to be on the object before
  // the first lookup.
  if (it != mObj2EntityList.end() && it->second.object) return Ent(it->second.entity);
  EntityBase* found = object->GetComponent<EntityBase>();
  mObj2EntityList[object] = ChildEntry{engine::Ref<engine::GameObject>(object), engine::Ref<engine::Behaviour>(found)};
  return found;
}

bool EntityManager::IsSelfObject(const engine::GameObject* object) const {
  return _Self && _Self->gameObject() == object;
}

const EntityManager::List& EntityManager::GetTargetList(const EntityBase* entity, bool issameteam) const {
  const bool heroTeam = BattleLogic::IsSameTeam(entity, Ent(_Self));
  // For one of the hero's team asking for opponents this is true != false, giving m_EntityList.
  // For a monster it is false != false, giving m_HeroList, and asking for its own side flips that
  // to m_EntityList.
  return heroTeam != issameteam ? m_EntityList : m_HeroList;
}

// Nearness is measured from the hero, not from exclude. With a null exclude nobody is left out.
EntityBase* EntityManager::FindTargetExclude(EntityBase* exclude) {
  EntityBase* hero = Ent(_Self);
  if (hero == nullptr) return nullptr;
  return Nearest(m_EntityList, hero->position(), [&](EntityBase* e) {
    return IsAlive(e) && e != exclude && e->GetIsInCamera() && !BattleLogic::IsSameTeam(e, hero) &&
           e->GetColliderEnable() && BattleLogic::GetCanHit(hero, e);
  });
}

// One pass keeps two winners: the nearest that passes GetCanHit, and the nearest of all as a
// fallback. With squared distances 4 (cannot be hit) and 9 (can be hit) the second is returned; if
// neither can be hit, the first.
EntityBase* EntityManager::FindTargetInCamera() {
  EntityBase* hero = Ent(_Self);
  if (hero == nullptr) return nullptr;
  const engine::Vector3 from = hero->position();
  EntityBase* withLine = nullptr;
  EntityBase* any = nullptr;
  float withLineDis = 2147483648.0f, anyDis = 2147483648.0f;
  for (const auto& ref : m_EntityList) {
    EntityBase* e = Ent(ref);
    if (!IsAlive(e) || !e->GetIsInCamera() || BattleLogic::IsSameTeam(e, hero) || !e->GetColliderEnable() ||
        !e->GetMeshShow() || e->position().y < Ground_Bottom_Y) {
      continue;
    }
    const float d = SqrDistance(e, from);
    if (any == nullptr || d < anyDis) {
      any = e;
      anyDis = d;
    }
    // The distance is compared first, so GetCanHit runs only for an entity that would become the
    // new best.
    if ((withLine == nullptr || d < withLineDis) && BattleLogic::GetCanHit(hero, e)) {
      withLine = e;
      withLineDis = d;
    }
  }
  return withLine != nullptr ? withLine : any;
}

EntityBase* EntityManager::FindCanAttackRandom(EntityBase* entity) {
  findcanattacklist.clear();
  for (const auto& ref : Opposing(entity)) {
    EntityBase* e = Ent(ref);
    if (IsAlive(e) && e->GetIsInCamera() && e->GetColliderEnable() && e->GetMeshShow()) findcanattacklist.push_back(e);
  }
  if (findcanattacklist.empty()) return nullptr;
  // The index requires Random to leave out its upper bound. The early return above keeps the range
  // from being empty.
  return findcanattacklist[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(findcanattacklist.size())))];
}

EntityBase* EntityManager::FindArrowEject(EntityBase* entity) {
  if (entity == nullptr) return nullptr;
  mRangeList.clear();
  mCanHitList.clear();
  const float range2 = ArrowEjectDistance * ArrowEjectDistance;
  for (const auto& ref : m_EntityList) {
    EntityBase* e = Ent(ref);
    if (e == nullptr || e == entity || !IsAlive(e) || e->GetEntityType() != entity->GetEntityType()) continue;
    if (SqrDistance(e, entity->position()) >= range2 || !e->GetIsInCamera()) continue;
    mRangeList.push_back(e);
    if (BattleLogic::GetCanHit(entity, e)) mCanHitList.push_back(e);
  }
  const std::vector<EntityBase*>& pick = !mCanHitList.empty() ? mCanHitList : mRangeList;
  if (pick.empty()) return nullptr;
  return pick[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(pick.size())))];
}

EntityBase* EntityManager::GetNearTarget(EntityBase* entity) {
  if (entity == nullptr) return nullptr;
  return Nearest(Opposing(entity), entity->position(),
                 [&](EntityBase* e) { return IsAlive(e) && e != entity && e->position().y >= 0.0f && e->GetMeshShow(); });
}

EntityBase* EntityManager::GetNearEntity(EntityBase* entity, float range, bool sameteam) {
  if (entity == nullptr) return nullptr;
  const float range2 = range * range;
  return Nearest(GetTargetList(entity, sameteam), entity->position(), [&](EntityBase* e) {
    return IsAlive(e) && e != entity && SqrDistance(e, entity->position()) < range2;
  });
}

EntityBase* EntityManager::GetNearEntity(EntityBase* owner, engine::Vector3 position, bool sameteam) {
  return Nearest(GetTargetList(owner, sameteam), position, [](EntityBase* e) { return IsAlive(e); });
}

// Starts at a random index and walks the list once around: with 5 entries and start 3 the order is
// 3, 4, 0, 1, 2. The first match wins, so matches are not equally likely: if only 0 and 1 match,
// four of the five starts lead to 0.
EntityBase* EntityManager::GetRandomEntity(EntityBase* entity, float range, bool sameteam) {
  if (entity == nullptr) return nullptr;
  const List& list = GetTargetList(entity, sameteam);
  const auto n = static_cast<int32_t>(list.size());
  if (n == 0) return nullptr;
  const int32_t start = GameLogic::Random(0, n);
  const float range2 = range * range;
  for (int32_t k = 0; k < n; ++k) {
    EntityBase* e = Ent(list[static_cast<size_t>((start + k) % n)]);
    if (IsAlive(e) && e != entity && SqrDistance(e, entity->position()) < range2) return e;
  }
  return nullptr;
}

// Emptied handles are dropped but IsAlive is not asked, so dead or inactive entities can be
// returned. If count covers the whole list, it comes back unshuffled in registry order; a negative
// count gives an empty list.
const std::vector<EntityBase*>& EntityManager::GetMultiTarget(EntityBase* entity, int32_t count) {
  multi_list.clear();
  for (const auto& ref : Opposing(entity)) {
    if (ref) multi_list.push_back(Ent(ref));
  }
  // The shuffle works on the copy: handing out or reordering the registry's own list would break walks.
  if (count < static_cast<int32_t>(multi_list.size())) {
    WuxHelper::Shuffle(multi_list);
    multi_list.resize(static_cast<size_t>(std::max(count, 0)));
  }
  return multi_list;
}

// Returned by value, so the result survives the next call. Both teams count, as long as the entity
// is in m_EntityList.
std::vector<EntityBase*> EntityManager::GetRoundEntities(EntityBase* entity, float range, bool haveself) {
  rounds_list.clear();
  if (entity == nullptr) return rounds_list;
  const float range2 = range * range;
  for (const auto& ref : m_EntityList) {
    EntityBase* e = Ent(ref);
    if (!IsAlive(e) || (e == entity && !haveself)) continue;
    if (SqrDistance(e, entity->position()) < range2) rounds_list.push_back(e);
  }
  return rounds_list;
}

// Walks m_EntityList for either value of sameteam, so an entity held only in m_HeroList is not
// found here.
const std::vector<EntityBase*>& EntityManager::GetRoundSelfEntities(EntityBase* entity, float range, bool sameteam) {
  round_list.clear();
  if (entity == nullptr) return round_list;
  const float range2 = range * range;
  for (const auto& ref : m_EntityList) {
    EntityBase* e = Ent(ref);
    if (!IsAlive(e) || e == entity || BattleLogic::IsSameTeam(e, entity) != sameteam) continue;
    if (SqrDistance(e, entity->position()) < range2) round_list.push_back(e);
  }
  return round_list;
}

// The difference is also tried one full turn up and down. Heading 350 against middle 10 with
// offset 30 gives 340, which fails, but 340 - 360 = -20 lies within 30. The edge itself counts as
// inside.
bool EntityManager::InSector(float heading, float middleangle, float offsetangle) {
  const float a = heading - middleangle;
  return offsetangle >= std::fabs(a) || offsetangle >= std::fabs(a + 360.0f) || offsetangle >= std::fabs(a - 360.0f);
}

const std::vector<EntityBase*>& EntityManager::GetSectorEntities(EntityBase* entity, float range, float middleangle,
                                                                  float offsetangle, bool sameteam) {
  Sector_list.clear();
  if (entity == nullptr) return Sector_list;
  const float range2 = range * range;
  const engine::Vector3 from = entity->position();
  for (const auto& ref : GetTargetList(entity, sameteam)) {
    EntityBase* e = Ent(ref);
    if (!IsAlive(e) || e == entity || SqrDistance(e, from) >= range2) continue;
    const engine::Vector3 d = e->position() - from;
    // offsetangle is the half width: middle 90 with offset 45 takes headings from 45 to 135. The
    // heading comes from x and z alone, while the range test above includes height.
    if (InSector(Utils::getAngle(d.x, d.z), middleangle, offsetangle)) Sector_list.push_back(e);
  }
  return Sector_list;
}
