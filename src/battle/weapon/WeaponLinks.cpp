/*
 * Builds the default table of calls and hands out the one copy the program shares. Each row is a
 * small function that works from the entity's own transform, flags and data, or gives a neutral
 * answer. The searches go back through the shared table for the entity list, the team and the
 * death check, so replacing one of those rows also changes what the default searches find. The
 * table is built at the first request and can be put back to its defaults in place.
 */
#include "src/battle/entity/EntityHero.h"
#include "src/battle/weapon/WeaponLinks.h"

#include <cmath>
#include <limits>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"

namespace {

// A pet's CharacterStat TypeID: it fights on the hero's side.
constexpr int32_t kPetType = 31;
// How far a bounce looks for the next enemy, units.
constexpr float kArrowEjectRange = 7.5f;
// WeaponHandUpdate gives this name to the model it creates, and both hand rows find the model
// again by it. A hand under another name would be neither returned nor replaced.
constexpr const char* kHandName = "WeaponHand";

// The null checks come first because the later tests go through the pointers. An object waiting to
// be destroyed still exists, so it is ruled out separately.
bool Living(const EntityBase* e) {
  return e != nullptr && e->gameObject() != nullptr && e->gameObject()->activeInHierarchy() &&
         !e->gameObject()->destroyPending() && !WeaponLinks::Get().GetIsDead(e);
}

// Height is left out: offsets of 3 in x and 4 in z give 5 whatever the two y values are.
float GroundDistance(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

WeaponLinks Defaults() {
  WeaponLinks l;
  l.IsSelf = [](const EntityBase* e) { return e != nullptr && e->IsSelf(); };
  l.GetTeam = [](const EntityBase* e) -> int32_t {
    if (e == nullptr) return 0;
    // The conditional applies to the whole "or": self or pet gives 1, anything else 2. It asks the
    // entity directly, so replacing the IsSelf row leaves this answer unchanged.
    return e->IsSelf() || e->GetEntityType() == kPetType ? 1 : 2;
  };
  l.GetIsDead = [](const EntityBase* e) { return e == nullptr || e->GetIsDead(); };
  l.IsInvincible = [](EntityBase* e, BulletBase*) { return e->m_EntityData != nullptr && e->m_EntityData->GetInvincible(); };
  l.GetFacing = [](const EntityBase* e) { return e->transform()->eulerAngles().y; };
  l.GetShotNumbers = [](const EntityBase*) { return ShotNumbers{}; };
  // The default is an empty pointer, not an empty list, so test it before use.
  l.DebuffList = [](EntityBase*) { return std::shared_ptr<std::vector<int32_t>>(); };
  l.GetLastBullet = [](EntityBase*) -> BulletBase* { return nullptr; };
  l.SetLastBullet = [](EntityBase*, BulletBase*) {};
  l.GetBulletCreateNode = [](EntityBase* e, int32_t) { return e->transform(); };
  l.GetKetNode = [](EntityBase* e, int32_t index) -> engine::Transform* { return index == 0 ? nullptr : e->transform(); };
  l.GetBodyScale = [](const EntityBase*) { return 1.0f; };
  l.AddHatredTarget = [](EntityBase*, EntityBase*) {};
  l.GetBulletSpeedRatio = [](EntityBase*, BulletBase*) { return 1.0f; };
  l.SubscribeDizzy = [](EntityBase*, std::function<void(bool)>) { return 0; };
  l.UnsubscribeDizzy = [](EntityBase*, int32_t) {};
  l.HasAnimator = [](EntityBase*) { return false; };
  l.GetAttackClip = [](EntityBase*, const std::string&) { return std::string(); };
  l.SetAttackClip = [](EntityBase*, const std::string&, const std::string&) {};
  l.InitWeaponSpeed = [](EntityBase*, float) {};
  l.GetWeaponHand = [](EntityBase* e) -> engine::GameObject* {
    engine::Transform* hand = e->transform()->Find(kHandName);
    return hand != nullptr ? hand->gameObject() : nullptr;
  };
  l.WeaponHandUpdate = [](EntityBase* e, int32_t weaponid, int32_t) -> engine::GameObject* {
    // The old model goes before the new path is checked, so a weapon id without a model leaves the
    // hand empty and the row answers null.
    if (engine::Transform* old = e->transform()->Find(kHandName)) engine::Object::Destroy(old->gameObject());
    const std::string path = "Game/WeaponHand/WeaponHand" + std::to_string(weaponid);
    if (!engine::Resources::Exists(path)) return nullptr;
    engine::GameObject* hand = engine::Resources::Instantiate(path, e->transform());
    if (hand != nullptr) hand->SetName(kHandName);
    return hand;
  };
  l.SetPositionBy = [](EntityBase* e, engine::Vector3 step) { e->transform()->SetPosition(e->transform()->position() + step); };
  l.GetCallEndPos = [](EntityBase* e) { return e->transform()->position(); };

  l.GetEntityByChild = [](engine::GameObject* o) -> EntityBase* {
    return o != nullptr ? o->GetComponentInParent<EntityBase>(true) : nullptr;
  };
  l.Entities = [] { return engine::Object::FindObjectsOfType<EntityBase>(); };
  l.FindArrowEject = [](EntityBase* hit) -> EntityBase* {
    std::vector<EntityBase*> near;
    for (EntityBase* e : WeaponLinks::Get().Entities()) {
      // Candidates must share the type of the entity that was hit, which is narrower than being on
      // its team.
      if (e == hit || !Living(e) || e->GetEntityType() != hit->GetEntityType()) continue;
      if (GroundDistance(e->transform()->position(), hit->transform()->position()) < kArrowEjectRange) near.push_back(e);
    }
    if (near.empty()) return nullptr;
    // The list is not empty here. The size is passed as the upper bound, which relies on Random
    // leaving that bound out; a single candidate gives Random(0, 1) and index 0.
    return near[static_cast<size_t>(GameLogic::Random(0, static_cast<int32_t>(near.size())))];
  };
  l.GetSectorEntities = [](EntityBase* centre, float range, float middleangle, float offsetangle, bool sameteam) {
    std::vector<EntityBase*> out;
    const WeaponLinks& links = WeaponLinks::Get();
    const int32_t team = links.GetTeam(centre);
    const engine::Vector3 c = centre->transform()->position();
    for (EntityBase* e : links.Entities()) {
      // With sameteam true the centre's own side is kept, with false everyone else. The centre
      // itself is left out either way.
      if (e == centre || !Living(e) || (links.GetTeam(e) == team) != sameteam) continue;
      const engine::Vector3 p = e->transform()->position();
      if (GroundDistance(p, c) >= range) continue;
      const float bearing = Utils::getAngle(p.x - c.x, p.z - c.z);
      const float d = bearing - middleangle;
      // offsetangle is the half width of the sector, edges included. The two shifted tests handle
      // the jump at 360: for a middle of 350 and a bearing of 10, d is -340, and d + 360 = 20 lies
      // within an offset of 30.
      if (std::fabs(d) <= offsetangle || std::fabs(d + 360.0f) <= offsetangle || std::fabs(d - 360.0f) <= offsetangle)
        out.push_back(e);
    }
    return out;
  };
  l.FindTargetExclude = [](EntityBase* exclude) -> EntityBase* {
    const WeaponLinks& links = WeaponLinks::Get();
    EntityBase* hero = BattleLogic::Self();
    EntityBase* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (EntityBase* e : links.Entities()) {
      if (e == exclude || !Living(e) || links.GetTeam(e) == 1) continue;
      // Nearness is measured from the hero, not from the excluded entity. Without a hero each
      // distance is 0, and the strict comparison below keeps the first candidate.
      const float d = hero != nullptr ? GroundDistance(e->transform()->position(), hero->transform()->position()) : 0.0f;
      if (d < bestDistance) best = e, bestDistance = d;
    }
    return best;
  };

  l.ElementTrailPath = [](EElementType) { return std::string(); };
  l.ElementHeadPath = [](EElementType) { return std::string(); };
  l.PlayBulletCreate = [](int32_t, engine::Vector3) {};
  l.PlayBulletDead = [](int32_t, engine::Vector3) {};
  l.PlayBulletHitWall = [](int32_t, engine::Vector3) {};
  l.GetRoundEmpty = [](engine::Vector3, int32_t) { return std::vector<engine::Vector3>(); };
  l.Challenge_MonsterHideRange = [] { return -1.0f; };
  return l;
}

}  // namespace

WeaponLinks& WeaponLinks::Get() {
  // The rows call Get only when they run, not while Defaults builds them, so this initialisation
  // does not re-enter itself.
  static WeaponLinks links = Defaults();
  return links;
}

// The assignment keeps the table's address, so references from Get stay valid, but rows set by
// others are lost. Do not call it from inside a row, as that would replace the function being run.
void WeaponLinks::Reset() { Get() = Defaults(); }
