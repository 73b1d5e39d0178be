// Hero and common-monster weapon classes whose only work is the pattern and timing of their shots, the
// dash weapons, and the equipment variants of the weapon-change skills' weapons. Angles are yaw offsets
// from the facing, positive to the right; each shot is a complete one (its own spread, the payload and
// the target).
#include <cmath>
#include <memory>
#include <vector>

#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/Weapon1004.h"
#include "src/battle/weapon/Weapon1012.h"
#include "src/battle/weapon/Weapon8001.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/battle/weapon/WeaponVolleys.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Utils.h"
#include "src/tables/models/EntityModels.h"

namespace {

using namespace weapon_volleys;

// A class whose one attack fires the listed angles once.
template <int32_t... Angles>
class WeaponSet : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    for (float a : {static_cast<float>(Angles)...}) CreateBulletOverride(engine::Vector3(), a);
  }
};

template <int32_t Count>
class WeaponRing : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override { Ring(*this, Count); }
};

// Elite: three at -45, 0, 45; else the default volley.
class Weapon1002 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>& args) override {
    if (Entity() != nullptr && Entity()->IsElite()) Set(*this, {-45.0f, 0.0f, 45.0f});
    else WeaponBase::OnAttack(args);
  }
};

// Four single shots a quarter turn to the left each, each followed by a short wait.
class Weapon1006 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    for (int32_t i = 0; i < kShots; ++i) {
      action->AddActionDelegate([this, i] { CreateBulletOverride(engine::Vector3(), -90.0f * static_cast<float>(i)); });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kShots = 4;
  static constexpr float kWait = 0.04f;
};

// Two shots 0.2 s apart (with the trailing wait); each draws the row's spread once more.
class Weapon1008 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    for (int32_t i = 0; i < kShots; ++i) {
      action->AddActionDelegate([this] {
        const float spread = m_Data->RandomAngle;
        if (Entity() != nullptr && Entity()->IsElite()) {
          for (float a : {-45.0f, 0.0f, 45.0f}) CreateBulletOverride(engine::Vector3(), a + GameLogic::Random(-spread, spread));
        } else {
          CreateBulletOverride(engine::Vector3(), GameLogic::Random(-spread, spread));
        }
      });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kShots = 2;
  static constexpr float kWait = 0.2f;
};

void Weapon1004Attack(WeaponBase& w) { Set(w, {-45.0f, 0.0f, 45.0f}); }

// Dashes: the dash of WeaponSprintBase during the wind-up, then the default volley.
template <int32_t Distance, int32_t EliteDistance, int32_t DelayMs, int32_t UpdateMs>
class WeaponDash : public WeaponSprintBase {
 protected:
  void OnInit() override {
    const bool elite = Entity() != nullptr && Entity()->IsElite();
    distance = static_cast<float>(elite ? EliteDistance : Distance);
    delaytime = static_cast<float>(DelayMs) / 1000.0f;
    updatetime = static_cast<float>(UpdateMs) / 1000.0f;
  }
};

}  // namespace

namespace weapon_volleys {

BulletBase* ShotOut(WeaponBase& w, float angle, float out) {
  const engine::Vector3 at(out * MathQor::Sin(angle), 0.0f, out * MathQor::Cos(angle));
  return w.CreateBulletOverride(at, angle);
}

void Ring(WeaponBase& w, int32_t count, float turn) {
  for (int32_t i = 0; i < count; ++i) w.CreateBulletOverride(engine::Vector3(), turn + kFullTurn / count * static_cast<float>(i));
}

void Fan(WeaponBase& w, int32_t count, float all, float turn, float out) {
  for (int32_t i = 0; i < count; ++i) ShotOut(w, turn + Utils::GetBulletAngle(i, count, all), out);
}

void Set(WeaponBase& w, std::initializer_list<float> angles) {
  for (float a : angles) w.CreateBulletOverride(engine::Vector3(), a);
}

}  // namespace weapon_volleys

void Weapon1004::OnAttack(const std::vector<float>&) { Weapon1004Attack(*this); }

void Weapon1012::OnAttack(const std::vector<float>&) {
  if (!action) return;
  for (int32_t i = 0; i < kShots; ++i) {
    action->AddActionDelegate([this, i] { CreateBulletOverride(engine::Vector3(), -45.0f * static_cast<float>(i)); });
    action->AddActionWait(kWait);
  }
}

void RegisterWeapon1002_1116(engine::ClassRegistry<WeaponBase>& registry) {
  // The default volley, marked.
  for (const char* name : {"Weapon1077", "Weapon1117", "Weapon1010701", "Weapon1018"}) RegisterWeaponClass<WeaponBase>(registry, name);
  RegisterWeaponClass<Weapon1002>(registry, "Weapon1002");
  RegisterWeaponClass<Weapon1002>(registry, "Weapon1032");
  RegisterWeaponClass<Weapon1004>(registry, "Weapon1004");
  RegisterWeaponClass<Weapon1004>(registry, "Weapon1085");
  RegisterWeaponClass<Weapon1004>(registry, "Weapon1107");
  RegisterWeaponClass<Weapon1004>(registry, "Weapon1058");
  RegisterWeaponClass<Weapon1004>(registry, "Weapon1084");
  RegisterWeaponClass<WeaponSet<45, 0, -45>>(registry, "Weapon1036");
  RegisterWeaponClass<WeaponSet<45, 0, -45>>(registry, "Weapon1114");
  RegisterWeaponClass<WeaponRing<4>>(registry, "Weapon1005");
  RegisterWeaponClass<WeaponRing<4>>(registry, "Weapon1109");
  RegisterWeaponClass<Weapon1006>(registry, "Weapon1006");
  RegisterWeaponClass<Weapon1008>(registry, "Weapon1008");
  RegisterWeaponClass<WeaponSet<-60, -30, 0, 30, 60>>(registry, "Weapon1010");
  RegisterWeaponClass<WeaponSet<-60, -30, 0, 30, 60>>(registry, "Weapon1108");
  RegisterWeaponClass<WeaponSet<-60, -30, 0, 30, 60>>(registry, "Weapon1103");
  RegisterWeaponClass<WeaponRing<8>>(registry, "Weapon1011");
  RegisterWeaponClass<WeaponRing<8>>(registry, "Weapon1110");
  RegisterWeaponClass<WeaponRing<8>>(registry, "Weapon1115");
  RegisterWeaponClass<Weapon1012>(registry, "Weapon1012");
  RegisterWeaponClass<WeaponDash<2, 4, 400, 100>>(registry, "Weapon1014");
  RegisterWeaponClass<WeaponDash<2, 4, 400, 100>>(registry, "Weapon1015");
  RegisterWeaponClass<WeaponDash<4, 4, 400, 100>>(registry, "Weapon1044");
  RegisterWeaponClass<WeaponDash<7, 7, 800, 200>>(registry, "Weapon1091");
  RegisterWeaponClass<WeaponRing<12>>(registry, "Weapon1028");
  RegisterWeaponClass<WeaponSet<-30, 0, 30>>(registry, "Weapon1033");
  RegisterWeaponClass<WeaponRing<6>>(registry, "Weapon1051");
  RegisterWeaponClass<WeaponRing<6>>(registry, "Weapon1052");
  RegisterWeaponClass<WeaponSet<0, 180>>(registry, "Weapon1053");
  RegisterWeaponClass<WeaponSet<-20, 0, 20>>(registry, "Weapon1059");
  RegisterWeaponClass<WeaponCallBase>(registry, "Weapon1081");
  // The equipment variants and the monster ids of the weapon-change skills' weapons.
  for (const char* name : {"Weapon10031", "Weapon10121", "Weapon1010201", "Weapon1010202", "Weapon1010203", "Weapon1010204"})
    RegisterWeaponClass<Weapon8003>(registry, name);
  for (const char* name : {"Weapon1010301", "Weapon1010501", "Weapon1010601", "Weapon1010302", "Weapon1010303", "Weapon1010304"})
    RegisterWeaponClass<Weapon8002>(registry, name);
  for (const char* name : {"Weapon1010401", "Weapon1010402", "Weapon1010403", "Weapon1010404"})
    RegisterWeaponClass<Weapon8001>(registry, name);
}
