// The monsters' dash weapons: the entity rushes ahead during the wind-up, then fires its default volley.
// Each id only sets how far, after how long and how fast; one throws bullets out to both sides as it goes.
#include <string>

#include "engine/scene/Transform.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/GameLogic.h"

namespace {

// A dash of the given length (units), delay and duration (seconds) after the wind-up starts.
template <int32_t DistanceCenti, int32_t DelayCenti, int32_t DurationCenti>
class WeaponDash : public WeaponSprintBase {
 protected:
  void OnInit() override {
    distance = DistanceCenti / 100.0f;
    delaytime = DelayCenti / 100.0f;
    updatetime = DurationCenti / 100.0f;
  }
};

class Weapon5032 : public WeaponDash<1000, 40, 10> {};
class Weapon5033 : public WeaponDash<800, 20, 10> {};
class Weapon5041 : public WeaponDash<350, 20, 10> {};
class Weapon5042 : public WeaponDash<500, 20, 10> {};
class Weapon5070 : public WeaponDash<700, 50, 10> {};
class Weapon5097 : public WeaponDash<700, 30, 25> {};
class Weapon5098 : public WeaponDash<800, 55, 10> {};
class Weapon5099 : public WeaponDash<1000, 70, 15> {};

// A dash that throws a pair of bullets out to its sides every onedis units, at whole-degree angles.
class Weapon5090 : public WeaponDash<900, 60, 10> {
 public:
  float onedis = 2.4f;
  float alldis = 0.0f;
  // The thrown bullet and how far it is lobbed.
  int32_t trailbullet = 5089;
  float traildistance = 10.0f;

 protected:
  void OnInit() override {
    WeaponDash::OnInit();
    alldis = 0.0f;
  }
  void OnUpdateMove(float currentdis) override {
    alldis += currentdis;
    if (alldis < onedis) return;
    alldis -= onedis;
    EntityBase* entity = Entity();
    if (entity == nullptr || entity->GetIsDead() || entity->m_HatredTarget() == nullptr) return;
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr || release->Bullet() == nullptr) return;
    engine::Vector3 from = entity->position();
    if (entity->m_Body != nullptr && entity->m_Body->EffectMask) from = entity->m_Body->EffectMask->position();
    const float facing = entity->eulerAngles().y;
    const float r1 = static_cast<float>(GameLogic::Random(-15, 15));
    const float r2 = static_cast<float>(GameLogic::Random(-15, 15));
    for (float yaw : {facing + r1 + 90.0f, facing - r2 - 90.0f})
      if (BulletBase* b = release->Bullet()->CreateBullet(entity, trailbullet, from, yaw)) b->SetPosFromTarget(traildistance);
  }
};

}  // namespace

void RegisterWeaponSprint5032_5099(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon5032>(registry, "Weapon5032");
  RegisterWeaponClass<Weapon5033>(registry, "Weapon5033");
  RegisterWeaponClass<Weapon5041>(registry, "Weapon5041");
  RegisterWeaponClass<Weapon5042>(registry, "Weapon5042");
  RegisterWeaponClass<Weapon5070>(registry, "Weapon5070");
  RegisterWeaponClass<Weapon5090>(registry, "Weapon5090");
  RegisterWeaponClass<Weapon5097>(registry, "Weapon5097");
  RegisterWeaponClass<Weapon5098>(registry, "Weapon5098");
  RegisterWeaponClass<Weapon5099>(registry, "Weapon5099");
}
