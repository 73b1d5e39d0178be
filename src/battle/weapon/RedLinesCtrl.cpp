/*
 * Lays aiming lines as chains of pooled segment objects, casting each segment to a wall so that
 * the next can start there on the rebound heading. Init borrows the objects and lays them once,
 * Update lays them again and DeInit gives them back. Position, heading and aim point pass from
 * segment to segment through members, so a path has to be laid in list order. The fan keeps one
 * path per offset and drives them together.
 */
#include "src/battle/weapon/RedLinesCtrl.h"

#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/MathQor.h"
#include "src/core/RayCastManager.h"
#include "src/core/Utils.h"

namespace {

constexpr const char* kSegment = "Game/Bullet/Bullet1007_RedLine";
constexpr int32_t kEffectMask = 2;  // the entity's anchors: EffectMask
constexpr int32_t kLeftBullet = 0;  // the fire point: LeftBullet

// Angle 0 points along +z and 90 along +x, matching the yaw given to the segment's rotation.
engine::Vector3 Ahead(float angle) { return {MathQor::Sin(angle), 0.0f, MathQor::Cos(angle)}; }

// Shows a segment `length` long ahead of its object, with its end piece when it is the path's last.
void SetLine(engine::GameObject* o, bool islast, float length) {
  if (auto* segment = o->GetComponent<BulletRedLineCtrl>()) segment->SetLine(islast, length);
}

}  // namespace

// --- One path ---

EntityBase* RedLineCtrl::Entity() const { return dynamic_cast<EntityBase*>(m_Entity.get()); }

void RedLineCtrl::Init(EntityBase* entity, bool throughwall, int32_t reboundCount, float offset) {
  DeInit();
  m_Entity = entity != nullptr ? static_cast<engine::Object*>(entity) : nullptr;
  bThroughWall = throughwall;
  // Counts rebounds, not segments: 0 or less gives one segment, 2 gives three.
  ReboundCount = reboundCount < 0 ? 0 : reboundCount;
  offsetangle = offset;
  CreateRedLine();
}

void RedLineCtrl::CreateRedLine() {
  EntityBase* e = Entity();
  while (e != nullptr && static_cast<int32_t>(RedLineList.size()) < ReboundCount + 1) {
    engine::GameObject* o = BattleLogic::EffectGet(kSegment);
    // A failed fetch leaves a shorter chain. The last segment is judged by the list's real size,
    // so the end piece still shows.
    if (o == nullptr) break;
    engine::Transform* t = o->transform();
    t->SetParent(GameNode::m_PoolParent(), true);
    // This placement is provisional: UpdateLinesLength sets position and rotation again before
    // CreateRedLine returns.
    engine::Transform* anchor = e->GetKetNode(kEffectMask);
    t->SetLocalPosition(anchor != nullptr ? anchor->position() : e->position());
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    const engine::Vector3 euler = anchor != nullptr ? anchor->eulerAngles() : e->transform()->eulerAngles();
    t->SetRotation(engine::Quaternion::Euler(euler.x, euler.y + offsetangle, euler.z));
    RedLineList.push_back(static_cast<engine::Object*>(o));
  }
  mSegments.assign(RedLineList.size(), Segment());
  UpdateLinesLength();
}

void RedLineCtrl::Update() {
  EntityBase* e = Entity();
  // The path's start is reset only when there is a target. Laying without one would carry on from
  // where the previous lay ended, so the segments are left as they are.
  if (e == nullptr || e->m_HatredTarget() == nullptr) return;
  UpdateLinesLength();
}

void RedLineCtrl::UpdateLinesLength() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  engine::Transform* fire = e->GetBulletCreateNode(kLeftBullet);
  const engine::Vector3 firePos = fire != nullptr ? fire->position() : e->position();
  if (EntityBase* target = e->m_HatredTarget()) {
    const engine::Vector3 d = target->position() - e->position();
    resultangle = Utils::getAngle(d.x, d.z) + offsetangle;
    resultpos = firePos;
    // The ray leaves from the fire point but aims at a point ahead of the entity's own position.
    nextpos = e->position() + Ahead(resultangle) * RayCastManager::MaxDistance;
    lastangle = resultangle;
  }
  for (size_t i = 0; i < RedLineList.size(); ++i) {
    auto* o = dynamic_cast<engine::GameObject*>(RedLineList[i].get());
    // A destroyed segment object is skipped without advancing the path, so the next one takes over
    // its stretch.
    if (o == nullptr) continue;
    engine::Transform* t = o->transform();
    t->SetPosition(engine::Vector3(resultpos.x, firePos.y, resultpos.z));
    t->SetRotation(engine::Quaternion::Euler(0.0f, resultangle, 0.0f));
    engine::Vector3 dir = nextpos - resultpos;
    dir.y = 0.0f;
    const float len = dir.magnitude();
    dir = len < 1e-5f ? engine::Vector3() : dir / len;
    // Defaults for a cast that finds nothing: full length, the segment's own start as end point,
    // and no wall to rebound from.
    float mindis = RayCastManager::MaxDistance;
    engine::Vector3 hit = t->position();
    const engine::Collider* wall = nullptr;
    // Through-wall shots stop only at the outer walls.
    RayCastManager::CastMinDistance(t->position(), dir, bThroughWall, mindis, hit, wall);
    const bool last = i + 1 == RedLineList.size();
    SetLine(o, last, mindis);
    mSegments[i] = {t->position(), resultangle, mindis, last};
    resultpos = hit;
    if (wall != nullptr) {
      WallBox box;
      box.collider = wall;
      box.layer = wall->gameObject()->layer();
      box.position = wall->transform()->position();
      if (const auto* b = dynamic_cast<const engine::BoxCollider*>(wall)) box.size = b->size();
      box.scale = wall->transform()->lossyScale();
      // Reads the heading from the segment's transform, so that must already be placed and turned.
      // The new angle applies to the next segment only; this one's was stored above.
      resultangle = Utils::ExcuteReboundWallRedLine(*t, box);
    }
    nextpos = resultpos + Ahead(resultangle) * RayCastManager::MaxDistance;
  }
}

void RedLineCtrl::DeInit() {
  for (auto& ref : RedLineList) {
    if (auto* o = dynamic_cast<engine::GameObject*>(ref.get())) BattleLogic::EffectCache(o);
  }
  RedLineList.clear();
  mSegments.clear();
}

// --- The fan ---

void RedLinesCtrl::Init(EntityBase* entity, bool throughWall, int32_t reboundCount, int32_t count, float perangle) {
  DeInit();
  mThroughWall = throughWall;
  mReboundCount = reboundCount;
  for (int32_t i = 0; i < count; ++i) {
    // Spreads the lines evenly around the target heading: count 4 and perangle 10 give 15, 5, -5
    // and -15, while a single line gets 0.
    const float offset = static_cast<float>(count - 1) * perangle * 0.5f - static_cast<float>(i) * perangle;
    mOffsets.push_back(offset);
    auto line = std::make_unique<RedLineCtrl>();
    line->Init(entity, throughWall, reboundCount, offset);
    list.push_back(std::move(line));
  }
  mShown = true;
  mAngles.clear();
  for (const auto& line : list) mAngles.push_back(line->lastangle);
}

void RedLinesCtrl::Update() {
  if (!mShown) return;
  mAngles.clear();
  for (const auto& line : list) {
    line->Update();
    mAngles.push_back(line->lastangle);
  }
}

void RedLinesCtrl::DeInit() {
  // Returns the segments to the pool; the destructors run by clear() then find empty lists.
  for (const auto& line : list) line->DeInit();
  list.clear();
  mShown = false;
  mOffsets.clear();
  mAngles.clear();
}
