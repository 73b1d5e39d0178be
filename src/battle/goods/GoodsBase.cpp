/*
 * Holds the shared base of the floor goods and the default answers to what they ask about
 * entities. Awake turns the class name into an id, looks up the table row and caches components
 * before the subclass hooks run. Contact reaches a goods through its own trigger or through a
 * GoodsColliderBase child that polls its box, and both end in ChildTriggerEnter. The spike
 * cooldown list is shared by every trap and lasts until ClearTrapCooldowns.
 */
#include "src/battle/goods/GoodsBase.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/MapModels.h"

namespace {

// How long the hero is spared further spike hits after one spike may hit it, in battle seconds.
constexpr float kTrapHitCooldown = 0.5f;

std::vector<std::pair<engine::Ref<EntityBase>, float>>& TrapCooldowns() {
  static std::vector<std::pair<engine::Ref<EntityBase>, float>> cooldowns;
  return cooldowns;
}

}  // namespace

GoodsLinks& GoodsLinks::Get() {
  static GoodsLinks links;
  return links;
}

// Asking has a side effect: a yes starts the cooldown. After a yes at 10.0, asking at 10.4 gives
// no without extending the wait, and asking at 10.6 gives yes again.
bool GoodsLinks::DefaultCanTrapHit(EntityBase& entity) {
  auto& list = TrapCooldowns();
  // Entries of destroyed entities go first, so the list does not grow with them.
  std::erase_if(list, [](const auto& entry) { return !entry.first; });
  const float now = Updater::AliveTime();
  for (auto& [who, last] : list) {
    if (who.get() != &entity) continue;
    if (now - last <= kTrapHitCooldown) return false;
    last = now;
    return true;
  }
  list.emplace_back(&entity, now);
  return true;
}

void GoodsLinks::DefaultSetPosition(EntityBase& entity, const engine::Vector3& position) {
  entity.transform()->SetPosition(position);
}

void GoodsLinks::ClearTrapCooldowns() { TrapCooldowns().clear(); }

// A name shorter than four characters is kept whole, since substr would otherwise be given a
// wrapped-around start.
GoodsBase::GoodsBase(std::string className) : ClassName(className.size() >= 4 ? className.substr(className.size() - 4) : className) {}

EntityBase* GoodsBase::HeroOf(const engine::GameObject* object) {
  EntityHero* hero = BattleLogic::Self();
  return hero != nullptr && object != nullptr && hero->gameObject() == object ? hero : nullptr;
}

bool GoodsBase::HeroAlive(const EntityBase* hero) { return hero != nullptr && !hero->GetIsDead(); }

bool GoodsBase::HeroFlying(EntityBase& hero) { return GoodsLinks::Get().bFlyStone(hero); }

// Builds the id digit by digit, "1002" giving 1, 10, 100, 1002; any other character makes it 0. An
// id without a table row leaves m_Data null and GoodData with just its id.
void GoodsBase::Awake() {
  ClassID = 0;
  for (const char c : ClassName) {
    if (c < '0' || c > '9') {
      ClassID = 0;
      break;
    }
    ClassID = ClassID * 10 + (c - '0');
  }
  m_Data = LocalModelManager::Instance().MapGoodsModel().GetBeanById(ClassID);
  GoodData = TMXGoodsData();
  GoodData.GoodsID = ClassID;
  if (m_Data != nullptr) GoodData.Init(m_Data->GoodsType);
  m_Box = gameObject()->GetComponent<engine::BoxCollider>();
  if (engine::Transform* rotate = transform()->Find("child/rotate")) Ani_Rotate = rotate->gameObject()->GetComponent<engine::Animator>();
  // Comes last so that subclasses find the id, row, box and animator already set.
  AwakeInit();
}

void GoodsBase::Start() { StartInit(); }

void GoodsBase::OnTriggerEnter(engine::Collider* other) { ChildTriggerEnter(other->gameObject()); }
void GoodsBase::OnTriggerExit(engine::Collider* other) { ChildTriggetExit(other->gameObject()); }

void GoodsColliderBase::Awake() { box = gameObject()->GetComponent<engine::BoxCollider>(); }

void GoodsColliderBase::Update() {
  const float now = engine::Time::time();
  // An unchanged time means this step was already tested, or that time stands still.
  if (now == lasttime || m_Goods == nullptr || box == nullptr) return;
  lasttime = now;
  const engine::Vector3 scale = transform()->lossyScale();
  const engine::Vector3 half(box->size().x * scale.x * 0.5f, box->size().y * scale.y * 0.5f, box->size().z * scale.z * 0.5f);
  // A cast of length 0 finds what the box overlaps where it stands.
  const auto hits = engine::Physics::OverlapBox(transform()->TransformPoint(box->center()), half, transform()->rotation(), 1 << LayerManager::Player);
  // Copied before any callback runs, so the loop does not depend on the query's result while the
  // goods act.
  const std::vector<engine::Collider*> found(hits.begin(), hits.end());
  // Repeats on every step of overlap and has no matching exit call, so the goods must limit its
  // own hits.
  for (engine::Collider* c : found) m_Goods->ChildTriggerEnter(c->gameObject());
}
