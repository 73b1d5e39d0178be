// The attack controllers chosen by attack id: the plain presses that only carry their own name, and the
// aimed shot EntityAttack1007 with its five variants (line count, spread, rebounds, line time).
#include <memory>

#include "src/battle/ai/EntityAttackBase.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/weapon/RedLinesCtrl.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"

namespace {

constexpr const char* kSkill = "Skill";
constexpr const char* kAimClip = "AttackPrevReady";

// Aims behind warning lines for delaytime seconds while following the target, then holds the aim and
// fires once the line time (drawn in [linetimemin, linetimemax]) has run on the entity's own clock.
class EntityAttack1007 : public EntityAttackBase {
 public:
  virtual float linetimemin() const { return 1.0f; }
  virtual float linetimemax() const { return 1.0f; }
  virtual int32_t count() const { return 1; }
  virtual float perangle() const { return 0.0f; }
  virtual int32_t ReboundCount() const { return 0; }
  virtual bool ThroughWall() const { return false; }

  const RedLinesCtrl* Lines() const { return mRedLinesCtrl.get(); }

 protected:
  void OnInit() override {
    if (m_Entity == nullptr) return;
    m_Entity->ChangeWeapon(AttackID);
    mRedLinesCtrl = std::make_unique<RedLinesCtrl>();
    mRedLinesCtrl->Init(m_Entity, ThroughWall(), ReboundCount(), count(), perangle());
    action.Init(m_Entity);
    if (m_Entity->m_AniCtrl != nullptr) {
      mSkillClip = m_Entity->m_AniCtrl->GetAnimationValue(kSkill);
      m_Entity->m_AniCtrl->SetString(kSkill, kAimClip);
      m_Entity->m_AniCtrl->SendEvent(kSkill);
      bClipChanged = true;
    }
    bEnd = false;
    action.AddActionWait(GameLogic::Random(linetimemin(), linetimemax()));
    action.AddActionDelegate([this] { RestoreClip(); });
    action.AddActionDelegate([this] { AttackEnd(); });
    bInstall = true;
    OnUnInstall = [this] { Release(); };
  }

  void UpdateProcess(float /*delta*/) override {
    if (mRedLinesCtrl == nullptr) return;
    delaytime -= Updater::delta();
    if (delaytime > 0.0f) {
      UpdateAttackAngle();
      if (m_Entity != nullptr) m_Entity->m_AttackCtrl.OnMoving(m_AttackData);
      mRedLinesCtrl->Update();
    } else {
      mRedLinesCtrl->DeInit();
      mRedLinesCtrl.reset();
    }
  }

 private:
  void RestoreClip() {
    if (!bClipChanged) return;
    bClipChanged = false;
    if (m_Entity != nullptr && m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SetString(kSkill, mSkillClip);
  }

  void AttackEnd() {
    bEnd = true;
    if (m_Entity != nullptr) {
      m_Entity->m_AttackCtrl.OnMoveStart(m_AttackData);
      if (m_Entity->m_Weapon != nullptr) m_Entity->m_Weapon->SetTarget(m_Entity->m_HatredTarget());
    }
    UnInstall();
  }

  // Also the path of an early end: no shot, the lines go and the entity's "Skill" clip comes back.
  void Release() {
    action.DeInit();
    if (!bInstall) return;
    bInstall = false;
    if (m_Entity != nullptr) {
      m_Entity->m_AttackCtrl.OnMoveEnd(m_AttackData);
      if (m_Entity->m_AniCtrl != nullptr) m_Entity->m_AniCtrl->SendEvent("Idle");
    }
    RestoreClip();
    if (mRedLinesCtrl != nullptr) {
      mRedLinesCtrl->DeInit();
      mRedLinesCtrl.reset();
    }
    // A controller released before it fired holds nothing back any more.
    bEnd = true;
  }

  ActionBattle action;
  bool bInstall = false;
  float delaytime = 0.65f;  // seconds of lines and aim that follows the target
  std::unique_ptr<RedLinesCtrl> mRedLinesCtrl;
  std::string mSkillClip;
  bool bClipChanged = false;
};

class EntityAttack1013 : public EntityAttack1007 {
 public:
  int32_t ReboundCount() const override { return 2; }
};

class EntityAttack1078 : public EntityAttack1007 {
 public:
  int32_t count() const override { return 3; }
  float perangle() const override { return 60.0f; }
  float linetimemin() const override { return 0.8f; }
  float linetimemax() const override { return 0.8f; }
};

class EntityAttack5012 : public EntityAttack1007 {
 public:
  int32_t ReboundCount() const override { return 2; }
  float linetimemin() const override { return 0.2f; }
  float linetimemax() const override { return 0.5f; }
};

class EntityAttack5013 : public EntityAttack5012 {
 public:
  int32_t ReboundCount() const override { return 1; }
  int32_t count() const override { return 3; }
  float perangle() const override { return 45.0f; }
};

class EntityAttack5014 : public EntityAttack5012 {};

template <typename T>
void Add(engine::ClassRegistry<EntityAttackBase>& registry, const std::string& name) {
  registry.Register(name, [name] {
    auto a = std::make_unique<T>();
    a->SetClassName(name);
    return a;
  });
}

}  // namespace

const RedLinesCtrl* EntityAttackLines(const EntityAttackBase* attack) {
  auto* aimed = dynamic_cast<const EntityAttack1007*>(attack);
  return aimed != nullptr ? aimed->Lines() : nullptr;
}

void RegisterEntityAttacks(engine::ClassRegistry<EntityAttackBase>& registry) {
  // The plain presses differ only in their names.
  for (int32_t id = 10011; id <= 10121; id += 10) Add<EntityAttack>(registry, "EntityAttack" + std::to_string(id));
  Add<EntityAttack>(registry, "EntityAttack1023");
  Add<EntityAttack>(registry, "EntityAttack1040");
  Add<EntityAttack>(registry, "EntityAttack5038");
  Add<EntityAttack1007>(registry, "EntityAttack1007");
  Add<EntityAttack1013>(registry, "EntityAttack1013");
  Add<EntityAttack1078>(registry, "EntityAttack1078");
  Add<EntityAttack5012>(registry, "EntityAttack5012");
  Add<EntityAttack5013>(registry, "EntityAttack5013");
  Add<EntityAttack5014>(registry, "EntityAttack5014");
}
