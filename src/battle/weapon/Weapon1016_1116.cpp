// Hero and common-monster weapon classes that fire fans, rings and timed single shots (an elite's choice
// often drawn by a coin), shots that follow a tween sequence of their own, and free bullets straight from
// the pool (from the entity, or from the room's border cells). Angles are yaw offsets from the facing,
// positive to the right.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/battle/weapon/WeaponVolleys.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Utils.h"

namespace {

using namespace weapon_volleys;

// Elite and a coin: a fan of 4 over 90 once; otherwise three single shots 0.1 s apart. The coin is drawn
// only for an elite.
class Weapon1016 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() != nullptr && Entity()->IsElite() && MathQor::RandomBool()) {
      Fan(*this, kFanCount, kFan);
      return;
    }
    if (!action) return;
    for (int32_t i = 0; i < kShots; ++i) {
      if (i > 0) action->AddActionWait(kWait);
      action->AddActionDelegate([this] { CreateBulletOverride(engine::Vector3(), 0.0f); });
    }
  }

 private:
  static constexpr int32_t kFanCount = 4;
  static constexpr float kFan = 90.0f;
  static constexpr int32_t kShots = 3;
  static constexpr float kWait = 0.1f;
};

// The rotating cross: 36 steps, each a short wait and then four shots a quarter turn apart, turned by
// 10 degrees more than the step before.
class Weapon1030 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    for (int32_t i = 0; i < kSteps; ++i) {
      action->AddActionWait(kWait);
      action->AddActionDelegate([this, i] { Ring(*this, kArms, kTurn * static_cast<float>(i)); });
    }
  }

 private:
  static constexpr int32_t kSteps = 36;
  static constexpr int32_t kArms = 4;
  static constexpr float kTurn = 10.0f;
  static constexpr float kWait = 0.01f;
};

// Four along the world diagonals, whatever the facing.
class Weapon1040 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    const float facing = Entity() != nullptr ? Entity()->eulerAngles().y : 0.0f;
    for (int32_t i = 0; i < 4; ++i) CreateBulletOverride(engine::Vector3(), 90.0f * static_cast<float>(i) + 45.0f - facing);
  }
};

// Three bullets, each with its own spawn offset and yaw offset.
class Weapon1047 : public WeaponBase {
 public:
  float startoffset = 0.5f;
  float rotateoffset = 15.0f;

 protected:
  void OnAttack(const std::vector<float>&) override {
    for (int32_t i = 0; i < kShots; ++i) {
      const engine::Vector3 at(GameLogic::Random(-startoffset, startoffset), 0.0f, GameLogic::Random(-startoffset, startoffset));
      CreateBulletOverride(at, GameLogic::Random(-rotateoffset, rotateoffset));
    }
  }

 private:
  static constexpr int32_t kShots = 3;
};

// Elite, coin yes: four single shots 0.18 s apart; elite, coin no: the four diagonals; else the default.
class Weapon1063 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>& args) override {
    if (Entity() == nullptr || !Entity()->IsElite()) {
      WeaponBase::OnAttack(args);
      return;
    }
    if (!MathQor::RandomBool()) {
      Set(*this, {45.0f, 135.0f, 225.0f, 315.0f});
      return;
    }
    if (!action) return;
    for (int32_t i = 0; i < kShots; ++i) {
      action->AddActionDelegate([this] { CreateBulletOverride(engine::Vector3(), 0.0f); });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kShots = 4;
  static constexpr float kWait = 0.18f;
};

class Weapon1065 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>& args) override {
    if (Entity() != nullptr && Entity()->IsElite()) Fan(*this, 3, 90.0f);
    else WeaponBase::OnAttack(args);
  }
};

// A fan of 3 over 120; an elite fires it three times 0.1 s apart (with the trailing wait).
class Weapon1078 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr || !Entity()->IsElite() || !action) {
      Fan(*this, 3, 120.0f);
      return;
    }
    for (int32_t i = 0; i < kShots; ++i) {
      action->AddActionDelegate([this] { Fan(*this, 3, 120.0f); });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kShots = 3;
  static constexpr float kWait = 0.1f;
};

class Weapon1088 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override { Ring(*this, 8, GameLogic::Random(0.0f, kFullTurn)); }
};

template <int32_t Count, int32_t All, int32_t Out = 0>
class WeaponFan : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override { Fan(*this, Count, static_cast<float>(All), 0.0f, static_cast<float>(Out)); }
};

class Weapon1060 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override { Fan(*this, 6, 125.0f); }
};

class Weapon1101 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override { Fan(*this, 3, 90.0f, GameLogic::Random(-20.0f, 20.0f)); }
};

// Shots of a tween sequence: each attack's sequence is its own; the uninstall kills only the latest, so an
// earlier one still running fires on, as long as its weapon is there.
class WeaponSequenced : public WeaponBase {
 public:
  engine::Sequence seq;

 protected:
  void OnUnInstall() override {
    if (seq.IsActive()) seq.Kill(false);
  }
  struct Step {
    float angle;  // for a spray: the low end of the range
    float high;   // the high end (equal to angle for a fixed shot)
    float out;
    float interval;  // after the shot; 0 for none
  };
  void Play(const std::vector<Step>& steps) {
    seq = engine::Tweens::NewSequence();
    std::weak_ptr<int> life = mLife;
    for (const Step& s : steps) {
      seq.AppendCallback([this, life, s] {
        if (life.expired() || Entity() == nullptr) return;
        ShotOut(*this, s.high > s.angle ? GameLogic::Random(s.angle, s.high) : s.angle, s.out);
      });
      if (s.interval > 0.0f) seq.AppendInterval(s.interval);
    }
    seq.SetUpdate(false);
  }

 private:
  std::shared_ptr<int> mLife = std::make_shared<int>(0);
};

class Weapon1054 : public WeaponSequenced {
 protected:
  void OnAttack(const std::vector<float>&) override { Play({{-30, -30, 1, 0.05f}, {-180, -180, 1, 0.03f}, {20, 20, 1, 0}}); }
};

class Weapon1071 : public WeaponSequenced {
 protected:
  void OnAttack(const std::vector<float>&) override { Play({{-30, 0, 0, 0.33f}, {0, 30, 0, 0.33f}, {-15, 15, 0, 0.33f}}); }
};

class Weapon1097 : public WeaponSequenced {
 protected:
  void OnAttack(const std::vector<float>&) override {
    Play({{-30, 0, 0, 0.22f}, {0, 30, 0, 0.22f}, {-15, 15, 0, 0.22f}, {-20, 20, 0, 0.22f}, {-30, 30, 0, 0.22f}});
  }
};

// Free bullets: made straight from the other pool with the plain payload, not from the fire point.
BulletBase* FreeBullet(WeaponBase& w, engine::Vector3 at, float yaw) {
  ReleaseManager* release = GameLogic::Release();
  EntityBase* entity = w.m_Entity.get();
  if (release == nullptr || entity == nullptr) return nullptr;
  return release->Bullet()->CreateBullet(entity, w.BulletID, at, yaw);
}

// A cross of four free bullets along the world axes, half a unit out and half a unit up.
class Weapon1100 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    const engine::Vector3 p = Entity()->transform()->position();
    for (int32_t i = 0; i < 4; ++i) {
      const float a = 90.0f * static_cast<float>(i);
      FreeBullet(*this, p + engine::Vector3(kOut * MathQor::Sin(a), kUp, kOut * MathQor::Cos(a)), a);
    }
  }

 private:
  static constexpr float kOut = 0.5f;
  static constexpr float kUp = 0.5f;
};

// From the walls: up to seven border cells shoot a free bullet each toward the entity.
class Weapon1116 : public WeaponBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    MapCreator* map = MapCreator::Current();
    if (Entity() == nullptr || map == nullptr || !map->HasGrid()) return;
    const engine::Vector3 p = Entity()->transform()->position();
    const std::vector<engine::Vector3> cells = map->GetQueries().RandomOutPositions(kCells);
    for (size_t i = 0; i < cells.size() && i < static_cast<size_t>(kCells); ++i) {
      const engine::Vector3 d = p - cells[i];
      FreeBullet(*this, cells[i] + engine::Vector3(0.0f, kUp, 0.0f), Utils::getAngle(d.x, d.z));
    }
  }

 private:
  static constexpr int32_t kCells = 7;
  static constexpr float kUp = 1.0f;
};

}  // namespace

void RegisterWeapon1016_1116(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon1016>(registry, "Weapon1016");
  RegisterWeaponClass<Weapon1030>(registry, "Weapon1030");
  RegisterWeaponClass<Weapon1040>(registry, "Weapon1040");
  RegisterWeaponClass<Weapon1047>(registry, "Weapon1047");
  RegisterWeaponClass<Weapon1060>(registry, "Weapon1060");
  RegisterWeaponClass<Weapon1063>(registry, "Weapon1063");
  RegisterWeaponClass<Weapon1065>(registry, "Weapon1065");
  RegisterWeaponClass<Weapon1078>(registry, "Weapon1078");
  RegisterWeaponClass<Weapon1088>(registry, "Weapon1088");
  RegisterWeaponClass<WeaponFan<2, 50>>(registry, "Weapon1093");
  RegisterWeaponClass<WeaponFan<4, 90>>(registry, "Weapon1098");
  RegisterWeaponClass<WeaponFan<4, 120, 2>>(registry, "Weapon1099");
  RegisterWeaponClass<Weapon1101>(registry, "Weapon1101");
  RegisterWeaponClass<Weapon1054>(registry, "Weapon1054");
  RegisterWeaponClass<Weapon1071>(registry, "Weapon1071");
  RegisterWeaponClass<Weapon1071>(registry, "Weapon1105");
  RegisterWeaponClass<Weapon1097>(registry, "Weapon1097");
  RegisterWeaponClass<Weapon1100>(registry, "Weapon1100");
  RegisterWeaponClass<Weapon1116>(registry, "Weapon1116");
}
