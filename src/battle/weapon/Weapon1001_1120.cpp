// Hero and common-monster weapon classes that hook the attack animation, carry a hand effect, install a
// skill or an attribute change while installed, draw an aim line, track their target, throw blades that
// come back, or place bullets at the target or on random cells of the room.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/Weapon1001.h"
#include "src/battle/weapon/Weapon1003.h"
#include "src/battle/weapon/Weapon1013.h"
#include "src/battle/weapon/Weapon1020.h"
#include "src/battle/weapon/Weapon1024.h"
#include "src/battle/weapon/Weapon8001.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/RayCastManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"

#include "engine/culture/Culture.h"

namespace {

// Defines weapons that prepare on install, act during the attack phases and tidy up on uninstall.
// OnInstall sets callbacks, fetches a hand effect, gives a skill or registers a per-frame update;
// OnAttack then creates bullets at once or queues them on action with waits between. Hand
// visibility, pooled effects, held skills and the aim line have release steps that may be reached
// by several routes, so these steps tolerate being called twice. Queued steps run later than
// OnAttack, which is why those that need the target or the map look it up again. The names
// registered at the end lead to the classes, sometimes several to one class.
constexpr const char* kHandEffectRoot = "Game/WeaponHand/";

void HandShow(WeaponBase& weapon, bool show) {
  if (EntityBase* e = weapon.m_Entity.get()) e->WeaponHandShow(show);
}

// --- The thrown weapons ---

class Weapon1009 : public Weapon1003 {
 protected:
  float HiddenTime() const override { return 0.5f; }
  // Weapon1003::OnInstall copies this into ParabolaSize, so a change takes effect at the next
  // install.
  int32_t ThrowSpread() const override { return 1; }
};

// --- The returning weapon of the hero's passive ---

class Weapon10041 : public WeaponBase {
 public:
  int32_t throughID = 1200001;
  float awayAttack = 0.0f;

 protected:
  void OnInstall() override {
    EntityBase* entity = Entity();
    // Reset ahead of the early returns: an install that stops halfway must not look applied to
    // OnUnInstall.
    mApplied = false;
    if (entity == nullptr || entity->m_EntityData == nullptr) return;
    const int32_t skill = SkillID();
    const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skill);
    std::optional<float> away, through;
    // Index 2 is the highest one read, hence the minimum of three entries. Too few entries are
    // treated like a missing row.
    if (row != nullptr && row->Args.size() >= kArgs) {
      away = engine::Culture::ParseFloat(row->Args[0]);
      through = engine::Culture::ParseFloat(row->Args[2]);
    }
    // A row that cannot say how much the weapon takes and gives changes nothing.
    if (!away || !through) {
      // Monsters fire this weapon too, a fresh one each attack: one report per row is enough.
      static std::set<int32_t> reported;
      // The static set outlives the single weapon, so a second instance with the same skill id
      // stays silent while a different id is still reported once.
      if (reported.insert(skill).second)
        SdkManager::Bugly_Report("Weapon10041", Utils::FormatString("SkillBattle {0} has no row with {1} readable Args: the weapon installs nothing.", skill, kArgs));
      return;
    }
    // Turns a fraction into percentage points: Args[0] of 0.6 gives about 40, applied as -40.
    awayAttack = (1.0f - *away) * 100.0f;
    mModify.Apply(entity, -awayAttack);
    // The skill receives the complement of Args[2] as its argument, so 0.75 in the row arrives as
    // 0.25.
    entity->AddSkillInternal(throughID, SkillArgs{1.0f - *through});
    OnAttackEndStartAction.Set([this] { HandShow(*this, false); });
    OnAttackEndEndAction.Set([this] { HandShow(*this, true); });
    OnAttackInterruptAction.Set([this] { HandShow(*this, true); });
    mApplied = true;
  }
  void OnUnInstall() override {
    // Without a completed install there is nothing to undo, and a second uninstall must not take
    // the attack change back twice.
    if (!mApplied) return;
    mApplied = false;
    OnAttackEndStartAction.Clear();
    OnAttackEndEndAction.Clear();
    OnAttackInterruptAction.Clear();
    EntityBase* entity = Entity();
    mModify.TakeBack(entity);
    if (entity != nullptr) entity->RemoveSkill(throughID);
  }

 private:
  static constexpr size_t kArgs = 3;
  static constexpr int32_t kTrialSkill = 9010044;
  static int32_t SkillID() {
    BattleModuleData* run = BattleLogic::RunData();
    if (run != nullptr && run->GetMode() == GameMode::eTestHero) return kTrialSkill;
    LocalSave* save = LocalSave::InstanceIfExists();
    const LocalSave::HeroOne* hero = save != nullptr ? save->GetHero() : nullptr;
    return hero != nullptr ? hero->PassiveSkillID() : 0;
  }
  bool mApplied = false;
  AttackModifyChange mModify;
};

// --- Alternating hands ---

class Weapon10101 : public WeaponBase {
 public:
  int32_t count = 0;

 protected:
  void OnInstall() override {
    OnAttackStartStartAction.Set([this] {
      ++count;
      AnimationCtrlBase* animator = Entity() != nullptr ? Entity()->mAniCtrlBase.get() : nullptr;
      if (animator == nullptr) return;
      // Odd attacks use the right-hand clips and even ones restore the defaults. The count goes up
      // even when no animator is found, so the order of hands does not depend on it.
      const bool right = count % 2 == 1;
      animator->SetAnimationValue(kAttackPrev, right ? "AttackRightPrev" : kAttackPrev);
      animator->SetAnimationValue(kAttackEnd, right ? "AttackRightEnd" : kAttackEnd);
    });
  }
  void OnUnInstall() override { OnAttackStartStartAction.Clear(); }
};

// --- Extra diagonal pairs ---

class Weapon1113 : public WeaponBase {
 protected:
  // Adds 2, which OnUnInstall subtracts again. Changing one amount without the other would shift
  // the owner's attribute with each change of weapon.
  void OnInstall() override { Excute("BulletForSide + 2"); }
  void OnUnInstall() override { Excute("BulletForSide - 2"); }

 private:
  void Excute(const char* text) {
    if (Entity() != nullptr && Entity()->m_EntityData != nullptr) Entity()->m_EntityData->ExcuteAttributes(text);
  }
};

// --- Blades ---

class Weapon1096 : public Weapon1020 {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (MathQor::RandomBool()) {
      for (int32_t i = 0; i < kBlades; ++i) CreateBlade(Utils::GetBulletAngle(i, kBlades, kFan));
      return;
    }
    // The fan above creates its blades directly, while this pattern needs the queue. The first
    // blade has no wait before it; a 0.15 s wait follows each one.
    if (!action) return;
    for (int32_t i = 0; i < kBlades; ++i) {
      action->AddActionDelegate([this] { CreateBlade(0.0f); });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kBlades = 3;
  static constexpr float kFan = 90.0f;
  static constexpr float kWait = 0.15f;
};

// --- Hand effects ---

class Weapon1026 : public Weapon1024 {
 protected:
  void OnAttack(const std::vector<float>&) override {
    // Four bullets a quarter turn apart: 0, 90, 180 and 270 degrees.
    for (int32_t i = 0; i < kRing; ++i) CreateBulletOverride(engine::Vector3(), 360.0f / kRing * static_cast<float>(i));
  }

 private:
  static constexpr int32_t kRing = 4;
};

class Weapon1027 : public Weapon1024 {
 public:
  int32_t bulletcount = 4;
  float perangle = 0.0f;

 protected:
  void OnInstall() override {
    // Worked out once per install: four bullets give steps of 90 degrees. A later change of
    // bulletcount alters the number of shots but not the step until the next install.
    perangle = 360.0f / static_cast<float>(bulletcount);
    BodyMask* body = Entity() != nullptr ? Entity()->m_Body : nullptr;
    // Has to be set before the base install, which falls back to the left weapon node only while
    // effectparent is empty.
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
    // Chosen before the base install because that is where the name is joined to kHandEffectRoot
    // and the effect is fetched.
    AttackEffect = "WeaponHand1074Effect";
    Weapon1024::OnInstall();
  }
};

// Its own copy of the hand effect, always under the left weapon node; five single shots 0.3 s apart.
class Weapon1039 : public WeaponBase {
 public:
  engine::Ref<engine::GameObject> effect;
  // A subclass can override this to change the effect; OnInstall asks for the name when it builds
  // the path.
  virtual std::string AttackEffect() const { return "WeaponHand1024Effect"; }

 protected:
  void OnInstall() override {
    BodyMask* body = Entity() != nullptr ? Entity()->m_Body : nullptr;
    engine::Transform* parent = body != nullptr ? body->LeftWeapon.get() : nullptr;
    // With no left weapon node, no effect is taken from the pool at all. Weapon1024 differs here,
    // as it falls back to the entity's own transform.
    effect = parent != nullptr ? BattleLogic::EffectGet(kHandEffectRoot + AttackEffect()) : nullptr;
    if (effect) {
      effect->transform()->SetParent(parent, false);
      effect->transform()->SetLocalPosition(engine::Vector3());
    }
    // The callback is added, not set, and OnUnInstall leaves it in place, so a second install must
    // not add another.
    if (!mHooked) {
      mHooked = true;
      OnAttackStartEndAction.Add([this] { GiveBack(); });
    }
  }
  void OnUnInstall() override { GiveBack(); }
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    // Shots fall at 0, 0.3, 0.6, 0.9 and 1.2 s. The wait after the fifth keeps the queue busy
    // until 1.5 s.
    for (int32_t i = 0; i < kShots; ++i) {
      action->AddActionDelegate([this] { CreateBulletOverride(engine::Vector3(), 0.0f); });
      action->AddActionWait(kWait);
    }
  }

 private:
  static constexpr int32_t kShots = 5;
  static constexpr float kWait = 0.3f;
  void GiveBack() {
    // Called at the end of the wind-up and again on uninstall; the empty reference makes the
    // second call do nothing, so the effect goes back to the pool once.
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
  // A raw pointer into the object held by redline, meaningful only while that object exists.
  // DestroyLine clears the two together.
  BulletRedLineCtrl* ctrl = nullptr;
  float time = 0.0f;
  float alltime = 0.5f;
  float mindis = 0.0f;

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
      time = 0.0f;
      const engine::Vector3 from = body != nullptr ? body->position() : entity->transform()->position();
      const float facing = entity->eulerAngles().y;
      // Half a unit to the side of the facing. At 0 degrees this is (0.5, 0, 0), so the two rays
      // start 1 unit apart and run parallel.
      const engine::Vector3 side(MathQor::Sin(facing + 90.0f) * kHalfWidth, 0.0f, MathQor::Cos(facing + 90.0f) * kHalfWidth);
      float right = 0.0f, left = 0.0f;
      RayCastManager::CastMinDistance(from + side, facing, false, right);
      RayCastManager::CastMinDistance(from - side, facing, false, left);
      // The line stops at whichever wall comes first: with 6 on one side and 4.5 on the other, it
      // grows to 4.5.
      mindis = std::min(right, left);
      mGrow = std::make_unique<UpdaterRegistration>("Weapon1066", [this](float delta) { Grow(delta); });
      mGrow->Add(false);
    }
    // Runs even without an entity; the base install then returns at once.
    Weapon1024::OnInstall();
  }
  void OnUnInstall() override {
    DestroyLine();
    mGrow.reset();
    Weapon1024::OnUnInstall();
  }
  void OnAttack(const std::vector<float>& args) override {
    // The line and its growth end before the volley is fired, so no later update draws on a
    // destroyed line.
    DestroyLine();
    mGrow.reset();
    WeaponBase::OnAttack(args);
  }

 private:
  static constexpr const char* kLine = "Game/Bullet/Bullet1066_RedLine";
  static constexpr float kHalfWidth = 0.5f;
  void Grow(float delta) {
    // The clamp keeps a long frame from overshooting: 0.48 plus 0.05 becomes 0.5, and the line
    // stops at its full length.
    time = std::clamp(time + delta, 0.0f, alltime);
    // Length rises linearly with time: with mindis 8, it is 4 after 0.25 s and 8 after 0.5 s. The
    // redline test comes with the ctrl test because ctrl cannot tell when its object has been
    // destroyed.
    if (ctrl != nullptr && redline) ctrl->SetLine(true, mindis * time / alltime);
  }
  void DestroyLine() {
    if (engine::GameObject* o = redline.get()) engine::Object::Destroy(o);
    redline = nullptr;
    ctrl = nullptr;
  }
  std::unique_ptr<UpdaterRegistration> mGrow;
};

// --- The jump dash ---

class Weapon1082 : public WeaponBase {
 public:
  float distance = 4.0f;
  float delaytime = 0.4f;
  float updatetime = 0.2f;
  bool bStart = false;
  float starttime = 0.0f;
  float percent = 0.0f, percentbefore = 0.0f, percentchange = 0.0f;
  float x = 0.0f, y = 0.0f;
  engine::Vector3 startpos, endpos;
  const engine::AnimationCurve* curve = nullptr;

 protected:
  void OnInstall() override {
    if (Entity() != nullptr && Entity()->IsElite()) distance = kEliteDistance;
    curve = LocalModelManager::Instance().CurveModel().GetCurve(kCurve);
    if (curve == nullptr) SdkManager::Bugly_Report("Weapon1082", Utils::FormatString("Curve {0} is missing: the jump stays on the ground.", kCurve));
    // Registered for as long as the weapon is installed. OnUpdate does nothing until JumpStart
    // raises bStart.
    mUpdate = std::make_unique<UpdaterRegistration>("Weapon1082", [this](float) { OnUpdate(); });
    mUpdate->Add(false);
    OnAttackStartStartAction.Set([this] { JumpStart(); });
    // The end of the wind-up stops the movement even if percent has not reached 1.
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
    // The move waits for delaytime: a wind-up starting at 10.0 moves the entity from 10.4 to 10.6.
    starttime = Updater::AliveTime() + delaytime;
    const float facing = entity->eulerAngles().y;
    x = MathQor::Sin(facing);
    y = MathQor::Cos(facing);
    startpos = entity->transform()->position();
    engine::Vector3 dir(x, 0.0f, y);
    dir = dir.magnitude() > 0.00001f ? dir.normalized() : engine::Vector3::zero();
    // The direction has no vertical part, so start and end share one height and the steps along
    // the path are level. The jump's height is added separately in OnUpdate.
    endpos = startpos + dir * distance;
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
    percent = std::clamp((now - starttime) / updatetime, 0.0f, 1.0f);
    // Movement goes in steps of progress, so the frame rate does not change the total. Updates at
    // 0.25, 0.6 and 1 move by 0.25, 0.35 and 0.4 of the path, together the full distance of 4, or
    // 5 for an elite.
    percentchange = percent - percentbefore;
    percentbefore = percent;
    entity->SetPositionBy((endpos - startpos) * percentchange);
    // Read again after the step above so that its x and z are kept. The height is then replaced,
    // not added to: a curve value of 0.5 puts the entity at 1.5.
    engine::Vector3 p = entity->transform()->position();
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
    // Turning starts with the install, so the owner already follows its target during the wind-up.
    mTurn = std::make_unique<UpdaterRegistration>("Weapon1090", [this](float) { Turn(); });
    mTurn->Add(false);
  }
  void OnUnInstall() override { mTurn.reset(); }
  void OnAttack(const std::vector<float>&) override {
    if (!action) return;
    for (int32_t i = 0; i < bulletcount; ++i) {
      // The angle is rolled when the shot fires, within 45 degrees either side, while the wait
      // after it is rolled now, as the queue is built.
      action->AddActionDelegate([this] { CreateBulletOverride(engine::Vector3(), GameLogic::Random(-range, range)); });
      action->AddActionWait(GameLogic::Random(0.0f, kMaxWait));
    }
    // Queued behind the last wait, so tracking lasts through the burst. Five waits of up to 0.1 s
    // add at most 0.5 s.
    action->AddActionDelegate([this] { mTurn.reset(); });
  }

 private:
  static constexpr float kMaxWait = 0.1f;
  void Turn() {
    EntityBase* entity = Entity();
    if (entity == nullptr || entity->GetIsDead()) return;
    EntityBase* target = entity->m_HatredTarget();
    if (target == nullptr) return;
    const engine::Vector3 d = target->transform()->position() - entity->transform()->position();
    // The angle comes from the x and z differences alone, so a height difference does not affect
    // the turn.
    entity->m_AttackCtrl.RotateHero(Utils::getAngle(d.x, d.z));
  }
  std::unique_ptr<UpdaterRegistration> mTurn;
};

class Weapon1089 : public Weapon1090 {
 protected:
  // OnAttack reads bulletcount when it builds the queue, so the inherited burst grows to eight
  // shots with no other change.
  void OnInit() override { bulletcount = kCount; }

 private:
  static constexpr int32_t kCount = 8;
};

// --- Bullets at the target ---

// A bullet placed at a world point with the full payload. Without a target these weapons fire nothing:
// the attack controllers start attacks only with one.
class WeaponAtTarget : public WeaponBase {
 protected:
  void ShotAt(engine::Vector3 at) {
    BulletBase* bullet = CreateBullet(engine::Vector3(), 0.0f);
    if (bullet == nullptr) return;
    // The bullet is created with no offset and then moved to the world point, before its
    // attributes and target are set.
    bullet->transform()->SetPosition(at);
    SetBaseAttribute(bullet);
    bullet->SetTarget(Target, ParabolaSize);
  }
  // Returns false and leaves out untouched when the target is gone, so callers must test the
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
      // The wait comes before the second and third shots only, which puts them at 0, 0.2 and 0.4 s
      // with no pause at the end.
      if (i > 0) action->AddActionWait(kWait);
      action->AddActionDelegate([this] {
        engine::Vector3 at;
        // The target may vanish between shots, and its position is read anew each time. A shot
        // without a target is dropped.
        if (!TargetPos(at)) return;
        // The two axes are rolled separately, so shots land in a square of 6 by 6 units around the
        // target, up to about 4.2 away in the corners.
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
    // Both are needed before anything is fired: with no action, even the immediate shot at the
    // target is left out.
    if (!TargetPos(at) || !action) return;
    ShotAt(at);
    // Twelve more shots follow 0.05 s apart, the last at 0.6 s. They go to random positions and do
    // not depend on the target still being there.
    for (int32_t i = 0; i < kCells; ++i) {
      action->AddActionWait(kWait);
      action->AddActionDelegate([this] {
        // The map is looked up as each shot fires, not when it is queued; without a map or its
        // grid that shot is skipped.
        MapCreator* map = MapCreator::Current();
        if (map != nullptr && map->HasGrid()) ShotAt(map->GetQueries().RandomPosition());
      });
    }
  }

 private:
  static constexpr int32_t kCells = 12;
  static constexpr float kWait = 0.05f;
};

}  // namespace

// --- The classes other families derive from ---

void Weapon1001::OnInstall() {
  engine::GameObject* hand = Entity() != nullptr ? Entity()->GetWeaponHand() : nullptr;
  engine::Transform* gong = hand != nullptr ? hand->transform()->Find("child/gong") : nullptr;
  weaponAni = gong != nullptr ? gong->gameObject()->GetComponent<engine::Animation>() : nullptr;
  // The animation is switched on for the time the weapon is installed; OnUnInstall switches it
  // off.
  if (weaponAni) weaponAni->SetEnabled(true);
  OnAttackStartStartAction.Set([this] { Play("weapon1001_prev"); });
  OnAttackEndStartAction.Set([this] { Play("weapon1001_end"); });
  OnAttackInterruptAction.Set([this] { Play("weapon1001_reset"); });
}

void Weapon1001::OnUnInstall() {
  if (weaponAni) weaponAni->SetEnabled(false);
  OnAttackStartStartAction.Clear();
  OnAttackEndStartAction.Clear();
  OnAttackInterruptAction.Clear();
}

void Weapon1001::Play(const char* clip) {
  if (weaponAni) weaponAni->Play(clip);
}

Weapon1003::~Weapon1003() { ShowHand(); }

void Weapon1003::OnInstall() {
  ParabolaSize = ThrowSpread();
  OnAttackStartEndAction.Set([this] {
    if (Entity() == nullptr) return;
    HandShow(*this, false);
    mHandHidden = true;
    // HiddenTime is virtual, so a subclass sets the delay. Without an action the hand stays hidden
    // until OnUnInstall or the destructor shows it.
    if (action) action->AddActionWaitDelegate(HiddenTime(), [this] { ShowHand(); });
  });
}

void Weapon1003::OnUnInstall() {
  OnAttackStartEndAction.Clear();
  ShowHand();
}

void Weapon1003::ShowHand() {
  if (!mHandHidden) return;
  mHandHidden = false;
  HandShow(*this, true);
}

void HeldSkill::Hold(EntityBase* entity, int32_t skillid) {
  // Refusing a skill the entity already has keeps ownership clear: Release removes only what this
  // object added.
  if (entity == nullptr || mSkill != 0 || entity->skillsList.count(skillid) > 0) return;
  // Not a learned skill: the battle's resume record must not keep what only the weapon gives.
  entity->AddSkillInternal(skillid, {});
  if (entity->skillsList.count(skillid) == 0) return;
  mEntity = entity;
  mSkill = skillid;
}

void HeldSkill::Release() {
  if (mSkill == 0) return;
  const int32_t id = mSkill;
  // Cleared before RemoveSkill, so a nested or repeated Release returns at the first test.
  mSkill = 0;
  if (EntityBase* entity = mEntity.get()) entity->RemoveSkill(id);
  mEntity = nullptr;
}

void Weapon1013::OnInstall() { mSkill.Hold(Entity(), kSkill); }

void Weapon1013::OnUnInstall() { mSkill.Release(); }

Weapon1020::~Weapon1020() { ShowHand(); }

void Weapon1020::OnInstall() {
  bDizzyRemove = false;
  OnAttackStartEndAction.Set([this] { HideHand(); });
  std::weak_ptr<int> life = mLife;
  // The weak reference to mLife is tested before this is used, because the callback can be run
  // after the weapon is gone.
  OnBulletCache = [this, life] {
    if (!life.expired()) OnBladeBack();
  };
  // The other half is in OnBladeBack, which passes true to SetAttackEndActionEnd when a blade
  // returns.
  _attackend_actionend = false;
}

void Weapon1020::OnUnInstall() {
  OnBulletCache = nullptr;
  OnAttackStartEndAction.Clear();
  ShowHand();
}

void Weapon1020::OnAttack(const std::vector<float>&) { CreateBlade(0.0f); }

BulletBase* Weapon1020::CreateBlade(float angle, bool through) {
  BulletBase* blade = CreateBulletOverride(engine::Vector3(), angle);
  if (blade == nullptr) return nullptr;
  if (BulletTransmit* payload = blade->Transmit(); payload != nullptr && through) {
    payload->mThroughEnemy = 1;
    payload->mThroughRatio = 1.0f;
  }
  blade->SetTarget(Target, ParabolaSize);
  // The blade calls back once, for this flight only: a pooled object flies again for other shooters,
  // and outlives this weapon.
  std::weak_ptr<int> life = mLife;
  // The object may be back in use for another shot when its callback runs; comparing the id with
  // the one stored here tells the two flights apart.
  const int32_t flight = blade->bulletids;
  engine::Ref<PauseObject> self = blade;
  // Shared through a pointer because a std::function can be copied: the copies see the same flag,
  // so the return counts once.
  auto once = std::make_shared<bool>(false);
  blade->OnBulletCache = [this, life, flight, self, once] {
    auto* b = static_cast<BulletBase*>(self.get());
    if (*once || life.expired() || b == nullptr || b->bulletids != flight) return;
    *once = true;
    OnBladeBack();
  };
  return blade;
}

// The hand shows again when the blade is back.
void Weapon1020::OnBladeBack() {
  // With several blades out, the first to return shows the hand; for the others ShowHand finds the
  // flag already cleared.
  ShowHand();
  SetAttackEndActionEnd(true);
}

void Weapon1020::HideHand() {
  if (Entity() == nullptr) return;
  HandShow(*this, false);
  mHandHidden = true;
}

void Weapon1020::ShowHand() {
  if (!mHandHidden) return;
  mHandHidden = false;
  HandShow(*this, true);
}

Weapon1024::~Weapon1024() { GiveEffectBack(); }

void Weapon1024::OnInstall() {
  EntityBase* entity = Entity();
  if (entity == nullptr) return;
  // A parent chosen earlier is kept, whether by a subclass or by a previous install.
  if (!effectparent && entity->m_Body != nullptr) effectparent = entity->m_Body->LeftWeapon.get();
  // An effect still held is returned first; otherwise the assignment below would drop the
  // reference and it would never get back to the pool.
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

void Weapon1024::GiveEffectBack() {
  engine::GameObject* o = effect.get();
  // Emptied before the effect is handed over, so the end of the wind-up, the uninstall and the
  // destructor can all call this and return it once.
  effect = nullptr;
  if (o != nullptr) BattleLogic::EffectCache(o);
}

// The names are the keys by which weapons are found, so they must stay unique. Variants reuse a
// class: Weapon1086 runs as Weapon1074, while Weapon1025 and Weapon1048 run as Weapon1024.
void RegisterWeapon1001_1120(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1001");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010101");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010102");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010103");
  RegisterWeaponClass<Weapon1001>(registry, "Weapon1010104");
  RegisterWeaponClass<Weapon1003>(registry, "Weapon1003");
  RegisterWeaponClass<Weapon1003>(registry, "Weapon1057");
  RegisterWeaponClass<Weapon1003>(registry, "Weapon1064");
  RegisterWeaponClass<Weapon1009>(registry, "Weapon1009");
  RegisterWeaponClass<Weapon1009>(registry, "Weapon1072");
  RegisterWeaponClass<Weapon10041>(registry, "Weapon10041");
  RegisterWeaponClass<Weapon10101>(registry, "Weapon10101");
  RegisterWeaponClass<Weapon1013>(registry, "Weapon1013");
  RegisterWeaponClass<Weapon1113>(registry, "Weapon1113");
  RegisterWeaponClass<Weapon1020>(registry, "Weapon1020");
  RegisterWeaponClass<Weapon1020>(registry, "Weapon1043");
  RegisterWeaponClass<Weapon1020>(registry, "Weapon1104");
  RegisterWeaponClass<Weapon1096>(registry, "Weapon1096");
  RegisterWeaponClass<Weapon1024>(registry, "Weapon1024");
  RegisterWeaponClass<Weapon1024>(registry, "Weapon1025");
  RegisterWeaponClass<Weapon1024>(registry, "Weapon1048");
  RegisterWeaponClass<Weapon1026>(registry, "Weapon1026");
  RegisterWeaponClass<Weapon1027>(registry, "Weapon1027");
  RegisterWeaponClass<Weapon1074>(registry, "Weapon1074");
  RegisterWeaponClass<Weapon1074>(registry, "Weapon1086");
  RegisterWeaponClass<Weapon1039>(registry, "Weapon1039");
  RegisterWeaponClass<Weapon1066>(registry, "Weapon1066");
  RegisterWeaponClass<Weapon1082>(registry, "Weapon1082");
  RegisterWeaponClass<Weapon1090>(registry, "Weapon1090");
  RegisterWeaponClass<Weapon1089>(registry, "Weapon1089");
  RegisterWeaponClass<Weapon1021>(registry, "Weapon1021");
  RegisterWeaponClass<Weapon1037>(registry, "Weapon1037");
  RegisterWeaponClass<Weapon1120>(registry, "Weapon1120");
}
