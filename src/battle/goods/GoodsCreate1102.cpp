/*
 * Moves a thrown goods in a straight line and runs the per-battle pool it comes from. Get takes an
 * object from the parked queue mList[id], or instantiates one, and lists it in mUseList. Init has
 * to follow once the rotation is set, since Get leaves a reused object's heading and distance as
 * they were. End leads back through both Cache methods to the parked queue.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/goods/GoodsBase.h"
#include "src/battle/goods/GoodsCreateManager.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"

namespace {

// A thrown goods that flies straight along its heading until it meets a wall, a stone or the hero.
class GoodsCreate1102 : public GoodsCreateBase {
 public:
  static constexpr int32_t kEndFx = 1001004;
  float speed = 15.0f;
  float maxdis = 100.0f;
  float currentdis = 0;
  engine::Vector3 move;

 protected:
  // Yaw goes from degrees to radians: 0 gives +z, and 90 gives sin 1 and cos 0, so +x. The heading
  // is fixed here, so later turns do not bend the flight.
  void OnInit() override {
    const float yaw = transform()->eulerAngles().y * 3.1415927f / 180.0f;
    move = engine::Vector3(std::sin(yaw), 0, std::cos(yaw));
    currentdis = 0;
  }
  void OnUpdate() override {
    const float step = speed * Updater::delta();
    transform()->SetPosition(transform()->position() + move * step);
    currentdis += step;
    // Tested after the move, so the last step may overshoot: in steps of 0.3 the flight ends at
    // about 100.2.
    if (currentdis >= maxdis) End();
  }
  void TriggerEnter(engine::Collider* other) override {
    const int32_t layer = other->gameObject()->layer();
    const bool hero = layer == LayerManager::Player && GoodsBase::HeroOf(other->gameObject()) != nullptr;
    if (layer == LayerManager::MapOutWall || layer == LayerManager::Stone || hero) End();
  }

 private:
  void End() {
    BattleLogic::PlayEffect(kEndFx, transform()->position());
    Cache();
  }
};

}  // namespace

void GoodsCreateBase::Cache() {
  if (GoodsCreateManager* pool = GoodsCreateManager::Current()) pool->Cache(gameObject());
  else engine::Object::Destroy(gameObject());
}

engine::GameObject* GoodsCreateManager::Get(int32_t id) {
  auto& queue = mList[id];
  while (!queue.empty()) {
    engine::Ref<engine::GameObject> o = queue.front();
    queue.pop_front();
    // A parked object may have been destroyed meanwhile; its empty Ref is dropped and the next one
    // tried.
    if (!o) continue;
    o->SetActive(true);
    mUseList.push_back(o);
    return o.get();
  }
  engine::GameObject* o = engine::Resources::Instantiate("Game/Goods/GoodsCreate" + std::to_string(id));
  if (o == nullptr) return nullptr;
  // Cache reads the id back from this name, so it must stay unchanged while the object is in use.
  o->SetName(std::to_string(id));
  mUseList.emplace_back(o);
  return o;
}

void GoodsCreateManager::Cache(engine::GameObject* o) {
  if (o == nullptr) return;
  o->SetActive(false);
  int32_t id = 0;
  const std::string& name = o->name();
  // "1102" gives 1102; a name without a leading number leaves id at 0, and the object is parked
  // under 0.
  std::from_chars(name.data(), name.data() + name.size(), id);
  o->transform()->SetParent(GameNode::m_BulletParent());
  std::erase_if(mUseList, [o](const engine::Ref<engine::GameObject>& r) { return r.get() == o; });
  mList[id].emplace_back(o);
}

void GoodsCreateManager::Release() {
  for (const engine::Ref<engine::GameObject>& o : mUseList) {
    if (o) engine::Object::Destroy(o.get());
  }
  mUseList.clear();
  mList.clear();
}

void RegisterGoodsCreate1102() { RegisterGoodsKind<GoodsCreate1102>("GoodsCreate1102"); }
