// Hero and common-monster weapon classes that carry an effect in the hand: the hand effect shared by several
// weapons, its variants with their own volleys, and the one that draws an aim line during the wind-up.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/battle/weapon/Weapon1024.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/MathQor.h"
#include "src/core/RayCastManager.h"
#include "src/core/Updater.h"

namespace {

// Joined in front of an effect name to make the path for EffectGet: "WeaponHand1024Effect" gives
// "Game/WeaponHand/WeaponHand1024Effect".
constexpr const char* kHandEffectRoot = "Game/WeaponHand/";

// --- Hand effects ---

class Weapon1026 : public Weapon1024 {
 protected:
  // Replaces the default volley with a ring: i from 0 to 3 gives the angles 0, 90, 180 and 270,
  // all with a zero offset.
  void OnAttack(const std::vector<float>&) override {
    for (int32_t i = 0; i < kRing; ++i) CreateBulletOverride(engine::Vector3(), 360.0f / kRing * static_cast<float>(i));
  }

 private:
  static constexpr int32_t kRing = 4;
};

// A ring like Weapon1026's, but its size is a field and the hand effect hangs at the body's first
// bullet anchor when there is one.
class Weapon1027 : public Weapon1024 {
 public:
  int32_t bulletcount = 4;
  float perangle = 0.0f;

 protected:
  void OnInstall() override {
    // Worked out once per install, so bulletcount has to be set before it; 4 bullets give a step
    // of 90 degrees.
    perangle = 360.0f / static_cast<float>(bulletcount);
    BodyMask* body = Entity() != nullptr ? Entity()->m_Body : nullptr;
    // Must come before the base install, which picks the left weapon node only while effectparent
    // is still empty. A body without bullet anchors therefore falls back to that node.
    if (body != nullptr && !body->BulletList.empty()) effectparent = body->BulletList.front().get();
    Weapon1024::OnInstall();
  }
  void OnAttack(const std::vector<float>&) override {
    for (int32_t i = 0; i < bulletcount; ++i) CreateBulletOverride(engine::Vector3(), perangle * static_cast<float>(i));
  }
};

class Weapon1074 : public Weapon1024 {
 protected:
  void OnInstall() override {
    // Set before the base install, because the base builds the effect's path from this field
    // there.
    AttackEffect = "WeaponHand1074Effect";
    Weapon1024::OnInstall();
  }
};

// Its own copy of the hand effect, always under the left weapon node; five single shots 0.3 s apart.
class Weapon1039 : public WeaponBase {
 public:
  engine::Ref<engine::GameObject> effect;
  // Read through the virtual call at install, so a derived class can change the effect by
  // overriding this alone.
  virtual std::string AttackEffect() const { return "WeaponHand1024Effect"; }

 protected:
  void OnInstall() override {
    BodyMask* body = Entity() != nullptr ? Entity()->m_Body : nullptr;
    engine::Transform* parent = body != nullptr ? body->LeftWeapon.get() : nullptr;
    // Without a left weapon node no effect is fetched at all; Weapon1024 would hang it at the
    // entity instead.
    effect = parent != nullptr ? BattleLogic::EffectGet(kHandEffectRoot + AttackEffect()) : nullptr;
    if (effect) {
      effect->transform()->SetParent(parent, false);
      effect->transform()->SetLocalPosition(engine::Vector3());
    }
    if (!mHooked) {
      mHooked = true;
      OnAttackStartEndAction.Add([this] { GiveBack(); });
    }
  }
  void OnUnInstall() override { GiveBack(); }
  void OnAttack(const std::vector<float>&) override {
    // The shots exist only as queued steps, so without an action list the attack fires nothing.
    if (!action) return;
    for (int32_t i = 0; i < kShots; ++i) {
      action->AddActionDelegate([this] { CreateBulletOverride(engine::Vector3(), 0.0f); });
      // The last shot is followed by a wait too, so the queue lasts 5 x 0.3 = 1.5 s, with shots at
      // 0, 0.3, 0.6, 0.9 and 1.2 s.
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kShots = 5;
  static constexpr float kWait = 0.3f;
  // Reached from both the end of the wind-up and the uninstall; whichever comes second finds
  // effect null and does nothing.
  void GiveBack() {
    if (engine::GameObject* o = effect.get()) BattleLogic::EffectCache(o);
    effect = nullptr;
  }
  bool mHooked = false;
};

// The aim line grows from the body to the nearer wall of the weapon's 1-unit-wide path during the
// wind-up; the attack removes it and fires the default volley.
class Weapon1066 : public Weapon1024 {
 public:
  engine::Ref<engine::GameObject> redline;
  // Points into the redline object and does not own it, so DestroyLine clears the two together.
  BulletRedLineCtrl* ctrl = nullptr;
  float time = 0.0f;
  // Seconds the line takes to reach its full length. Grow divides by it, so it must stay above
  // zero.
  float alltime = 0.5f;
  float mindis = 0.0f;

  // Covers a weapon dropped without an uninstall; the base destructor then gives back the hand
  // effect.
  ~Weapon1066() override { DestroyLine(); }

 protected:
  void OnInstall() override {
    AttackEffect = "WeaponHand1066Effect";
    EntityBase* entity = Entity();
    engine::Transform* body = entity != nullptr && entity->m_Body != nullptr ? entity->m_Body->transform() : nullptr;
    if (entity != nullptr) {
      engine::GameObject* o = engine::Resources::Instantiate(kLine);
      if (o != nullptr) {
        redline = o;
        o->transform()->SetParent(body != nullptr ? body : entity->transform(), false);
        o->transform()->SetLocalPosition(engine::Vector3());
        o->transform()->SetLocalRotation(engine::Quaternion::identity());
        o->transform()->SetLocalScale(engine::Vector3::one());
        ctrl = o->GetComponent<BulletRedLineCtrl>();
        if (ctrl != nullptr) ctrl->SetLine(true, 0.0f);
      }
      // Starts the growth from nothing again when the weapon is installed a second time.
      time = 0.0f;
      const engine::Vector3 from = body != nullptr ? body->position() : entity->transform()->position();
      const float facing = entity->eulerAngles().y;
      // Half a unit at right angles to the facing: a facing of 0 gives (0.5, 0, 0). The two casts
      // start on either side of the body and run parallel along the path's edges.
      const engine::Vector3 side(MathQor::Sin(facing + 90.0f) * kHalfWidth, 0.0f, MathQor::Cos(facing + 90.0f) * kHalfWidth);
      float right = 0.0f, left = 0.0f;
      RayCastManager::CastMinDistance(from + side, facing, false, right);
      RayCastManager::CastMinDistance(from - side, facing, false, left);
      // The shorter cast wins: with walls at 6 on the right and 4 on the left the line ends at 4,
      // where the first edge of the path is blocked.
      mindis = std::min(right, left);
      // The callback captures this, so the registration is owned by the weapon and dropped at the
      // attack, at the uninstall or with the weapon itself.
      mGrow = std::make_unique<UpdaterRegistration>("Weapon1066", [this](float delta) { Grow(delta); });
      mGrow->Add(false);
    }
    Weapon1024::OnInstall();
  }
  void OnUnInstall() override {
    DestroyLine();
    mGrow.reset();
    Weapon1024::OnUnInstall();
  }
  void OnAttack(const std::vector<float>& args) override {
    // The line goes before the bullets are fired, and dropping mGrow ends the growth that belongs
    // to the wind-up.
    DestroyLine();
    mGrow.reset();
    WeaponBase::OnAttack(args);
  }

 private:
  static constexpr const char* kLine = "Game/Bullet/Bullet1066_RedLine";
  static constexpr float kHalfWidth = 0.5f;
  void Grow(float delta) {
    // The clamp keeps the line from passing mindis: with mindis 4 and alltime 0.5, a time of 0.25
    // draws 2 units, and any time past 0.5 stays at 4.
    time = std::clamp(time + delta, 0.0f, alltime);
    if (ctrl != nullptr && redline) ctrl->SetLine(true, mindis * time / alltime);
  }
  void DestroyLine() {
    if (engine::GameObject* o = redline.get()) engine::Object::Destroy(o);
    redline = nullptr;
    ctrl = nullptr;
  }
  std::unique_ptr<UpdaterRegistration> mGrow;
};

}  // namespace

// --- The hand effect other families derive from ---

Weapon1024::~Weapon1024() { GiveEffectBack(); }

// Without an entity nothing is changed, and the give-back step is not hooked either, so a later
// install can still do both.
void Weapon1024::OnInstall() {
  EntityBase* entity = Entity();
  if (entity == nullptr) return;
  // Fills only an empty parent, which keeps a choice made by a derived class, and also the node
  // found by an earlier install.
  if (!effectparent && entity->m_Body != nullptr) effectparent = entity->m_Body->LeftWeapon.get();
  // A repeated install may still hold the previous effect; it goes back before the field is
  // overwritten, or it would be lost to the cache.
  GiveEffectBack();
  effect = BattleLogic::EffectGet(kHandEffectRoot + AttackEffect);
  if (engine::GameObject* o = effect.get()) {
    o->transform()->SetParent(effectparent ? effectparent.get() : entity->transform(), false);
    o->transform()->SetLocalPosition(engine::Vector3());
  }
  // Once: a weapon installed again (after a stun) keeps a single give-back step.
  if (!mHooked) {
    mHooked = true;
    OnAttackStartEndAction.Add([this] { GiveEffectBack(); });
  }
}

void Weapon1024::OnUnInstall() { GiveEffectBack(); }

// Clears the field before handing the object over, so the end of the wind-up, the uninstall and
// the destructor can each call this and the same effect is returned only once.
void Weapon1024::GiveEffectBack() {
  engine::GameObject* o = effect.get();
  effect = nullptr;
  if (o != nullptr) BattleLogic::EffectCache(o);
}

// Several names share a class: a change to Weapon1024 also reaches 1025 and 1048, and one to
// Weapon1074 also reaches 1086.
void RegisterWeapon1024_1086(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon1024>(registry, "Weapon1024");
  RegisterWeaponClass<Weapon1024>(registry, "Weapon1025");
  RegisterWeaponClass<Weapon1024>(registry, "Weapon1048");
  RegisterWeaponClass<Weapon1026>(registry, "Weapon1026");
  RegisterWeaponClass<Weapon1027>(registry, "Weapon1027");
  RegisterWeaponClass<Weapon1074>(registry, "Weapon1074");
  RegisterWeaponClass<Weapon1074>(registry, "Weapon1086");
  RegisterWeaponClass<Weapon1039>(registry, "Weapon1039");
  RegisterWeaponClass<Weapon1066>(registry, "Weapon1066");
}
