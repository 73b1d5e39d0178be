// The floor goods that need no room builder: the buff floor, the fire vent, spikes, the spinning blade and
// the teleport doors.
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/base/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/goods/Goods1151.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/GameConfig.h"

namespace {

// Buff floor: the buff it keeps applying, at most once per interval.
class Goods1002 : public GoodsBase {
 public:
  static constexpr int32_t kBuffID = 1020;
  static constexpr float kInterval = 0.1f;
  Goods1002() : GoodsBase("Goods1002") {}

  void ChildTriggerEnter(engine::GameObject* other) override {
    EntityBase* hero = HeroOf(other);
    if (hero == nullptr || HeroFlying(*hero)) return;
    bStartTrap = true;
    // Puts the last application at least a second back for any battle time from 0 on, so the next
    // frame's work applies the buff without waiting out kInterval.
    trapTime = -1.0f;
  }
  void ChildTriggetExit(engine::GameObject* other) override {
    // Flying is not tested here, so a hero who took off while on the floor still ends the buff on
    // leaving.
    if (HeroOf(other) != nullptr) bStartTrap = false;
  }

  bool bStartTrap = false;
  float trapTime = 0;

 protected:
  void UpdateProcess() override {
    EntityHero* hero = BattleLogic::Self();
    if (!bStartTrap || !HeroAlive(hero)) return;
    const float now = Updater::AliveTime();
    if (now - trapTime <= kInterval) return;
    // Set to now rather than advanced by kInterval, so a long frame sends one buff and no catch-up
    // series.
    trapTime = now;
    BattleLogic::SendBuff(hero, kBuffID, {});
  }
};

// Fire vent: burns firetime seconds out of every delaytime; its box is out of reach between bursts.
class Goods1003 : public GoodsBase {
 public:
  static constexpr int64_t kHit = 20;
  static constexpr float kOutOfReach = 10000.0f;
  Goods1003() : GoodsBase("Goods1003") {}

  // Hits once per trigger entry, with no timer of its own and no exemption for a flying hero.
  void ChildTriggerEnter(engine::GameObject* other) override {
    if (EntityBase* hero = HeroOf(other)) BattleLogic::SendHit_Trap(hero, -kHit);
  }

  float delaytime = 4.0f;
  float firetime = 2.0f;
  float currenttime = 0;
  float firecurrenttime = 0;
  bool bStartFire = false;
  int32_t state = 0;
  engine::BoxCollider* box = nullptr;

 protected:
  void Init() override { box = gameObject()->GetComponent<engine::BoxCollider>(); }
  // Two clocks run here. currenttime keeps counting during a burst, so delaytime is measured from
  // start to start: with 4 and 2 seconds, bursts begin at about 4, 8 and 12 and end at about 6, 10
  // and 14.
  void UpdateProcess() override {
    const float delta = Updater::delta();
    currenttime += delta;
    if (currenttime >= delaytime) {
      // Subtracting keeps the overshoot, so the rhythm does not drift: 4.02 carries 0.02 into the
      // next cycle.
      currenttime -= delaytime;
      bStartFire = true;
      state = 1;
      MoveBox(0.0f);
      if (ReleaseManager* release = GameLogic::Release()) {
        if (engine::GameObject* fire = release->MapEffect()->Get("Effect/Goods/Goods1003")) {
          fire->transform()->SetPosition(transform()->position());
        }
      }
    }
    if (!bStartFire) return;
    firecurrenttime += delta;
    if (firecurrenttime >= firetime) {
      firecurrenttime = 0;
      state = 0;
      bStartFire = false;
      MoveBox(kOutOfReach);
    }
  }

 private:
  // Shifts just the local z of the box's centre, leaving the object and its visuals in place.
  // Without a box the vent still plays its effect.
  void MoveBox(float z) {
    if (box == nullptr) return;
    const engine::Vector3 c = box->center();
    box->SetCenter(engine::Vector3(c.x, c.y, z));
  }
};

// Spikes: hurt the hero on the ground at most once a second per trap, and never within the hero's shared
// spike cooldown.
class Goods1004 : public GoodsBase {
 public:
  static constexpr float kOwnInterval = 1.0f;
  Goods1004() : GoodsBase("Goods1004") {}

  void ChildTriggerEnter(engine::GameObject* other) override {
    EntityBase* hero = HeroOf(other);
    // GetCanTrapHit has to be asked last: its default records the time whenever it says yes, so
    // asking for a flying or dead hero would use up the cooldown for nothing.
    if (hero == nullptr || HeroFlying(*hero) || !HeroAlive(hero) || !GoodsLinks::Get().GetCanTrapHit(*hero)) return;
    const float now = Updater::AliveTime();
    // A trap whose own frame work has not run for two frames (the game stood still) may hit at once.
    const bool idle = engine::Time::frameCount() - framecount > 2;
    // After a hit at 10.0, an entry at 10.8 is refused and one at 11.1 passes; with idle set, the
    // one at 10.8 passes too.
    if (now - trapTime <= kOwnInterval && !idle) return;
    trapTime = now;
    BattleLogic::SendHit_Trap(hero, -GameConfig::MapGood().GetTrapHit());
  }

  // Far enough back that the first contact is never held up by kOwnInterval.
  float trapTime = -1000.0f;
  int32_t framecount = 0;
  engine::Animator* ani = nullptr;

 protected:
  void Init() override {
    ani = gameObject()->GetComponentInChildren<engine::Animator>(true);
    framecount = engine::Time::frameCount();
    // Each child box reports to this trap on every time step in which it overlaps the hero, so
    // ChildTriggerEnter is called repeatedly while the hero stands on the spikes. The time limits
    // there turn that into spaced hits.
    for (GoodsColliderBase* c : gameObject()->GetComponentsInChildren<GoodsColliderBase>(true)) c->SetGoods(this);
  }
  void UpdateProcess() override { framecount = engine::Time::frameCount(); }
};

// Spinning blade: its child turns 2 degrees a frame and cuts the hero, flying or not.
class Goods1005 : public GoodsBase {
 public:
  static constexpr int64_t kHit = 20;
  static constexpr float kDegreesPerFrame = 2.0f;
  Goods1005() : GoodsBase("Goods1005") {}

 protected:
  void Init() override {
    engine::Transform* t = transform()->Find("Goods1005");
    effect = t != nullptr ? t->gameObject()->GetComponent<Goods1005EffectCtrl>() : nullptr;
    // The handler captures nothing, so it does not depend on this component's lifetime.
    if (effect != nullptr) effect->Event_TriggerEnter = [](EntityBase* hero) { BattleLogic::SendHit_Trap(hero, -kHit); };
  }
  void UpdateProcess() override {
    if (effect == nullptr) return;
    engine::Transform* t = effect->transform();
    // The step is not scaled by the frame time, so the speed follows the frame rate: a full turn
    // takes 180 frames. The x and z angles are forced to 0.
    t->SetEulerAngles(engine::Vector3(0, t->eulerAngles().y + kDegreesPerFrame, 0));
  }

 private:
  Goods1005EffectCtrl* effect = nullptr;
};

}  // namespace

void Goods1005EffectCtrl::OnTriggerEnter(engine::Collider* other) {
  if (other->gameObject()->layer() != LayerManager::Player) return;
  if (EntityBase* hero = GoodsBase::HeroOf(other->gameObject()); hero != nullptr && Event_TriggerEnter) Event_TriggerEnter(hero);
}

// ---------------------------------------------------------------- teleport doors

std::unique_ptr<Goods1151::Door1151>& Goods1151::Registry() {
  static std::unique_ptr<Door1151> registry;
  return registry;
}

Goods1151::Door1151& Goods1151::DoorData() {
  if (!Registry()) Registry() = std::make_unique<Door1151>();
  return *Registry();
}

// Empties the list but keeps the registry. This must run before the new room's doors start,
// because StartInit adds each door once and a later clearing would forget them.
void Goods1151::OnGotoNextRoom() {
  if (Registry()) Registry()->Clear();
}

void Goods1151::ReleaseDoors() {
  if (Registry()) Registry()->DeInit();
  Registry().reset();
}

void Goods1151::Door1151::AddDoor(Goods1151* door) { Doors.emplace_back(door); }

// Refs to destroyed doors test false and are skipped. With three live doors A, B and C in that
// order, A leads to B, while B and C both lead to A.
Goods1151* Goods1151::Door1151::GetOtherDoor(Goods1151* door) {
  for (const engine::Ref<Goods1151>& other : Doors) {
    if (other && other.get() != door) return other.get();
  }
  return nullptr;
}

// With doors A and B, entering A moves the hero to B and marks B eThrough, so B's own enter
// callback does nothing; otherwise it would send the hero straight back. A stays eNormal and can
// be used again. A lone door does nothing.
void Goods1151::Door1151::GotoDoor(Goods1151* door) {
  Goods1151* other = GetOtherDoor(door);
  EntityHero* hero = BattleLogic::Self();
  if (other == nullptr || hero == nullptr) return;
  GoodsLinks::Get().SetPosition(*hero, other->transform()->position());
  other->SetState(DoorState::eThrough);
}

void Goods1151::ChildTriggerEnter(engine::GameObject* other) {
  if (HeroOf(other) != nullptr && state == DoorState::eNormal) DoorData().GotoDoor(this);
}

void Goods1151::ChildTriggetExit(engine::GameObject* other) {
  // Leaving the departure door changes nothing, as that door is still eNormal; the arrival door
  // becomes usable again here.
  if (HeroOf(other) != nullptr && state == DoorState::eThrough) state = DoorState::eNormal;
}

void RegisterGoods1002_1151() {
  RegisterGoodsKind<Goods1002>("Goods1002");
  RegisterGoodsKind<Goods1003>("Goods1003");
  RegisterGoodsKind<Goods1004>("Goods1004");
  RegisterGoodsKind<Goods1005>("Goods1005");
  RegisterGoodsKind<Goods1151>("Goods1151");
  // Not a goods itself, but the component that Goods1005::Init looks for on the blade's child
  // object.
  RegisterGoodsKind<Goods1005EffectCtrl>("Goods1005EffectCtrl");
}
