// The combat helpers of BattleLogic that the battle's entities, bullets, skills and AI share: teams, the
// line of fire, the shot serial, experience orbs, the maximum HP of an id and the floating numbers'
// curves.
#include "src/battle/entity/BattleLogic.h"

#include <array>
#include <cstring>
#include <map>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleDropData.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/LineOfFireScope.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Utils.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {
constexpr int32_t kCurvePosition = 100013;
constexpr int32_t kCurveScale = 100014;
constexpr int32_t kCurveAlpha = 100015;
constexpr int32_t kCurveCrit = 100016;
constexpr int32_t kCurveHeadShot = 100017;

int32_t Bit(int32_t layer) { return layer >= 0 ? (1 << layer) : 0; }

// The lines cast inside the open scopes. A change of the scene's shape (an object made, destroyed or
// switched, a component added) forgets them too.
struct CastLine {
  engine::Vector3 from;
  engine::Vector3 dir;
  bool blocked = false;
};
// Everything the start and way of one entity's line of fire to another are worked out from: the two
// entities and their places, the model's parent's world place (by its stamp), the model's own place and
// scale, and the transforms from the muzzle up to the model with their local values. The model's turn
// is not in it: the line is always cast with the model turned toward the other.
struct LineKey {
  static constexpr size_t kLevels = 4;  // muzzles deeper below the model are not remembered
  unsigned char bytes[3 * sizeof(void*) + 2 * sizeof(uint64_t) + 4 * sizeof(engine::Vector3) +
                      kLevels * (sizeof(void*) + 2 * sizeof(engine::Vector3) + sizeof(engine::Quaternion))];
  size_t size = 0;
  template <typename T>
  void Add(const T& value) {
    std::memcpy(bytes + size, &value, sizeof value);
    size += sizeof value;
  }
  bool operator==(const LineKey& other) const { return size == other.size && std::memcmp(bytes, other.bytes, size) == 0; }
};
struct KnownLine {
  LineKey key;
  bool blocked = false;
};
struct CastLines {
  int32_t depth = 0;
  uint64_t shape = 0;
  std::vector<CastLine> lines;
  std::vector<KnownLine> known;  // the answers of the whole check, by what they were worked out from
};

// False when the muzzle is not a near descendant of the model (then nothing is remembered).
bool MakeLineKey(const EntityBase* me, const EntityBase* other, const engine::Transform* model,
                 const engine::Transform* muzzle, LineKey& key) {
  key.size = 0;
  key.Add(me);
  key.Add(other);
  key.Add(muzzle);
  const engine::Transform* parent = model->parent();
  uint64_t stamp = 0;
  if (parent != nullptr) {
    parent->position();  // brings its world values up to date, as placing the muzzle would
    stamp = parent->worldStamp();
  }
  key.Add(parent);
  key.Add(stamp);
  key.Add(me->position());
  key.Add(other->position());
  key.Add(model->localPosition());
  key.Add(model->localScale());
  size_t levels = 0;
  for (const engine::Transform* t = muzzle; t != nullptr && t != model; t = t->parent()) {
    if (++levels > LineKey::kLevels) return false;
    key.Add(t);
    key.Add(t->localPosition());
    key.Add(t->localRotation());
    key.Add(t->localScale());
    if (t->parent() == nullptr) return false;
  }
  return true;
}
CastLines& Cast() {
  static CastLines cast;
  return cast;
}
bool SameBits(const engine::Vector3& a, const engine::Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

LineOfFireScope::LineOfFireScope() { ++Cast().depth; }

LineOfFireScope::~LineOfFireScope() {
  if (--Cast().depth == 0) {
    Cast().lines.clear();
    Cast().known.clear();
  }
}

int32_t BattleLogic::GetTeam(const EntityBase* entity) {
  if (entity == nullptr) return 0;
  if (entity->GetEntityType() == ToId(EntityType::Hero)) return 1;
  const EntityBase* parent = entity->GetParentEntity();
  return parent != nullptr && parent->GetEntityType() == ToId(EntityType::Hero) ? 1 : 2;
}

bool BattleLogic::IsSameTeam(const EntityBase* me, const EntityBase* other) { return GetTeam(me) == GetTeam(other); }

int32_t BattleLogic::GetBulletID() { return BulletID++; }

std::vector<BattleDropData> BattleLogic::GetExpList(int32_t exp) {
  std::vector<BattleDropData> list;
  if (exp <= 0) return list;
  for (int32_t i = 0; i < exp / 10; ++i) list.push_back({FoodType::eExp, static_cast<int32_t>(FoodOneType::eExp02), 0});
  for (int32_t i = 0; i < exp % 10; ++i) list.push_back({FoodType::eExp, static_cast<int32_t>(FoodOneType::eExp01), 0});
  return list;
}

int64_t BattleLogic::GetMaxHP(int32_t entityid) {
  EntityAttributeBase attribute(entityid);
  return attribute.HPValue.ValueLong();
}

const engine::AnimationCurve* BattleLogic::GetHPChangerAnimation(HitType type, int32_t curve) {
  static std::map<HitType, std::array<const engine::AnimationCurve*, 3>> mAnimationList;
  auto it = mAnimationList.find(type);
  if (it == mAnimationList.end()) {
    const int32_t position = type == HitType::HeadShot ? kCurveHeadShot : type == HitType::Crit ? kCurveCrit : kCurvePosition;
    const CurveModel& model = LocalModelManager::Instance().CurveModel();
    it = mAnimationList.emplace(type, std::array<const engine::AnimationCurve*, 3>{
                                          model.GetCurve(position), model.GetCurve(kCurveScale), model.GetCurve(kCurveAlpha)})
             .first;
  }
  return curve >= 0 && curve < 3 ? it->second[static_cast<size_t>(curve)] : nullptr;
}

bool BattleLogic::GetCanHit(EntityBase* me, EntityBase* other) {
  if (me == nullptr || !me->child || other == nullptr || !other->GetMeshShow() || other->position().y < -1.0f) {
    return false;
  }
  engine::Transform* model = me->child->transform();
  const engine::Vector3 saved = model->localEulerAngles();
  engine::Transform* muzzle = me->m_Body != nullptr && me->m_Body->LeftBullet ? me->m_Body->LeftBullet.get() : nullptr;
  CastLines& cast = Cast();
  // Inside a scope the same question asked again from the same places has the same answer: the model
  // is then only set back to the turn it had, as the full check leaves it.
  LineKey key;
  bool keyed = false;
  if (cast.depth > 0) {
    if (cast.shape != engine::Scene::shapeVersion()) {
      cast.lines.clear();
      cast.known.clear();
      cast.shape = engine::Scene::shapeVersion();
    }
    keyed = MakeLineKey(me, other, model, muzzle, key);
    if (keyed) {
      for (const KnownLine& line : cast.known) {
        if (!(line.key == key)) continue;
        model->SetLocalEulerAngles(saved);
        other->SetCanHit(!line.blocked);
        return !line.blocked;
      }
    }
  }
  const engine::Vector3 toOther = other->position() - me->position();
  model->SetLocalEulerAngles(engine::Vector3(0.0f, Utils::getAngle(toOther.x, toOther.z), 0.0f));
  engine::Vector3 from = muzzle != nullptr ? muzzle->position() : me->position();
  engine::Vector3 dir = other->position() - from;
  dir.y = 0.0f;
  from.y = 0.0f;
  const int32_t mask = Bit(LayerManager::Bullet2Map) | Bit(LayerManager::MapOutWall);
  const CastLine* known = nullptr;
  if (cast.depth > 0) {
    for (const CastLine& line : cast.lines)
      if (SameBits(line.from, from) && SameBits(line.dir, dir)) known = &line;
  }
  bool blocked = false;
  if (known != nullptr) {
    blocked = known->blocked;
  } else {
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, dir, dir.magnitude(), mask)) {
      const int32_t layer = hit.collider->gameObject()->layer();
      if (layer == LayerManager::Bullet2Map || layer == LayerManager::MapOutWall) blocked = true;
    }
    if (cast.depth > 0) cast.lines.push_back(CastLine{from, dir, blocked});
  }
  if (keyed) cast.known.push_back(KnownLine{key, blocked});
  model->SetLocalEulerAngles(saved);
  other->SetCanHit(!blocked);
  return !blocked;
}

bool BattleLogic::CheckLine(EntityBase* self, EntityBase* other) {
  if (self == nullptr || other == nullptr) return false;
  const engine::Vector3 diff = other->position() - self->position();
  const float d = diff.magnitude();
  const engine::Vector3 dir = d <= 1e-5f ? engine::Vector3() : diff / d;
  const int32_t mask = Bit(LayerManager::Stone) | Bit(LayerManager::Waters);
  for (const engine::RaycastHit& hit : engine::Physics::SphereCastAll(self->position() + dir * 0.01f, self->GetCollidersSize(),
                                                                       dir, d - 0.5f - 0.01f, mask)) {
    const int32_t layer = hit.collider->gameObject()->layer();
    if (layer == LayerManager::Stone || layer == LayerManager::Waters) return true;
  }
  return false;
}

EntityBase* BattleLogic::FindTarget(EntityBase* self) {
  EntityManager* registry = Registry();
  return registry != nullptr ? registry->GetNearTarget(self) : nullptr;
}

std::vector<EntityBase*> BattleLogic::FindMultiTarget(EntityBase* self, int32_t count) {
  EntityManager* registry = Registry();
  return registry != nullptr ? registry->GetMultiTarget(self, count) : std::vector<EntityBase*>();
}
