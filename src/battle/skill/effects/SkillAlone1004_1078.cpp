// The effects that fire extra bullets or strike enemies directly: four bullets on a dodge, a ring where a
// monster dies, bullets while walking, side bullets and curving bullets with every attack, bullets from
// the sky, a turret on the body, timed lightning on the nearest enemy and shots at a random enemy.
// Bullets are made one of three ways: positioned (placed, turned, a plain payload), bare (placed and
// turned by the effect, with a fresh payload of its own) or falling (from a start to an end point).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/weapon/Bullet3006.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandomDataBase.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

constexpr int32_t kDodgeBullet = 3010;
constexpr int32_t kRingRow = 3001;
constexpr int32_t kWalkBullet = 3003;
constexpr int32_t kFanBullet = 1001;
constexpr int32_t kTurretBullet = 3004;
constexpr int32_t kSideBullet = 3014;
constexpr int32_t kBurstBullet = 3009;
constexpr int32_t kOrbitBullet = 3012;
constexpr int32_t kLightBullet = 3013;
constexpr int32_t kCurveBullet = 3006;
constexpr float kSkyHeight = 21.0f;
constexpr float kTurretRange = 100.0f;
constexpr int32_t kSkyCells = 100;
const engine::Vector3 kLift(0.0f, 1.0f, 0.0f);

engine::Vector3 Ground(float yawDegrees) {
  const float r = yawDegrees * engine::Mathf::Deg2Rad;
  return engine::Vector3(std::sin(r), 0.0f, std::cos(r));
}

float HeadingTo(engine::Vector3 from, engine::Vector3 to) { return Utils::getAngle(to - from); }

float Heading(EntityBase* e) { return e->eulerAngles().y; }

EntityManager* Entities() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

engine::Transform* EffectAnchor(EntityBase* e) {
  if (e->m_Body != nullptr && e->m_Body->EffectMask) return e->m_Body->EffectMask.get();
  return e->transform();
}

// The nearest living active opponent closer than range.
EntityBase* Nearest(EntityBase* owner, float range) {
  EntityManager* entities = Entities();
  return entities != nullptr ? entities->GetNearEntity(owner, range, false) : nullptr;
}

// A bullet of the id placed at the position with the heading and a plain payload.
BulletBase* Positioned(EntityBase* owner, int32_t id, engine::Vector3 at, float yaw) {
  return hero_skill::Bullet()(owner, id, at, yaw, true, false, false);
}

// The same bullet with a fresh payload of the owner: its attack from the bullet row, none of the owner's
// extras (pass-through, debuffs, element trails).
BulletBase* Bare(EntityBase* owner, int32_t id, engine::Vector3 at, float yaw) {
  BulletBase* bullet = Positioned(owner, id, at, yaw);
  if (bullet != nullptr) bullet->SetBulletAttribute(std::make_unique<BulletTransmit>(owner, id, true, true, true));
  return bullet;
}

// Attack = ratio x the owner's base attack, rounded up.
void AttackOfBase(BulletBase* bullet, EntityBase* owner, float ratio) {
  if (bullet == nullptr || bullet->Transmit() == nullptr) return;
  bullet->Transmit()->attack = MathQor::CeilToInt(ratio * static_cast<float>(owner->m_EntityData->GetAttackBase()));
}

// A bullet of the id flying from start to end with that attack.
void Falling(EntityBase* owner, int32_t id, engine::Vector3 start, engine::Vector3 end, float ratio) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr) return;
  BulletManager* pool = owner->IsSelf() ? release->PlayerBullet() : release->Bullet();
  pool->CreateSlopeBullet(owner, id, start, end,
                          MathQor::CeilToInt(ratio * static_cast<float>(owner->m_EntityData->GetAttackBase())));
}

class SkillAlone1004 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->OnMiss, [this] {
      for (int32_t i = 0; i < 4; ++i) Positioned(m_Entity, kDodgeBullet, m_Entity->position() + kLift, 90.0f * i);
    });
  }
};

class SkillAlone1029 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    percent = ArgsS().Float(0);
    weapondata = LocalModelManager::Instance().WeaponStatModel().GetBeanById(kRingRow);
    if (weapondata == nullptr) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} no bullet row {1}", SkillID(), kRingRow));
      return;
    }
    Owned().Subscribe(m_Entity->OnKillAction, [this](EntityBase* dead, engine::Vector3 direction) { Ring(dead, direction); });
  }

 private:
  void Ring(EntityBase* dead, engine::Vector3 direction) {
    if (dead == nullptr) return;
    const float h = Utils::getAngle(direction);
    const engine::Vector3 at(dead->position().x, 1.0f, dead->position().z);
    for (int32_t i = 0; i < 8; ++i) {
      BulletBase* bullet = Bare(m_Entity, weapondata->WeaponID, at, h + 45.0f * i);
      if (bullet == nullptr) continue;
      bullet->AddCantHit(dead);
      bullet->Transmit()->AddAttackRatio(percent);
    }
  }
  const WeaponStat* weapondata = nullptr;
  float percent = 0;
};

// Counts time only while the owner walks, and fires at each full period.
class SkillAloneWalkShots : public SkillAloneBase {
 protected:
  void OnInstall() override {
    delaytime = ArgsS().Float(0);
    static const char kKey = 0;
    Owned().Update(ClassName(), UpdateCallback::Make(this, &kKey, [this](float dt) { Step(dt); }), false);
  }
  virtual void Fire(float aim) = 0;

 private:
  void Step(float dt) {
    if (!m_Entity->m_MoveCtrl.GetMoving() || m_Entity->m_Body == nullptr) return;
    time += dt;
    if (delaytime > time) return;
    time -= delaytime;
    Fire(m_Entity->m_AttackCtrl.GetCurrentAngle());
  }
  float delaytime = 0;
  float time = 0;
};

// The bullet travels with the body.
class SkillAlone1036 : public SkillAloneWalkShots {
 protected:
  void Fire(float aim) override {
    BulletBase* bullet = Positioned(m_Entity, kWalkBullet, engine::Vector3(), aim);
    if (bullet == nullptr) return;
    bullet->transform()->SetParent(m_Entity->m_Body->transform(), true);
    bullet->transform()->SetLocalPosition(engine::Vector3(0.0f, 1.0f, 1.0f));
  }
};

class SkillAlone1037 : public SkillAloneWalkShots {
 protected:
  void Fire(float aim) override {
    for (float offset : {-45.0f, 0.0f, 45.0f}) Positioned(m_Entity, kFanBullet, m_Entity->position() + kLift, aim + offset);
  }
};

// S0 a period, S1 a hit ratio, S2 a range; a tick on a clock of that period.
class SkillAloneClockShots : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    delaytime = s.Float(0);
    hitratio = s.Float(1);
    if (s.Size() > 2) range = s.Float(2);
    OnStart();
    clockindex = Owned().Clock(ClassName(), delaytime, [this] { Tick(); });
  }
  virtual void OnStart() {}
  virtual void Tick() = 0;

  float delaytime = 0;
  float hitratio = 0;
  float range = 0;
  int64_t clockindex = 0;
};

class SkillAlone1042 : public SkillAloneClockShots {
 protected:
  void Tick() override {
    EntityBase* target = Nearest(m_Entity, range);
    if (target == nullptr) return;
    if (ReleaseManager* release = GameLogic::Release()) {
      if (engine::GameObject* o = release->MapEffect()->Get("Game/SkillPrefab/SkillAlone1042_One"))
        o->transform()->SetPosition(EffectAnchor(target)->position());
    }
    const float base = static_cast<float>(m_Entity->m_EntityData->GetAttackBase());
    BattleLogic::SendHit_Skill(target, -MathQor::CeilToInt(hitratio * base));
  }
};

// A turret on the body that shoots at the nearest enemy; it is destroyed, not pooled, at the end. Its
// ratio and range are kept and play no part.
class SkillAlone1044 : public SkillAloneClockShots {
 protected:
  void OnStart() override {
    good = BattleLogic::EffectGet("Game/SkillPrefab/SkillAlone" + std::to_string(ClassID()));
    engine::GameObject* turret = good.get();
    if (turret == nullptr) return;
    engine::Transform* t = turret->transform();
    t->SetParent(EffectAnchor(m_Entity), false);
    t->SetLocalPosition(engine::Vector3());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    child = t->Find("child");
  }
  void OnUninstall() override {
    if (engine::GameObject* turret = good.get()) engine::Object::Destroy(turret);
  }
  void Tick() override {
    EntityBase* target = Nearest(m_Entity, kTurretRange);
    if (target == nullptr) return;
    engine::Transform* from = child ? child.get() : (good ? good->transform() : m_Entity->transform());
    const engine::Vector3 at = from->position();
    Bare(m_Entity, kTurretBullet, at, HeadingTo(at, target->position()));
  }

 private:
  engine::Ref<engine::GameObject> good;
  engine::Ref<engine::Transform> child;
};

class SkillAlone1046 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] {
      angle = Heading(m_Entity) + 90.0f;
      offsetpos = Ground(angle);
      for (float side : {-1.0f, 1.0f})
        Bare(m_Entity, kSideBullet, m_Entity->position() + offsetpos * side, Heading(m_Entity));
    });
  }

 private:
  float angle = 0;
  engine::Vector3 offsetpos;
};

// One bullet of a burst: it waits its own time (standing still while the room does not run), then fires
// with a heading drawn at that moment.
class BurstShot : public ActionBasic::ActionBase {
 public:
  BurstShot(EntityBase* owner, float wait, float heading) : mOwner(owner), mWait(wait), mHeading(heading) {
    ConditionContinue = [] {
      ReleaseManager* release = GameLogic::Release();
      return release != nullptr && release->Game()->RoomState() == RoomState::Runing;
    };
  }

 protected:
  void OnInit() override { mWaited = 0; }
  void OnUpdate() override {
    mWaited += Updater::delta();
    if (mWaited < mWait) return;
    if (EntityBase* owner = mOwner.get())
      Positioned(owner, kBurstBullet, owner->position() + kLift, mHeading + GameLogic::Random(-30.0f, 30.0f));
    End();
  }
  void OnForceEnd() override {}

 private:
  engine::Ref<EntityBase> mOwner;
  float mWait;
  float mHeading;
  float mWaited = 0;
};

class SkillAlone1052 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->OnHitted, [this](EntityBase*, int64_t) { Burst(); });
    Owned().Actions(&action, false);
  }

 private:
  // The bursts of several hits follow each other.
  void Burst() {
    auto burst = std::make_shared<ActionBasic::ActionParallel>();
    for (int32_t i = 0; i < 8; ++i) burst->Add(std::make_shared<BurstShot>(m_Entity, GameLogic::Random(0.0f, 0.5f), 45.0f * i));
    action.AddAction(burst);
  }
  ActionBasic action;
};

// Takes the first entry of the same bullet, ratio and weight out of the owner's falling bullets.
void RemoveAttackMeteorite(EntityData& data, const AttackCallData& entry) {
  auto& list = data.mAttackMeteorite.list;
  auto it = std::find_if(list.begin(), list.end(), [&entry](const AttackCallData& one) {
    return one.id == entry.id && one.hitratio == entry.hitratio && one.weight == entry.weight;
  });
  if (it == list.end()) return;
  data.mAttackMeteorite.allweight -= it->weight;
  list.erase(it);
}

// A weighted entry among the owner's falling bullets; a removed skill takes its entry away again.
class SkillAlone1070 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    bulletid = s.Int(0);
    createweight = s.Int(1);
    hitratio = s.Float(2);
    m_Entity->m_EntityData->AddAttackMeteorite(AttackCallData(bulletid, hitratio, createweight));
    added = true;
  }
  void OnUninstall() override {
    if (added) RemoveAttackMeteorite(*m_Entity->m_EntityData, AttackCallData(bulletid, hitratio, createweight));
  }

 private:
  int32_t bulletid = 0;
  int32_t createweight = 0;
  float hitratio = 0;
  bool added = false;
};

class SkillAlone1071 : public SkillAloneClockShots {
 protected:
  void Tick() override {
    const float a = GameLogic::Random(0.0f, 360.0f);
    const engine::Vector3 at = m_Entity->position() + Ground(a) * 2.0f + engine::Vector3(0.0f, 2.0f, 0.0f);
    AttackOfBase(Positioned(m_Entity, kOrbitBullet, at, GameLogic::Random(0.0f, 360.0f)), m_Entity, hitratio);
  }
};

class SkillAlone1072 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    hitratio = ArgsS().Float(0);
    m_Entity->m_EntityData->Modify_Light45(1);
    lit = true;
    Owned().Subscribe(m_Entity->OnLight45, [this](EntityBase* target) {
      if (target == nullptr) return;
      BulletBase* bullet = Positioned(m_Entity, kLightBullet, EffectAnchor(target)->position(), 0.0f);
      if (bullet == nullptr) return;
      bullet->AddCantHit(target);
      AttackOfBase(bullet, m_Entity, hitratio);
    });
  }
  void OnUninstall() override {
    if (lit) m_Entity->m_EntityData->Modify_Light45(-1);
  }

 private:
  float hitratio = 0;
  bool lit = false;
};

// Two bullets leave backwards to either side and curve round onto the target.
class SkillAlone1074 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] {
      const int32_t o = GameLogic::Random(160, 180);
      for (int32_t offset : {o, -o}) {
        EntityBase* target = m_Entity->m_HatredTarget();
        if (target == nullptr) continue;
        BulletBase* bullet = Bare(m_Entity, kCurveBullet, hero_skill::LeftBulletPosition(m_Entity),
                                  Heading(m_Entity) + static_cast<float>(offset));
        if (auto* curve = dynamic_cast<Bullet3006*>(bullet)) curve->SetEndPos(target->position(), static_cast<float>(offset));
      }
    });
  }
};

// Shots at a random enemy, faster with the hero's attack speed (never more often than every 0.2 s).
class SkillAlone1076 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    bulletid = s.Int(0);
    basedelaytime = s.Float(1);
    hitratio = s.Float(2);
    static const char kKey = 0;
    Owned().Update(ClassName(), UpdateCallback::Make(this, &kKey, [this](float dt) { Step(dt); }), false);
  }

 private:
  void Step(float dt) {
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr || release->Game()->RoomState() != RoomState::Runing) return;
    time += dt;
    if (delaytime > time) return;
    time -= delaytime;
    EntityHero* hero = BattleLogic::Self();
    const float speed = hero != nullptr ? hero->m_EntityData->attribute.AttackSpeed.Value : 0.0f;
    delaytime = std::max(kShortest, std::min(basedelaytime * (1.0f - speed), basedelaytime));
    Fire();
  }
  void Fire() {
    EntityManager* entities = Entities();
    EntityBase* target = entities != nullptr ? entities->FindCanAttackRandom(m_Entity) : nullptr;
    if (target == nullptr) return;
    const engine::Vector3 t = target->position();
    const float a = HeadingTo(m_Entity->position(), t) + GameLogic::Random(-10.0f, 10.0f);
    const engine::Vector3 flat(t.x - m_Entity->position().x, 0.0f, t.z - m_Entity->position().z);
    const float d = flat.magnitude() - 1.0f;
    const engine::Vector3 back = Ground(a + 180.0f) * d;
    const engine::Vector3 start(t.x + back.x, 1.0f, t.z + back.z);
    AttackOfBase(Positioned(m_Entity, bulletid, start, a), m_Entity, hitratio);
  }
  static constexpr float kShortest = 0.2f;
  int32_t bulletid = 0;
  float basedelaytime = 0;
  float hitratio = 0;
  float delaytime = 0;
  float time = 0;
};

class SkillAlone1078 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    bulletid = s.Int(0);
    createweight = s.Int(1);
    hitratio = s.Float(2);
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] {
      if (GameLogic::Random(0.0f, 100.0f) > static_cast<float>(createweight)) return;
      float x = m_Entity->position().x, z = m_Entity->position().z;
      if (MapCreator* map = MapCreator::Current()) map->GetQueries().RandomItem(m_Entity->position(), kSkyCells, x, z);
      Falling(m_Entity, bulletid, engine::Vector3(x, kSkyHeight, z), engine::Vector3(x, 0.0f, z), hitratio);
    });
  }

 private:
  int32_t bulletid = 0;
  int32_t createweight = 0;
  float hitratio = 0;
};

}  // namespace

void RegisterSkillAlone1004_1078(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone1004>("SkillAlone1004");
  r.Register<SkillAlone1029>("SkillAlone1029");
  r.Register<SkillAlone1036>("SkillAlone1036");
  r.Register<SkillAlone1037>("SkillAlone1037");
  r.Register<SkillAlone1042>("SkillAlone1042");
  r.Register<SkillAlone1044>("SkillAlone1044");
  r.Register<SkillAlone1046>("SkillAlone1046");
  r.Register<SkillAlone1052>("SkillAlone1052");
  r.Register<SkillAlone1070>("SkillAlone1070");
  r.Register<SkillAlone1071>("SkillAlone1071");
  r.Register<SkillAlone1072>("SkillAlone1072");
  r.Register<SkillAlone1074>("SkillAlone1074");
  r.Register<SkillAlone1076>("SkillAlone1076");
  r.Register<SkillAlone1078>("SkillAlone1078");
}
