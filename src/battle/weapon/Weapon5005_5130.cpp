// Monster and boss weapons 5005 to 5130: scattered sprays, aimed sprays that keep the shooter facing its
// target, strikes along a line, weaving volleys and returning blades.
#include <string>

#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/Weapon1013.h"
#include "src/battle/weapon/Weapon1020.h"
#include "src/battle/weapon/Weapon1024.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/battle/weapon/WeaponMonsterBase.h"
#include "src/battle/weapon/WeaponMonsterShots.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {

using namespace monster_shots;

// The two curves the weaving bullets follow, mirror images of each other.
constexpr float kCurveA = 100011.0f;
constexpr float kCurveB = 100012.0f;

// A scattered spray: each bullet its own spawn offset and heading.
class Weapon5005 : public WeaponMonsterBase {
 public:
  float posoffset = 1.0f;
  int32_t bulletcount = 20;

 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    PlaySound(kBurst);
    for (int32_t i = 0; i < bulletcount; ++i) {
      const float x = GameLogic::Random(-posoffset, posoffset);
      const float z = GameLogic::Random(-posoffset, posoffset);
      Shot(GameLogic::Random(-90.0f, 90.0f), x, z);
    }
  }
};

class Weapon5120 : public Weapon5005 {
 protected:
  void OnInstall() override {
    posoffset = 0.5f;
    bulletcount = 15;
  }
};

// An aimed spray: shots at random headings with random waits, the shooter facing its target meanwhile.
class Weapon5011 : public WeaponMonsterBase {
 public:
  float range = 45.0f;
  int32_t shots = 30;

 protected:
  void OnInstall() override {
    StartTurning(ClassName(), [] { return true; }, true);
  }
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    for (int32_t i = 0; i < shots; ++i) {
      action->AddActionDelegate(Guard([this] { Shot(GameLogic::Random(-range, range)); }));
      action->AddActionWait(GameLogic::Random(0.0f, 0.1f));
    }
    action->AddActionDelegate(Guard([this] { StopTurning(); }));
  }
};

class Weapon5127 : public Weapon5011 {
 public:
  Weapon5127() { shots = 8; }
};

class Weapon5012 : public Weapon1013 {};

class Weapon5013 : public Weapon5012 {
 protected:
  void OnAttack(const std::vector<float>&) override {
    for (float a : {-45.0f, 0.0f, 45.0f}) CreateBulletOverride(engine::Vector3(), a);
  }
};

// Three returning blades that do not pass through enemies.
class Weapon5016 : public Weapon1020 {
 protected:
  void OnAttack(const std::vector<float>&) override {
    for (float a : {60.0f, 0.0f, -60.0f}) CreateBlade(a, false);
  }
};

// The returning blade of its base, with the heavy shooters' skill while installed.
class Weapon5017 : public Weapon1020 {
 protected:
  void OnInstall() override {
    Weapon1020::OnInstall();
    mSkill.Hold(Entity(), kHeldSkill);
  }
  void OnUnInstall() override {
    Weapon1020::OnUnInstall();
    mSkill.Release();
  }

 private:
  HeldSkill mSkill;
};

// Three shots turned off to one side, the hand glowing until the wind-up ends.
class Weapon5036 : public Weapon1024 {
 protected:
  void OnAttack(const std::vector<float>&) override {
    for (float a : {0.0f, 45.0f, 90.0f}) CreateBulletOverride(engine::Vector3(), a);
  }
};

// Eight shots on the world's compass, whatever the facing.
class Weapon5038 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    const float facing = Entity()->eulerAngles().y;
    for (int32_t i = 0; i < 8; ++i) Shot(45.0f * i - facing);
  }
};

// A sweep out and back: four shots from one side to past the other, then four back.
class Weapon5040 : public WeaponMonsterBase {
 public:
  float allangle = 90.0f;
  int32_t count = 3;
  float perangle = 0.0f;

 protected:
  void OnInstall() override { perangle = allangle / static_cast<float>(count - 1); }
  void OnAttack(const std::vector<float>&) override {
    Burst(8, 0.1f, [this](int32_t k) {
      const int32_t i = k % 4;
      Shot(k < 4 ? perangle * i - allangle / 2.0f : allangle / 2.0f - perangle * i);
    });
  }
};

class Weapon5044 : public WeaponMonsterBase {
 public:
  int32_t count = 7;

 protected:
  void OnInstall() override { StartTurning(ClassName()); }
  void OnAttack(const std::vector<float>&) override {
    Burst(count, 0.2f, [this](int32_t) { Shot(GameLogic::Random(-45.0f, 45.0f)); }, false);
    if (action) action->AddActionDelegate(Guard([this] { StopTurning(); }));
  }
};

// Strikes along the line the shooter faced when the attack fired; it turns toward its target only in
// the first half second of the attack.
class Weapon5045 : public WeaponMonsterBase {
 public:
  int32_t count = 7;
  float starttime = 0.0f;
  float attackprevtime = 0.5f;
  engine::Vector3 dir;

 protected:
  void OnInit() override {
    starttime = Updater::AliveTime();
    attackprevtime = 0.5f;
    StartTurning(ClassName(), [this] { return Updater::AliveTime() - starttime < attackprevtime; });
  }
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr || !action) return;
    dir = Utils::GetDirection(Entity()->eulerAngles().y);
    for (int32_t k = 0; k < 5; ++k) {
      action->AddActionDelegate(Guard([this, k] {
        if (Entity() != nullptr) PlaceAt(Entity()->position() + dir * (static_cast<float>(k + 1) * 3.5f));
      }));
      if (k < count - 1) action->AddActionWait(0.07f);
    }
  }
};

// Weaving volleys: pairs of bullets on mirrored curves; the follow-through is slowed while installed.
class WeaponWeave : public WeaponMonsterBase {
 public:
  int32_t count = 4;

 protected:
  struct Weave {
    float angle, curve;
  };
  void OnInit() override { ChangeAttackEndSpeed(-0.5f); }
  void OnAttack(const std::vector<float>&) override {
    Burst(count, 0.15f, [this](int32_t v) {
      for (const Weave& w : Volley(v))
        if (BulletBase* b = Shot(w.angle)) b->SetArgs({w.curve});
    }, false);
  }
  virtual std::vector<Weave> Volley(int32_t v) const = 0;
};

class Weapon5047 : public WeaponWeave {
 protected:
  std::vector<Weave> Volley(int32_t) const override {
    return {{0, kCurveA}, {0, kCurveB}, {60, kCurveA}, {60, kCurveB}, {-60, kCurveA}, {-60, kCurveB}};
  }
};

class Weapon5130 : public WeaponWeave {
 protected:
  std::vector<Weave> Volley(int32_t) const override {
    return {{0, kCurveA},   {0, kCurveB},   {60, kCurveA},  {60, kCurveB},  {-60, kCurveA},
            {-60, kCurveB}, {120, kCurveA}, {120, kCurveB}, {180, kCurveA}, {180, kCurveB}};
  }
};

class Weapon5049 : public WeaponMonsterBase {
 public:
  int32_t count = 2;

 protected:
  void OnAttack(const std::vector<float>&) override {
    Burst(count, 0.15f, [this](int32_t v) {
      for (float a : {-45.0f, -15.0f, 15.0f, 45.0f})
        if (BulletBase* b = Shot(a)) b->SetArgs({kCurveA + static_cast<float>(v)});
    }, false);
  }
};

}  // namespace

void RegisterWeapon5005_5130(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon5005>(registry, "Weapon5005");
  RegisterWeaponClass<Weapon5011>(registry, "Weapon5011");
  RegisterWeaponClass<Weapon5012>(registry, "Weapon5012");
  RegisterWeaponClass<Weapon5013>(registry, "Weapon5013");
  RegisterWeaponClass<Weapon5016>(registry, "Weapon5016");
  RegisterWeaponClass<Weapon5017>(registry, "Weapon5017");
  RegisterWeaponClass<Weapon5005>(registry, "Weapon5025");
  RegisterWeaponClass<Weapon5036>(registry, "Weapon5036");
  RegisterWeaponClass<Weapon5038>(registry, "Weapon5038");
  RegisterWeaponClass<Weapon5040>(registry, "Weapon5040");
  RegisterWeaponClass<Weapon5044>(registry, "Weapon5044");
  RegisterWeaponClass<Weapon5045>(registry, "Weapon5045");
  RegisterWeaponClass<Weapon5047>(registry, "Weapon5047");
  RegisterWeaponClass<Weapon5049>(registry, "Weapon5049");
  // The same classes under the later ids that repeat them.
  RegisterWeaponClass<Weapon5045>(registry, "Weapon5072");
  RegisterWeaponClass<Weapon5005>(registry, "Weapon5087");
  RegisterWeaponClass<Weapon5120>(registry, "Weapon5120");
  RegisterWeaponClass<Weapon5127>(registry, "Weapon5127");
  RegisterWeaponClass<Weapon5130>(registry, "Weapon5130");
}
