// The second monster family's behaviours: plain trees written with the tree builder, kinds that fire
// bullet patterns on timers of their own (warning-line crosses, rings, turning fans, a beat of shots on
// a second queue), kinds that build their list again each pass, and the split chains. Times, weights,
// counts and ids are the kind's record in settings/ai/AI3041_3090.json; kinds that differ only in those
// numbers share one class registered under each name.
#include "src/battle/ai/behaviours/AI3041_3090.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBeeBase.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITowerCallBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI3001_3040.h"
#include "src/battle/ai/behaviours/AIFamily.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

using Node = AIBase::Node;
using std::make_shared;

AI_FAMILY("settings/ai/AI3041_3090.json")
using ai::WeaponID;
using ai::Elite;

// The world position of a body anchor, the entity's own without it.
engine::Vector3 AnchorOf(EntityBase* e, engine::Transform* anchor) {
  return anchor != nullptr ? anchor->position() : e->position();
}
engine::Transform* LeftBullet(EntityBase* e) { return e->m_Body != nullptr ? e->m_Body->LeftBullet.get() : nullptr; }

// A burst of count bullets a unit above the entity's feet, the first at startYaw.
#define BurstData_FIELDS(F, O) F(int32_t, count) F(float, startYaw) F(float, height)
struct BurstData {
  AI_RECORD(BurstData_FIELDS)
};
void Burst(EntityBase* e, int32_t bullet, const BurstData& b) {
  if (e == nullptr || b.count < 1) return;
  ai::RingFrom from;
  from.atPoint = true;
  from.point = e->position() + engine::Vector3(0, b.height, 0);
  ai::FireRing(e, bullet, b.count, b.startYaw, from);
}

// A skill every entity of the kind (or only its elites) takes at set-up; none when left out.
#define SkillData_FIELDS(F, O) O(int32_t, skill) O(int32_t, eliteSkill)
struct SkillData {
  AI_RECORD(SkillData_FIELDS)
};
void TakeSkills(EntityBase* e, const SkillData& d) {
  if (e == nullptr) return;
  if (d.skill != 0) e->AddSkill(d.skill);
  if (d.eliteSkill != 0 && e->m_bElite) e->AddSkill(d.eliteSkill);
}

// An elite's own attribute change at set-up ("MoveSpeed%" 10000 is +100 %); none when left out.
#define EliteAttributeData_FIELDS(F, O) O(std::string, attribute) O(int32_t, value)
struct EliteAttributeData {
  AI_RECORD(EliteAttributeData_FIELDS)
};
void EliteAttribute(EntityBase* e, const EliteAttributeData& d) {
  if (d.attribute.empty() || !Elite(e) || e->m_EntityData == nullptr) return;
  e->m_EntityData->ExcuteAttributes(d.attribute, d.value);
}

// A split on death into count children (eliteCount for an elite, when given) of an entity id.
#define SplitData_FIELDS(F, O) F(int32_t, entity) O(int32_t, DivideCount) O(int32_t, eliteCount)
struct SplitData {
  AI_RECORD(SplitData_FIELDS)
};
void Split(AIBase& ai, EntityBase* e, const SplitData& d) {
  const int32_t count = Elite(e) && d.eliteCount > 0 ? d.eliteCount : d.DivideCount;
  if (d.entity != 0 && count > 0) ai.Divide(d.entity, count);
}

// --- AI3041: the warning-line cross ---

#define CrossData_FIELDS(F, O) \
  F(int32_t, before) F(int32_t, shown) F(int32_t, after) F(std::string, line) F(float, lineWidth) \
  F(std::vector<float>, angles) F(float, turned) F(std::vector<float>, axes)
struct CrossData {
  AI_RECORD(CrossData_FIELDS)
};

}  // namespace

void AI3041::OnInit() {
  const CrossData& d = Tuning<CrossData>(*this);
  bulletid = WeaponID(m_Entity);
  const WeaponStat* row = LocalModelManager::Instance().WeaponStatModel().GetBeanById(bulletid);
  attack = row != nullptr ? row->Attack : 0;
  AITree t(*this);
  t.Loop({t.Wait(d.before), t.Do([this, turned = d.turned] {
            startangle = MathQor::RandomBool() ? 0.0f : turned;
            showlines(true);
          }),
          t.Wait(d.shown), t.Do([this] {
            showlines(false);
            CreateBullets();
          }),
          t.Wait(d.after)});
}

std::vector<float> AI3041::Headings() const {
  const CrossData& d = Tuning<CrossData>(*this);
  return startangle == 0.0f ? d.axes : d.angles;
}

void ai::ShowLines(EntityBase* e, std::vector<engine::Ref<BulletRedLineCtrl>>& lines, const std::vector<float>& headings, bool show,
                   const std::string& path, float width) {
  if (e == nullptr) return;
  if (show && lines.empty()) {
    engine::Transform* anchor = LeftBullet(e);
    for (size_t i = 0; i < headings.size(); ++i) {
      engine::GameObject* o = engine::Resources::Instantiate(path);
      if (o == nullptr) continue;
      GameTools::SetParentNormal(o, anchor != nullptr ? anchor : e->transform());
      lines.push_back(o->GetComponent<BulletRedLineCtrl>());
    }
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    BulletRedLineCtrl* line = lines[i].get();
    if (line == nullptr) continue;
    line->gameObject()->SetActive(show);
    if (!show || i >= headings.size()) continue;
    line->transform()->SetEulerAngles(engine::Vector3(0, headings[i], 0));
    line->UpdateLine(false, width);
    line->PlayLineWidth();
  }
}

void ai::ClearLines(std::vector<engine::Ref<BulletRedLineCtrl>>& lines) {
  for (engine::Ref<BulletRedLineCtrl>& line : lines) {
    if (line.get() != nullptr) engine::Object::Destroy(line->gameObject());
  }
  lines.clear();
}

void ai::FireLines(EntityBase* e, int32_t bullet, const std::vector<float>& headings) {
  if (e == nullptr) return;
  const engine::Vector3 at = AnchorOf(e, LeftBullet(e));
  for (float h : headings) ai::FireOne(e, bullet, at, h);
}

void AI3041::showlines(bool show) {
  const CrossData& d = Tuning<CrossData>(*this);
  ai::ShowLines(m_Entity, mLines, Headings(), show, d.line, d.lineWidth);
}

void AI3041::ClearLines() { ai::ClearLines(mLines); }

void AI3041::CreateBullets() { ai::FireLines(m_Entity, bulletid, Headings()); }

void AI3041::OnAIDeInit() { ClearLines(); }

// --- The timed shots ---

void AITimedShots::OnInitOnce() {
  AIBase::OnInitOnce();
  action.Init(false);
}

void AITimedShots::AddAttack() { action.AddAction(GetActionWaitDelegate(Beat(), [this] { Attack(); })); }

void AITimedShots::Attack() {
  if (GetIsAlive()) Shot();
  AddAttack();
}

void AITimedShots::OnAIDeInit() { action.DeInit(); }

namespace {

// AI3063, AI3064, AI3067: a move for ever and a shot every beat.
// aimed: two bullets spread each side of the target's heading, each jittered on its own
// scatter: that many bullets at headings of their own; burst: a ring
// walkCells (Move1052), walk (Move1002 [min, max]; walkFrom: its min drawn at build)
#define BeatData_FIELDS(F, O)                                                                              \
  F(int32_t, beat) F(float, height) O(int32_t, walkCells) O(AIRange, walk) O(AIRange, walkFrom) O(float, spread) \
  O(float, jitter) O(int32_t, scatter) O(BurstData, burst) O(int32_t, armAtSetUp)
struct BeatData {
  AI_RECORD(BeatData_FIELDS)
};
class AIBeatShooter : public AITimedShots {
 protected:
  const BeatData& D() const { return Tuning<BeatData>(*this); }
  int32_t Beat() const override { return D().beat; }
  void OnInitOnce() override {
    AITimedShots::OnInitOnce();
    if (D().armAtSetUp != 0) AddAttack();  // its clock starts before the start delay of the tree
  }
  void OnInit() override {
    const BeatData& d = D();
    AITree t(*this);
    if (d.walkCells > 0) {
      t.Loop({make_shared<AIMove1052>(m_Entity, d.walkCells)});
    } else if (d.walkFrom.max > 0) {
      t.Loop({make_shared<AIMove1002>(m_Entity, AITree::R(d.walkFrom.min, d.walkFrom.max), -1)});
    } else {
      t.Loop({make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max)});
    }
    if (d.armAtSetUp == 0) AddAttack();
  }
  void Shot() override {
    const BeatData& d = D();
    EntityBase* e = m_Entity;
    const int32_t w = WeaponID(e);
    const engine::Vector3 at = e->position() + engine::Vector3(0, d.height, 0);
    if (d.spread > 0.0f) {
      EntityBase* target = BattleLogic::FindTarget(e);
      if (target == nullptr) return;
      const float a = Utils::getAngle(target->position() - e->position());
      ai::FireOne(e, w, at, a - d.spread + GameLogic::Random(-d.jitter, d.jitter));
      ai::FireOne(e, w, at, a + d.spread + GameLogic::Random(-d.jitter, d.jitter));
    } else if (d.scatter > 0) {
      for (int32_t i = 0; i < d.scatter; ++i) ai::FireOne(e, w, at, GameLogic::Random(0.0f, 360.0f));
    } else {
      Burst(e, w, d.burst);
    }
  }
};

// AI3042, AI3048, AI3053, AI3054: walks a few cells and attacks (an elite of AI3054 with its own bullet).
#define WalkAttackData_FIELDS(F, O) F(int32_t, walkCells) O(int32_t, eliteBullet)
struct WalkAttackData {
  AI_RECORD(WalkAttackData_FIELDS)
};
class AIWalkAttack : public AIBase {
 public:
  int32_t bulletid = 0;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const WalkAttackData& d = Tuning<WalkAttackData>(*this);
    bulletid = d.eliteBullet != 0 && Elite(m_Entity) ? d.eliteBullet : WeaponID(m_Entity);
  }
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1052>(m_Entity, Tuning<WalkAttackData>(*this).walkCells), t.Attack(bulletid)});
  }
};

// AI3043, AI3051, AI3061, AI3062: four short hops, an aim, a special attack that does not turn; some take
// a skill at set-up, some build their list again each pass with an extra wait on the first pass only.
#define HopSpecialData_FIELDS(F, O) \
  F(int32_t, hops) F(int32_t, aim) O(int32_t, special) O(int32_t, firstWait) O(SkillData, skills) O(SplitData, split)
struct HopSpecialData {
  AI_RECORD(HopSpecialData_FIELDS)
};
class AIHopSpecial : public AIBase {
 public:
  int32_t randomcount = 0;  // the builds so far

 protected:
  const HopSpecialData& D() const { return Tuning<HopSpecialData>(*this); }
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    TakeSkills(m_Entity, D().skills);
  }
  void OnInit() override {
    const HopSpecialData& d = D();
    AITree t(*this);
    std::vector<Node> list;
    if (d.firstWait > 0 && randomcount == 0) list.push_back(t.Wait(d.firstWait));
    for (int32_t i = 0; i < d.hops; ++i) list.push_back(make_shared<AIMove1034>(m_Entity));
    list.push_back(t.Wait(d.aim));
    list.push_back(t.AttackSpecial(d.special != 0 ? d.special : WeaponID(m_Entity), false));
    ++randomcount;
    for (const Node& n : list) AddAction(n);
    if (d.firstWait > 0) bLoopOnInit = true;
  }
  void OnDeadBefore() override { Split(*this, m_Entity, D().split); }
};

// AI3044, AI3045: shoot and burrow (an elite shoots twice, its second shot another weapon, without rests).
#define BurrowData_FIELDS(F, O) F(AIRange, rest) F(int32_t, eliteSecond) F(int32_t, burrowCells)
struct BurrowData {
  AI_RECORD(BurrowData_FIELDS)
};
class AIShootBurrow : public AIGroundBase {
 protected:
  void OnInit() override {
    const BurrowData& d = Tuning<BurrowData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    if (t.IsElite()) {
      t.Loop({GetActionAttacks(WeaponID(e), 0, 0), GetActionAttacks(d.eliteSecond, 0, 0), make_shared<AIMove1026>(e, d.burrowCells)});
      return;
    }
    t.Loop({GetActionAttacks(WeaponID(e), d.rest.min, d.rest.max), make_shared<AIMove1026>(e, d.burrowCells)});
  }
  Node GetActionAttacks(int32_t n, int32_t a, int32_t b) {
    AITree t(*this);
    return t.Seq({t.Attack(n), t.WaitRandom(a, b)});
  }
};

// AI3046, AI3047, AI3050, AI3055: a move, then shots with a wait after each (AI3055's wait never set).
// move: "Move1022" (near units), "Move1052" (cells) or "Move1018" (walk ms)
#define MoveShotData_FIELDS(F, O) \
  F(std::string, move) O(float, near) O(int32_t, walkCells) O(AIRange, walk) F(int32_t, shots) O(int32_t, waittime)
struct MoveShotData {
  AI_RECORD(MoveShotData_FIELDS)
};
class AIMoveShot : public AIBase {
 protected:
  void OnInit() override {
    const MoveShotData& d = Tuning<MoveShotData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node move = d.move == "Move1022"   ? Node(make_shared<AIMove1022>(e, d.near))
                : d.move == "Move1052" ? Node(make_shared<AIMove1052>(e, d.walkCells))
                                       : Node(make_shared<AIMove1018>(e, d.walk.min, d.walk.max));
    Node shot = t.AttackWait(WeaponID(e), d.waittime, d.waittime);
    t.Loop({move, d.shots > 1 ? Node(t.Times(d.shots, {shot})) : shot});
  }
};

// AI3049: a ring from the bullet anchor every few seconds.
#define RingData_FIELDS(F, O) F(int32_t, wait) F(int32_t, count)
struct RingData {
  AI_RECORD(RingData_FIELDS)
};
class AI3049 : public AIBase {
 public:
  int32_t bulletid = 0;
  void CreateBullets() {
    if (m_Entity == nullptr) return;
    ai::RingFrom from;
    from.atPoint = true;
    from.point = AnchorOf(m_Entity, LeftBullet(m_Entity));
    ai::FireRing(m_Entity, bulletid, Tuning<RingData>(*this).count, 0.0f, from);
  }

 protected:
  void OnInit() override {
    bulletid = WeaponID(m_Entity);
    AITree t(*this);
    t.Loop({t.Wait(Tuning<RingData>(*this).wait), t.Do([this] { CreateBullets(); })});
  }
};

// AI3052: three fans a third of a turn apart, the pattern turning on with every volley for good.
// fans, fanBullets, fanAngle (degrees the fan spans), turn (degrees per volley), out (units from the anchor)
#define FanData_FIELDS(F, O) \
  F(int32_t, before) F(int32_t, after) F(int32_t, fans) F(int32_t, fanBullets) F(float, fanAngle) F(float, turn) F(float, out)
struct FanData {
  AI_RECORD(FanData_FIELDS)
};
class AI3052 : public AIBase {
 public:
  int32_t bulletid = 0;
  float startangle = 0.0f;
  void CreateBullets() {
    const FanData& d = Tuning<FanData>(*this);
    for (int32_t f = 0; f < d.fans; ++f) CreateBulletsByStartAngle(startangle + 360.0f / static_cast<float>(d.fans) * static_cast<float>(f));
    startangle += d.turn;
  }
  void CreateBulletsByStartAngle(float angle) {
    if (m_Entity == nullptr) return;
    const FanData& d = Tuning<FanData>(*this);
    const engine::Vector3 anchor = AnchorOf(m_Entity, LeftBullet(m_Entity));
    for (int32_t i = 0; i < d.fanBullets; ++i) {
      const float h = Utils::GetBulletAngle(i, d.fanBullets, d.fanAngle) + angle;
      ai::FireOne(m_Entity, bulletid, anchor + AITree::Heading(h) * d.out, h);
    }
  }

 protected:
  void OnInit() override {
    const FanData& d = Tuning<FanData>(*this);
    bulletid = WeaponID(m_Entity);
    AITree t(*this);
    t.Loop({t.Wait(d.before), t.Do([this] { CreateBullets(); }), t.Wait(d.after)});
  }
};

// AI3056: a bee whose every entity bursts into stings as it dies.
#define BeeBurstData_FIELDS(F, O) F(BurstData, burst)
struct BeeBurstData {
  AI_RECORD(BeeBurstData_FIELDS)
};
class AI3056 : public AIBeeBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1031>(m_Entity, -1.0f)});
  }
  void OnDeadBefore() override {
    AIBeeBase::OnDeadBefore();
    Burst(m_Entity, WeaponID(m_Entity), Tuning<BeeBurstData>(*this).burst);
  }
};

// AI3057: a tower that calls its unit, one a wave.
using AI3057 = AITowerOfKind<Family>;

// AI3058-AI3060, AI3068, AI3089: bouncing blobs; some split, some burst, an elite may run faster.
#define BlobData_FIELDS(F, O) O(SplitData, split) O(BurstData, burst) O(EliteAttributeData, elite)
struct BlobData {
  AI_RECORD(BlobData_FIELDS)
};
class AIBlob : public AIBase {
 protected:
  const BlobData& D() const { return Tuning<BlobData>(*this); }
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    EliteAttribute(m_Entity, D().elite);
  }
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
  void OnDeadBefore() override {
    Burst(m_Entity, WeaponID(m_Entity), D().burst);
    Split(*this, m_Entity, D().split);
  }
};

// AI3065: wanders and attacks; an elite picks one of two attacks.
#define WanderAttackData_FIELDS(F, O) F(AIRange, walk) F(int32_t, eliteOther) F(int32_t, weaponWeight) F(int32_t, otherWeight)
struct WanderAttackData {
  AI_RECORD(WanderAttackData_FIELDS)
};
class AI3065 : public AIBase {
 protected:
  void OnInit() override {
    const WanderAttackData& d = Tuning<WanderAttackData>(*this);
    AITree t(*this);
    const int32_t w = WeaponID(m_Entity);
    Node attack = t.IsElite() ? t.Random({{d.weaponWeight, t.Attack(w)}, {d.otherWeight, t.Attack(d.eliteOther)}}) : t.Attack(w);
    t.Loop({make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max), attack});
  }
};

// AI3066: waits and attacks while it has a target; during the first battle's tutorial it never acts.
#define GuardShooterData_FIELDS(F, O) F(AIRange, first) F(AIRange, aim) F(int32_t, attack) F(AIRange, rest)
struct GuardShooterData {
  AI_RECORD(GuardShooterData_FIELDS)
};
class AI3066 : public AIBase {
 public:
  bool Conditions() const { return GetIsAlive() && GetHaveHatred(); }

 protected:
  void OnInit() override {
    if (BattleLinks::Get().BattleNeedGuide()) return;
    const GuardShooterData& d = Tuning<GuardShooterData>(*this);
    AITree t(*this);
    t.Loop({t.Seq({t.WaitRandom(d.first.min, d.first.max),
                   AITree::If([this] { return Conditions(); },
                              t.Seq({t.WaitRandom(d.aim.min, d.aim.max), t.Attack(d.attack), t.WaitRandom(d.rest.min, d.rest.max)}))})});
  }
};

// AI3069, AI3070: chase, attack.
class AIChaseAttack : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1044>(m_Entity), t.Attack(WeaponID(m_Entity))});
  }
};

// AI3071: leaps toward a target or attacks, leaping twice as often.
#define LeapAttackData_FIELDS(F, O) F(float, findrange) F(AIRange, rest) F(int32_t, leapWeight) F(int32_t, attackWeight)
struct LeapAttackData {
  AI_RECORD(LeapAttackData_FIELDS)
};
class AI3071 : public AIBase {
 protected:
  void OnInit() override {
    const LeapAttackData& d = Tuning<LeapAttackData>(*this);
    AITree t(*this);
    Node leap = t.Seq({make_shared<AIMove1045>(m_Entity, d.findrange), t.WaitRandom(d.rest.min, d.rest.max)});
    Node attack = t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(d.rest.min, d.rest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.leapWeight, leap}, {d.attackWeight, attack}}))});
  }
};

// AI3072: a turret that shoots while it has a target; an elite turns a step further before each shot
// and does not aim.
#define TurretData_FIELDS(F, O) \
  F(AIRange, eliteFirst) F(AIRange, eliteAim) F(AIRange, eliteRest) F(float, eliteTurn) F(AIRange, first) F(AIRange, aim) F(AIRange, rest)
struct TurretData {
  AI_RECORD(TurretData_FIELDS)
};
class AI3072 : public AIBase {
 public:
  float angle = 0.0f;  // the elite's next facing
  bool Conditions() const { return GetIsAlive() && GetHaveHatred(); }

 protected:
  void OnInit() override {
    const TurretData& d = Tuning<TurretData>(*this);
    AITree t(*this);
    auto guard = [this](Node n) { return AITree::If([this] { return Conditions(); }, n); };
    if (t.IsElite()) {
      Node turn = t.Do([this, step = d.eliteTurn] {
        if (m_Entity != nullptr) m_Entity->m_AttackCtrl.RotateHero(angle);
        angle = std::fmod(angle + step, 360.0f);
      });
      t.Loop({guard(t.Seq({t.WaitRandom(d.eliteFirst.min, d.eliteFirst.max), t.WaitRandom(d.eliteAim.min, d.eliteAim.max), turn,
                           t.Attack(WeaponID(m_Entity), false), t.WaitRandom(d.eliteRest.min, d.eliteRest.max)}))});
      return;
    }
    t.Loop({guard(t.Seq({t.WaitRandom(d.first.min, d.first.max), t.WaitRandom(d.aim.min, d.aim.max), t.Attack(WeaponID(m_Entity)),
                         t.WaitRandom(d.rest.min, d.rest.max)}))});
  }
};

// AI3073: the splitting bat's tree, splitting into its own bats.
#define SplitOnlyData_FIELDS(F, O) F(SplitData, split)
struct SplitOnlyData {
  AI_RECORD(SplitOnlyData_FIELDS)
};
class AI3073 : public AITreeOf<AIBat> {
 public:
  AI3073() : AITreeOf<AIBat>("AI3019") {}

 protected:
  void OnDeadBefore() override { Split(*this, m_Entity, Family().Get<SplitOnlyData>(ClassName()).split); }
};
class AI3074 : public AITreeOf<AIBat> {
 public:
  AI3074() : AITreeOf<AIBat>("AI3002") {}
};
class AI3077 : public AITreeOf<AI3006> {
 public:
  AI3077() : AITreeOf<AI3006>("AI3006") {}
};
// AI3079: the slime's tree; every entity of the kind takes the skill.
class AI3079 : public AITreeOf<AISlime> {
 public:
  AI3079() : AITreeOf<AISlime>("AI3001") {}

 protected:
  void OnInitOnce() override {
    TakeSkills(m_Entity, Family().Get<SkillData>(ClassName()));
    AISlime::OnInitOnce();
  }
};

// AI3075, AI3086, AI3087: chases for a while (and attacks after).
#define ChaseData_FIELDS(F, O) F(AIRange, chase) O(int32_t, attack)
struct ChaseData {
  AI_RECORD(ChaseData_FIELDS)
};
class AIChaseFor : public AIBase {
 protected:
  void OnInit() override {
    const ChaseData& d = Tuning<ChaseData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1006>(m_Entity, d.chase.min, d.chase.max), d.attack != 0 ? t.Attack(WeaponID(m_Entity)) : nullptr});
  }
};

// AI3076: dashes and rests; an elite splits into gunners as it dies.
#define DashRestData_FIELDS(F, O) F(int32_t, dash) F(float, ratio) F(float, createdis) F(AIRange, rest) F(SplitData, eliteSplit)
struct DashRestData {
  AI_RECORD(DashRestData_FIELDS)
};
class AI3076 : public AIBase {
 protected:
  void OnInit() override {
    const DashRestData& d = Tuning<DashRestData>(*this);
    AITree t(*this);
    t.Loop({make_shared<AIMove1056>(m_Entity, d.dash, d.ratio, d.createdis), t.WaitRandom(d.rest.min, d.rest.max)});
  }
  void OnDeadBefore() override {
    AIBase::OnDeadBefore();
    if (Elite(m_Entity)) Split(*this, m_Entity, Tuning<DashRestData>(*this).eliteSplit);
  }
};

// AI3081, AI3083: attack, rest, stroll.
#define AttackStrollData_FIELDS(F, O) F(AIRange, rest) F(AIRange, stroll) F(AIRange, strollRest) F(int32_t, weight)
struct AttackStrollData {
  AI_RECORD(AttackStrollData_FIELDS)
};
class AIAttackStroll : public AIBase {
 protected:
  void OnInit() override {
    const AttackStrollData& d = Tuning<AttackStrollData>(*this);
    AITree t(*this);
    Node moveOne = t.Seq({make_shared<AIMove1018>(m_Entity, d.stroll.min, d.stroll.max), t.WaitRandom(d.strollRest.min, d.strollRest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.weight, t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(d.rest.min, d.rest.max), moveOne})}}))});
  }
};

// AI3082: walks or shoots and steps aside.
#define WalkOrShootData_FIELDS(F, O) \
  F(int32_t, walkCells) F(AIRange, walkRest) F(int32_t, shotWait) F(int32_t, stepCells) F(int32_t, stepRest) \
  F(int32_t, GetActionMoveOne) F(int32_t, GetActionAttackOne)
struct WalkOrShootData {
  AI_RECORD(WalkOrShootData_FIELDS)
};
class AI3082 : public AIBase {
 protected:
  void OnInit() override {
    const WalkOrShootData& d = Tuning<WalkOrShootData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node moveOne = t.Seq({make_shared<AIMove1052>(e, d.walkCells), t.WaitRandom(d.walkRest.min, d.walkRest.max)});
    Node attackOne = t.Seq({t.AttackWait(WeaponID(e), d.shotWait), make_shared<AIMove1052>(e, d.stepCells), t.Wait(d.stepRest)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionAttackOne, attackOne}}))});
  }
};

// AI3084: waits, leaps near the hero, waits.
#define LeapNearData_FIELDS(F, O) F(AIRange, before) F(int32_t, range) F(float, playerrange) F(float, ratio) F(AIRange, after)
struct LeapNearData {
  AI_RECORD(LeapNearData_FIELDS)
};
class AI3084 : public AIBase {
 protected:
  void OnInit() override {
    const LeapNearData& d = Tuning<LeapNearData>(*this);
    AITree t(*this);
    t.Loop({t.WaitRandom(d.before.min, d.before.max), make_shared<AIMove1035>(m_Entity, d.range, d.playerrange, d.ratio),
            t.WaitRandom(d.after.min, d.after.max)});
  }
};

// AI3085: attack, rest, stroll; an elite runs faster, rests less and may swing its slow heavy attack.
#define HeavySwingData_FIELDS(F, O)                                                                                  \
  F(AIRange, rest) F(AIRange, eliteRest) F(AIRange, stroll) F(AIRange, eliteStroll) F(AIRange, strollRest) F(int32_t, weight) \
  F(int32_t, heavy) F(int32_t, heavyWeight) F(int32_t, weaponWeight) F(float, prevSlow) F(float, endSlow)             \
  F(EliteAttributeData, elite) F(float, eliteRun)
struct HeavySwingData {
  AI_RECORD(HeavySwingData_FIELDS)
};
class AI3085 : public AIBase {
 public:
  Node GetLeftAttack() {
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    AITree t(*this);
    return t.Seq({t.Do([this] { Slow(true); }), t.Attack(d.heavy), t.Do([this] { Slow(false); })});
  }

 protected:
  // Slows the attack clips for the heavy swing, or gives the slowing back; a swing cut short by the
  // behaviour's end gives it back there.
  void Slow(bool slow) {
    if (slow == slowed) return;
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    const float sign = slow ? 1.0f : -1.0f;
    AITree::AddSpeed(m_Entity, "AttackPrev", sign * d.prevSlow);
    AITree::AddSpeed(m_Entity, "AttackEnd", sign * d.endSlow);
    slowed = slow;
  }
  void OnAIDeInit() override { Slow(false); }
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    if (!Elite(m_Entity)) return;
    EliteAttribute(m_Entity, d.elite);
    AITree::AddSpeed(m_Entity, "Run", d.eliteRun);
  }
  void OnInit() override {
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    AITree t(*this);
    const int32_t w = WeaponID(m_Entity);
    const AIRange rest = t.Elite(d.eliteRest, d.rest), stroll = t.Elite(d.eliteStroll, d.stroll);
    Node attack = t.IsElite() ? t.Random({{d.heavyWeight, GetLeftAttack()}, {d.weaponWeight, t.Attack(w)}}) : t.Attack(w);
    Node moveOne = t.Seq({make_shared<AIMove1018>(m_Entity, stroll.min, stroll.max), t.WaitRandom(d.strollRest.min, d.strollRest.max)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.weight, t.Seq({attack, t.WaitRandom(rest.min, rest.max), moveOne})}}))});
  }

 private:
  bool slowed = false;
};

// AI3088: a few wanders, then a ring that rides along with the entity; drawn anew each pass.
#define RidingRingData_FIELDS(F, O) F(AIRange, moves) F(AIRange, walk) F(int32_t, count)
struct RidingRingData {
  AI_RECORD(RidingRingData_FIELDS)
};
class AI3088 : public AIBase {
 public:
  int32_t ran = 0;  // moves of this pass

 protected:
  void OnInit() override {
    const RidingRingData& d = Tuning<RidingRingData>(*this);
    AITree t(*this);
    ran = AITree::R(d.moves.min, d.moves.max);
    std::vector<Node> list;
    for (int32_t i = 0; i < ran; ++i) list.push_back(make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max));
    list.push_back(t.Do([this] { Ring(); }));
    bLoopOnInit = true;
    for (const Node& n : list) AddAction(n);
  }
  void Ring() {
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    const int32_t count = Tuning<RidingRingData>(*this).count;
    const engine::Vector3 at = AnchorOf(e, e->m_Body != nullptr ? e->m_Body->EffectMask.get() : nullptr);
    for (int32_t i = 0; i < count; ++i) {
      BulletBase* b = ai::FireOne(e, WeaponID(e), at, 360.0f / static_cast<float>(count) * static_cast<float>(i));
      if (b != nullptr) b->transform()->SetParent(e->transform(), true);
    }
  }
};

// AI3090: wanders or shoots and wanders, twice as often; an elite shoots its own attack.
#define WanderShotData_FIELDS(F, O)                                                                            \
  F(int32_t, walk) F(int32_t, walkRest) F(int32_t, eliteAttack) F(AIRange, eliteRest) F(AIRange, rest) F(AIRange, after) \
  F(int32_t, eliteAfterWait) F(int32_t, afterWait) F(int32_t, GetActionMoveOne) F(int32_t, GetActionMoveTwo)
struct WanderShotData {
  AI_RECORD(WanderShotData_FIELDS)
};
class AI3090 : public AIBase {
 protected:
  void OnInit() override {
    const WanderShotData& d = Tuning<WanderShotData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node moveOne = t.Seq({make_shared<AIMove1002>(e, d.walk, -1), t.Wait(d.walkRest)});
    Node moveTwo = t.IsElite() ? t.Seq({t.Attack(d.eliteAttack), t.WaitRandom(d.eliteRest.min, d.eliteRest.max),
                                        make_shared<AIMove1002>(e, d.after.min, d.after.max), t.Wait(d.eliteAfterWait)})
                               : t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(d.rest.min, d.rest.max),
                                        make_shared<AIMove1002>(e, d.after.min, d.after.max), t.Wait(d.afterWait)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionMoveTwo, moveTwo}}))});
  }
};

}  // namespace

void RegisterAI3041_3090(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI3041>(registry, "AI3041");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3042");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3043");
  AIBase::RegisterClass<AIShootBurrow>(registry, "AI3044");
  AIBase::RegisterClass<AIShootBurrow>(registry, "AI3045");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3046");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3047");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3048");
  AIBase::RegisterClass<AI3049>(registry, "AI3049");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3050");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3051");
  AIBase::RegisterClass<AI3052>(registry, "AI3052");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3053");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3054");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3055");
  AIBase::RegisterClass<AI3056>(registry, "AI3056");
  AIBase::RegisterClass<AI3057>(registry, "AI3057");
  AIBase::RegisterClass<AIBlob>(registry, "AI3058");
  AIBase::RegisterClass<AIBlob>(registry, "AI3059");
  AIBase::RegisterClass<AIBlob>(registry, "AI3060");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3061");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3062");
  AIBase::RegisterClass<AIBeatShooter>(registry, "AI3063");
  AIBase::RegisterClass<AIBeatShooter>(registry, "AI3064");
  AIBase::RegisterClass<AI3065>(registry, "AI3065");
  AIBase::RegisterClass<AI3066>(registry, "AI3066");
  AIBase::RegisterClass<AIBeatShooter>(registry, "AI3067");
  AIBase::RegisterClass<AIBlob>(registry, "AI3068");
  AIBase::RegisterClass<AIChaseAttack>(registry, "AI3069");
  AIBase::RegisterClass<AIChaseAttack>(registry, "AI3070");
  AIBase::RegisterClass<AI3071>(registry, "AI3071");
  AIBase::RegisterClass<AI3072>(registry, "AI3072");
  AIBase::RegisterClass<AI3073>(registry, "AI3073");
  AIBase::RegisterClass<AI3074>(registry, "AI3074");
  AIBase::RegisterClass<AIChaseFor>(registry, "AI3075");
  AIBase::RegisterClass<AI3076>(registry, "AI3076");
  AIBase::RegisterClass<AI3077>(registry, "AI3077");
  AIBase::RegisterClass<AI3077>(registry, "AI3078");
  AIBase::RegisterClass<AI3079>(registry, "AI3079");
  AIBase::RegisterClass<AI3074>(registry, "AI3080");
  AIBase::RegisterClass<AIAttackStroll>(registry, "AI3081");
  AIBase::RegisterClass<AI3082>(registry, "AI3082");
  AIBase::RegisterClass<AIAttackStroll>(registry, "AI3083");
  AIBase::RegisterClass<AI3084>(registry, "AI3084");
  AIBase::RegisterClass<AI3085>(registry, "AI3085");
  AIBase::RegisterClass<AIChaseFor>(registry, "AI3086");
  AIBase::RegisterClass<AIChaseFor>(registry, "AI3087");
  AIBase::RegisterClass<AI3088>(registry, "AI3088");
  AIBase::RegisterClass<AIBlob>(registry, "AI3089");
  AIBase::RegisterClass<AI3090>(registry, "AI3090");
}
