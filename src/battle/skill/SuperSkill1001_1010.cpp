// The super skills: rings and bursts of bullets, buffs on the hero or on every enemy. Dormant in play:
// no flow grants one or fires it; UseSkill runs the strike.
#include <memory>
#include <sstream>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/tables/EntityAttributeBase.h"
#include "src/tables/models/MapGoods.h"

namespace {

// A bullet of the id for the hero at its position raised by the settings' height, heading angle degrees.
BulletBase* Shoot(EntityHero* hero, int32_t bulletId, engine::Vector3 at, float angle) {
  if (hero == nullptr) return nullptr;
  at.y += SkillSettings::Float("shotHeight");
  return SuperSkillBase::CreateBullet()(hero, bulletId, at, angle);
}

std::string Text(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// A buff to the hero with no source.
class SuperSkillHeroBuff : public SuperSkillBase {
 public:
  explicit SuperSkillHeroBuff(const char* buffSetting) : mSetting(buffSetting) {}

 protected:
  void OnUseSkill() override { BattleLogic::SendBuff(m_Entity, SkillSettings::Int(mSetting), {}); }

 private:
  const char* mSetting;
};

}  // namespace

// A ring of bullets all around the hero.
class SuperSkill1001 : public SuperSkillBase {
 protected:
  void OnUseSkill() override {
    const engine::Vector3 at = m_Entity->position();
    const int32_t count = SkillSettings::Int("superRingCount");
    const float step = SkillSettings::Float("superRingStep");
    for (int32_t i = 0; i < count; ++i) Shoot(m_Entity, SkillSettings::Int("superBullet"), at, static_cast<float>(i) * step);
  }
};

// A buff from the hero to every living, shown enemy, each with an effect; then a camera shake.
class SuperSkill1003 : public SuperSkillBase {
 protected:
  void OnUseSkill() override {
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr) return;
    std::vector<EntityBase*> targets;
    for (const auto& ref : release->Entity()->GetEntities()) {
      auto* e = static_cast<EntityBase*>(ref.get());
      if (EntityManager::IsAlive(e) && !BattleLogic::IsSameTeam(m_Entity, e)) targets.push_back(e);
    }
    for (EntityBase* e : targets) {
      BattleLogic::SendBuff(e, m_Entity, SkillSettings::Int("superEnemyBuff1003"), {});
      e->PlayEffect(SkillSettings::Int("superEnemyFx1003"));
    }
    GameNode::CameraShake(static_cast<CameraShakeType>(SkillSettings::Int("superShake1003")));
  }
};

// A burst of shots along the hero's facing at each shot, queued one after another.
class SuperSkill1004 : public SuperSkillBase {
 public:
  std::unique_ptr<ActionBasic> action = std::make_unique<ActionBasic>();

 protected:
  void OnInit() override { action->Init(false); }
  void OnDeInit() override { action->DeInit(); }
  void OnUseSkill() override {
    const int32_t shots = SkillSettings::Int("superBurstShots");
    const float wait = SkillSettings::Float("superBurstWait");
    for (int32_t i = 0; i < shots; ++i) {
      action->AddActionDelegate([this] {
        Shoot(m_Entity, SkillSettings::Int("superBullet"), m_Entity->position(), m_Entity->transform()->eulerAngles().y);
      });
      if (i + 1 < shots) action->AddActionWait(wait);
    }
  }
};

// The hero's regeneration raised by percent.
class SuperSkill1005 : public SuperSkillBase {
 public:
  float percent = 0;

 protected:
  void OnUseSkill() override {
    if (m_Entity->m_EntityData) m_Entity->m_EntityData->ExcuteAttributes("HPRecover% + " + Text(percent));
  }
};

// Four rebounding bullets on the diagonals carrying a debuff.
class SuperSkill1009 : public SuperSkillBase {
 protected:
  void OnUseSkill() override {
    const engine::Vector3 at = m_Entity->position();
    const int32_t rebound = SkillSettings::Int("superCrossRebound");
    for (float angle : SkillSettings::Floats("superCrossAngles")) {
      BulletBase* bullet = Shoot(m_Entity, SkillSettings::Int("superCrossBullet"), at, angle);
      BulletTransmit* transmit = bullet != nullptr ? bullet->Transmit() : nullptr;
      if (transmit == nullptr) continue;
      if (transmit->attribute) transmit->attribute->ReboundWall = EntityAttributeBase::ValueRange(1, rebound, rebound);
      transmit->AddDebuffs({SkillSettings::Int("superCrossDebuff")});
      bullet->UpdateBulletAttribute();
    }
  }
};

SuperSkillBase::BulletMaker& SuperSkillBase::CreateBullet() {
  static BulletMaker maker = [](EntityHero* hero, int32_t bulletId, engine::Vector3 at, float angle) -> BulletBase* {
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr) return nullptr;
    return release->PlayerBullet()->CreateBullet(hero, bulletId, at, angle);
  };
  return maker;
}

void RegisterSuperSkills(engine::ClassRegistry<SuperSkillBase>& r) {
  r.Register<SuperSkill1001>("SuperSkill1001");
  r.Register("SuperSkill1002", [] { return std::make_unique<SuperSkillHeroBuff>("superHeroBuff1002"); });
  r.Register<SuperSkill1003>("SuperSkill1003");
  r.Register<SuperSkill1004>("SuperSkill1004");
  r.Register<SuperSkill1005>("SuperSkill1005");
  r.Register("SuperSkill1006", [] { return std::make_unique<SuperSkillHeroBuff>("superHeroBuff1006"); });
  r.Register("SuperSkill1007", [] { return std::make_unique<SuperSkillHeroBuff>("superHeroBuff1007"); });
  r.Register("SuperSkill1008", [] { return std::make_unique<SuperSkillHeroBuff>("superHeroBuff1008"); });
  r.Register<SuperSkill1009>("SuperSkill1009");
  r.Register("SuperSkill1010", [] { return std::make_unique<SuperSkillHeroBuff>("superHeroBuff1010"); });
}
