// The timed skill objects: the thunder cloud (1003), the bullet anchor (1012) and the buff cloud (1022).
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillCreateBase.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"

namespace {

// Null while there is no ReleaseManager; both callers test for it.
EntityManager* Entities() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

}  // namespace

// Args: time, interval, hitratio, range. Every interval it strikes the owner's nearest living enemy
// within range of the owner, wherever the cloud stands, and draws a line from the cloud to it.
class SkillCreate1003 : public SkillCreateBase {
 public:
  // Start of the drawn line. It stays empty when the object has no "child/cloud", and the object's
  // own transform then stands in.
  engine::Ref<engine::GameObject> mCloud;
  float hitratio = 0;
  float range = 0;
  engine::Sequence seqcloud;
  engine::Ref<engine::GameObject> line;
  // Counts the ticks that found a target; a tick with nobody in range adds nothing.
  int32_t strikes = 0;

 protected:
  const char* ClassName() const override { return "SkillCreate1003"; }
  void OnAwake() override {
    if (engine::Transform* t = transform()->Find("child/cloud")) mCloud = t->gameObject();
  }
  void OnInit(const std::vector<std::string>& args) override {
    time = Arg(args, 0);
    const float interval = Arg(args, 1);
    hitratio = Arg(args, 2);
    range = Arg(args, 3);
    // The object can be initialised again after a return to the pool, so a strike loop left from
    // an earlier Init is stopped before a new one starts.
    if (seqcloud.IsActive()) seqcloud.Kill(false);
    // An interval that failed to parse reads as 0. No strike loop is started then, but the object
    // still lives for its time.
    if (interval <= 0) return;
    // The callback holds a Ref and asks it again at each tick, so a tick that comes after the
    // object is gone does nothing.
    engine::Ref<SkillCreate1003> self(this);
    seqcloud = engine::Tweens::NewSequence();
    // The wait comes before the strike: with an interval of 2 the first strike falls 2 seconds
    // after Init, the next at 4.
    seqcloud.AppendInterval(interval).AppendCallback([self] {
      if (SkillCreate1003* me = self.get()) me->Strike();
    });
    // Repeats without end, so OnDeinit has to kill it; the base stops only its own seq.
    seqcloud.SetLoops(-1);
  }
  void OnDeinit() override {
    if (seqcloud.IsActive()) seqcloud.Kill(false);
  }

 private:
  void Strike() {
    EntityBase* owner = m_Entity.get();
    EntityManager* entities = Entities();
    if (owner == nullptr || owner->m_EntityData == nullptr || entities == nullptr) return;
    EntityBase* target = entities->GetNearEntity(owner, range, false);
    if (target == nullptr) return;
    ++strikes;
    // With hitratio 0.5 and an attack base of 101 this is 50.5; the cast cuts it to 50 and the hit
    // is sent as -50.
    const double amount = hitratio * static_cast<double>(owner->m_EntityData->GetAttackBase());
    BattleLogic::SendHit_Skill(target, -static_cast<int64_t>(amount));
    // The hit is already sent at this point, so a missing line effect costs only the picture.
    engine::GameObject* o = BattleLogic::EffectGet(SkillSettings::Text("thunderCloudLine"));
    LightingLineCtrl* ctrl = o != nullptr ? o->GetComponent<LightingLineCtrl>() : nullptr;
    if (ctrl == nullptr) return;
    line = o;
    ctrl->Init(mCloud ? mCloud->transform() : transform(), target);
  }
};

// Args: time, range, hitratio. Creates the owner's bullet 1056 at the child "child" for its time.
class SkillCreate1012 : public SkillCreateBase {
 public:
  engine::Ref<engine::GameObject> child;
  float hitratio = 0;
  float range = 0;
  engine::Ref<BulletBase> bullet;

 protected:
  const char* ClassName() const override { return "SkillCreate1012"; }
  void OnAwake() override {
    if (engine::Transform* t = transform()->Find("child")) child = t->gameObject();
  }
  void OnInit(const std::vector<std::string>& args) override {
    // Set before the early return below, so the base's timer gets its length even when no bullet
    // is made.
    time = Arg(args, 0);
    range = Arg(args, 1);
    hitratio = Arg(args, 2);
    ReleaseManager* release = GameLogic::Release();
    EntityBase* owner = m_Entity.get();
    if (release == nullptr || owner == nullptr) return;
    // The bullet comes from the player's pool when the owner is the player's own entity, and from
    // the general one otherwise.
    BulletManager* pool = owner->IsSelf() ? release->PlayerBullet() : release->Bullet();
    const engine::Vector3 at = child ? child->transform()->position() : transform()->position();
    // Its range and hit ratio go to Bullet1056.InitData once that bullet class exists.
    bullet = pool->CreateBullet(owner, SkillSettings::Int("anchorBullet"), at, 0.0f);
  }
  void OnDeinit() override {
    // The Ref may already be empty if the bullet is gone. Clearing it afterwards keeps a second
    // OnDeinit, as when the object is destroyed after a Deinit, from ending the same bullet twice.
    if (BulletBase* b = bullet.get()) b->DeInit();
    bullet = nullptr;
  }
};

// Args: time. An enemy entering it gets buff 1031 from the owner, each time it enters.
class SkillCreate1022 : public SkillCreateBase {
 public:
  engine::Ref<engine::GameObject> mCloud;

 protected:
  const char* ClassName() const override { return "SkillCreate1022"; }
  void OnAwake() override {
    if (engine::Transform* t = transform()->Find("child/cloud")) mCloud = t->gameObject();
  }
  void OnInit(const std::vector<std::string>& args) override { time = Arg(args, 0); }
  void OnTriggerEnter(engine::Collider* other) override {
    // Colliders on other layers are dropped before the entity lookup. The collider may sit on a
    // child object, so GetEntityByChild finds the entity it belongs to.
    if (other == nullptr || other->gameObject()->layer() != LayerManager::Player) return;
    EntityManager* entities = Entities();
    EntityBase* e = entities != nullptr ? entities->GetEntityByChild(other->gameObject()) : nullptr;
    if (e == nullptr || BattleLogic::IsSameTeam(m_Entity.get(), e)) return;
    BattleLogic::SendBuff(e, m_Entity.get(), SkillSettings::Int("cloudBuff"), {});
  }
};

// The three classes are declared only in this source, so this call is what makes them reachable,
// by their text names.
void RegisterSkillCreate1003_1022() {
  engine::ComponentTypes::Register<SkillCreate1003>("SkillCreate1003");
  engine::ComponentTypes::Register<SkillCreate1012>("SkillCreate1012");
  engine::ComponentTypes::Register<SkillCreate1022>("SkillCreate1022");
}
