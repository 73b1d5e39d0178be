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
#include "src/battle/ai/behaviours/AI3041_3090Parts.h"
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

namespace secondfamily {

AI_FAMILY_FILE("settings/ai/AI3041_3090.json")

// The world position of a body anchor, the entity's own without it.
engine::Vector3 AnchorOf(EntityBase* e, engine::Transform* anchor) {
  return anchor != nullptr ? anchor->position() : e->position();
}
engine::Transform* LeftBullet(EntityBase* e) { return e->m_Body != nullptr ? e->m_Body->LeftBullet.get() : nullptr; }

void Burst(EntityBase* e, int32_t bullet, const BurstData& b) {
  if (e == nullptr || b.count < 1) return;
  ai::RingFrom from;
  from.atPoint = true;
  from.point = e->position() + engine::Vector3(0, b.height, 0);
  ai::FireRing(e, bullet, b.count, b.startYaw, from);
}

void TakeSkills(EntityBase* e, const SkillData& d) {
  if (e == nullptr) return;
  if (d.skill != 0) e->AddSkill(d.skill);
  if (d.eliteSkill != 0 && e->m_bElite) e->AddSkill(d.eliteSkill);
}

void EliteAttribute(EntityBase* e, const EliteAttributeData& d) {
  if (d.attribute.empty() || !Elite(e) || e->m_EntityData == nullptr) return;
  e->m_EntityData->ExcuteAttributes(d.attribute, d.value);
}

void Split(AIBase& ai, EntityBase* e, const SplitData& d) {
  const int32_t count = Elite(e) && d.eliteCount > 0 ? d.eliteCount : d.DivideCount;
  if (d.entity != 0 && count > 0) ai.Divide(d.entity, count);
}


}  // namespace secondfamily

using namespace secondfamily;

namespace {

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

}  // namespace

void RegisterAI3041_3090(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI3041>(registry, "AI3041");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3042");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3043");
  AIBase::RegisterClass<AIShootBurrow>(registry, "AI3044");
  AIBase::RegisterClass<AIShootBurrow>(registry, "AI3045");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3048");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3051");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3053");
  AIBase::RegisterClass<AIWalkAttack>(registry, "AI3054");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3061");
  AIBase::RegisterClass<AIHopSpecial>(registry, "AI3062");
  AIBase::RegisterClass<AIBeatShooter>(registry, "AI3063");
  AIBase::RegisterClass<AIBeatShooter>(registry, "AI3064");
  AIBase::RegisterClass<AIBeatShooter>(registry, "AI3067");
  RegisterAI3046_3072(registry);
  RegisterAI3073_3090(registry);
}
