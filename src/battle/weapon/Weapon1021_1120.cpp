// Hero and common-monster weapon classes that move their shooter or place their bullets: the jump dash,
// the burst that keeps the shooter turned to its target, and bullets at the target or on random cells of
// the room.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"

namespace {

// --- The jump dash ---

class Weapon1082 : public WeaponBase {
 public:
  float distance = 4.0f;
  float delaytime = 0.4f;
  float updatetime = 0.2f;
  // True from JumpStart until the progress reaches 1 or the attack's start phase ends; OnUpdate
  // does nothing while it is false.
  bool bStart = false;
  float starttime = 0.0f;
  float percent = 0.0f, percentbefore = 0.0f, percentchange = 0.0f;
  float x = 0.0f, y = 0.0f;
  engine::Vector3 startpos, endpos;
  const engine::AnimationCurve* curve = nullptr;

 protected:
  void OnInstall() override {
    // The elite length replaces the field's value at install, before any jump reads it.
    if (Entity() != nullptr && Entity()->IsElite()) distance = kEliteDistance;
    curve = LocalModelManager::Instance().CurveModel().GetCurve(kCurve);
    if (curve == nullptr) SdkManager::Bugly_Report("Weapon1082", Utils::FormatString("Curve {0} is missing: the jump stays on the ground.", kCurve));
    mUpdate = std::make_unique<UpdaterRegistration>("Weapon1082", [this](float) { OnUpdate(); });
    mUpdate->Add(false);
    OnAttackStartStartAction.Set([this] { JumpStart(); });
    // Ending the start phase stops the move at once, even when the progress is still below 1.
    OnAttackStartEndAction.Set([this] { bStart = false; });
  }
  void OnUnInstall() override {
    mUpdate.reset();
    OnAttackStartStartAction.Clear();
    OnAttackStartEndAction.Clear();
  }

 private:
  static constexpr float kEliteDistance = 5.0f;
  static constexpr int32_t kCurve = 100025;
  static constexpr int32_t kSound = 5100004;
  static constexpr float kHeight = 3.0f;
  void JumpStart() {
    EntityBase* entity = Entity();
    if (entity == nullptr) return;
    bStart = true;
    mSounded = false;
    percentbefore = 0.0f;
    // The move waits out the wind-up: a jump begun at 10.0 s starts moving at 10.4 s and is
    // complete at 10.6 s.
    starttime = Updater::AliveTime() + delaytime;
    // The line is fixed here, so turning during the wind-up does not bend the path.
    const DashLine line = DashLineOf(*entity, distance);
    x = line.x;
    y = line.y;
    startpos = line.from;
    endpos = line.to;
  }
  void OnUpdate() {
    EntityBase* entity = Entity();
    if (!bStart || entity == nullptr) return;
    const float now = Updater::AliveTime();
    if (now < starttime) return;
    if (!mSounded) {
      mSounded = true;
      if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBattleSpecial(kSound, entity->transform()->position());
    }
    // With starttime 10.4 and updatetime 0.2, a frame at 10.45 gives 0.25. The clamp makes a late
    // frame land on exactly 1.
    percent = std::clamp((now - starttime) / updatetime, 0.0f, 1.0f);
    percentchange = percent - percentbefore;
    percentbefore = percent;
    // Only the progress gained since the last frame is applied, so the steps add up to the whole
    // line at any frame rate: going from 0.1 to 0.25 moves 0.15 of it.
    entity->SetPositionBy((endpos - startpos) * percentchange);
    engine::Vector3 p = entity->transform()->position();
    // Height is set outright from the curve rather than added, so it does not build up over
    // frames: a curve value of 0.5 puts the entity at 1.5. The position is read after the
    // horizontal step to keep that step.
    p.y = (curve != nullptr ? curve->Evaluate(percent) : 0.0f) * kHeight;
    entity->SetPosition(p);
    if (percent >= 1.0f) bStart = false;
  }
  std::unique_ptr<UpdaterRegistration> mUpdate;
  // The take-off sound plays on the first moving frame of each jump (its progress can still read 0 there).
  bool mSounded = false;
};

// --- The tracking burst ---

class Weapon1090 : public WeaponBase {
 public:
  float range = 45.0f;
  int32_t bulletcount = 5;

 protected:
  void OnInstall() override {
    mTurn = std::make_unique<UpdaterRegistration>("Weapon1090", [this](float) { Turn(); });
    mTurn->Add(false);
  }
  void OnUnInstall() override { mTurn.reset(); }
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    for (int32_t i = 0; i < bulletcount; ++i) {
      // The angle is drawn when the shot fires, relative to the facing that Turn has set by then.
      action->AddActionDelegate([this] { CreateBulletOverride(engine::Vector3(), GameLogic::Random(-range, range)); });
      // The wait is drawn while queueing, so the burst's rhythm is settled at the start; five
      // shots take at most 0.5 s.
      action->AddActionWait(GameLogic::Random(0.0f, kMaxWait));
    }
    // Queued last, so the turning lasts through the final wait. OnInstall is what creates it
    // again.
    action->AddActionDelegate([this] { mTurn.reset(); });
  }

 private:
  static constexpr float kMaxWait = 0.1f;
  // Runs on each update, apart from the action queue, so the shooter keeps facing a moving target
  // between shots.
  void Turn() {
    EntityBase* entity = Entity();
    if (entity == nullptr || entity->GetIsDead()) return;
    EntityBase* target = entity->m_HatredTarget();
    if (target == nullptr) return;
    const engine::Vector3 d = target->transform()->position() - entity->transform()->position();
    entity->m_AttackCtrl.RotateHero(Utils::getAngle(d.x, d.z));
  }
  std::unique_ptr<UpdaterRegistration> mTurn;
};

// The same tracking burst with eight shots, whose waits add up to at most 0.8 s.
class Weapon1089 : public Weapon1090 {
 protected:
  void OnInit() override { bulletcount = kCount; }

 private:
  static constexpr int32_t kCount = 8;
};

// --- Bullets at the target ---

// A bullet placed at a world point with the full payload. Without a target these weapons fire nothing:
// the attack controllers start attacks only with one.
class WeaponAtTarget : public WeaponBase {
 protected:
  // The bullet is created without an offset and then moved, because the point is in world space
  // and not relative to the shooter.
  void ShotAt(engine::Vector3 at) {
    BulletBase* bullet = CreateBullet(engine::Vector3(), 0.0f);
    if (bullet == nullptr) return;
    bullet->transform()->SetPosition(at);
    SetBaseAttribute(bullet);
    bullet->SetTarget(Target, ParabolaSize);
  }
  // Returns false and leaves out untouched when there is no target, so callers must check the
  // result before using the point.
  bool TargetPos(engine::Vector3& out) const {
    if (EntityBase* t = Target.get()) {
      out = t->transform()->position();
      return true;
    }
    return false;
  }
};

class Weapon1021 : public WeaponAtTarget {
 protected:
  void OnAttack(const std::vector<float>&) override {
    engine::Vector3 at;
    if (TargetPos(at)) ShotAt(at);
  }
};

class Weapon1037 : public WeaponAtTarget {
 public:
  float range = 3.0f;

 protected:
  void OnAttack(const std::vector<float>&) override {
    if (!action || !Target) return;
    for (int32_t i = 0; i < kShots; ++i) {
      if (i > 0) action->AddActionWait(kWait);
      // The target's position is read again for each shot, so the bullets follow its movement. If
      // it is gone by then, only that shot is skipped.
      action->AddActionDelegate([this] {
        engine::Vector3 at;
        if (!TargetPos(at)) return;
        // Each axis is drawn separately, so the area is a square: at range 3 a corner lies about
        // 4.2 units from the target.
        ShotAt(at + engine::Vector3(GameLogic::Random(-range, range), 0.0f, GameLogic::Random(-range, range)));
      });
    }
  }

 private:
  static constexpr int32_t kShots = 3;
  static constexpr float kWait = 0.2f;
};

class Weapon1120 : public WeaponAtTarget {
 protected:
  void OnAttack(const std::vector<float>&) override {
    engine::Vector3 at;
    if (!TargetPos(at) || !action) return;
    // This shot leaves immediately; only the random cells go through the queue.
    ShotAt(at);
    for (int32_t i = 0; i < kCells; ++i) {
      // The wait comes before each shot, so the cells are hit from 0.05 s to 0.6 s after the first
      // bullet.
      action->AddActionWait(kWait);
      action->AddActionDelegate([this] {
        MapCreator* map = MapCreator::Current();
        // Each step draws its own cell, and nothing here keeps two steps from drawing the same
        // one.
        if (map != nullptr && map->HasGrid()) ShotAt(map->GetQueries().RandomPosition());
      });
    }
  }

 private:
  static constexpr int32_t kCells = 12;
  static constexpr float kWait = 0.05f;
};

}  // namespace

// The classes above are local to this source, so other code reaches them through the names
// registered here.
void RegisterWeapon1021_1120(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon1082>(registry, "Weapon1082");
  RegisterWeaponClass<Weapon1090>(registry, "Weapon1090");
  RegisterWeaponClass<Weapon1089>(registry, "Weapon1089");
  RegisterWeaponClass<Weapon1021>(registry, "Weapon1021");
  RegisterWeaponClass<Weapon1037>(registry, "Weapon1037");
  RegisterWeaponClass<Weapon1120>(registry, "Weapon1120");
}
