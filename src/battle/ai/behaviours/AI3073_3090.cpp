// The second family's kinds from AI3073 to AI3090, among them those that take over a first-family tree;
// the pieces they share with the rest of the family are in AI3041_3090Parts.h.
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

using namespace secondfamily;

namespace {

// AI3073: the splitting bat's tree, splitting into its own bats.
#define SplitOnlyData_FIELDS(F, O) F(SplitData, split)
// Builds the behaviours of a run of monster kinds out of moves, attacks and waits, with the
// numbers read from each kind's tuning record. The plain kinds put their tree together in OnInit
// and hand it to Loop, while AI3088 queues its actions itself and has OnInit run again for each
// pass. Kinds that take over a first-family tree only name that tree and at most add a skill or a
// death split. Changes that would pile up if repeated belong in OnInitOnce, and splits are made
// from OnDeadBefore. The register function at the end ties each class to one or more kind names.
struct SplitOnlyData {
  AI_RECORD(SplitOnlyData_FIELDS)
};
class AI3073 : public AITreeOf<AIBat> {
 public:
  AI3073() : AITreeOf<AIBat>("AI3019") {}

 protected:
  // Reads the split from the record under ClassName(), not from AI3019's, so the tree is borrowed
  // but the children are this kind's own. It replaces AIBat's death step instead of adding to it,
  // so only this record's split is made here.
  void OnDeadBefore() override { Split(*this, m_Entity, Family().Get<SplitOnlyData>(ClassName()).split); }
};
// Adds nothing to AI3002's tree. It is registered as both AI3074 and AI3080, so a change here
// reaches both kinds.
class AI3074 : public AITreeOf<AIBat> {
 public:
  AI3074() : AITreeOf<AIBat>("AI3002") {}
};
// AI3006's tree unchanged, registered as both AI3077 and AI3078.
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
    // The skill comes from the kind's own record by ClassName(), although the tree is AI3001's. It
    // is taken before the slime's set-up, so that set-up already runs with the skill in place.
    TakeSkills(m_Entity, Family().Get<SkillData>(ClassName()));
    AISlime::OnInitOnce();
  }
};

// AI3075, AI3086, AI3087: chases for a while (and attacks after).
#define ChaseData_FIELDS(F, O) F(AIRange, chase) O(int32_t, attack)
// attack is a switch and not a weapon id: any value but 0 adds a shot with the entity's own
// weapon.
struct ChaseData {
  AI_RECORD(ChaseData_FIELDS)
};
class AIChaseFor : public AIBase {
 protected:
  void OnInit() override {
    const ChaseData& d = Tuning<ChaseData>(*this);
    AITree t(*this);
    // With attack 0 the second entry is a null node and the pass is the chase alone, so Loop must
    // go on accepting null entries.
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
  // The base's death step comes first for every entity of the kind; the split follows for elites
  // only, with eliteSplit from the same record as the dash.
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
// Shared by AI3081 and AI3083, which differ only in their records.
class AIAttackStroll : public AIBase {
 protected:
  void OnInit() override {
    const AttackStrollData& d = Tuning<AttackStrollData>(*this);
    AITree t(*this);
    // The stroll and the rest after it form one node, so the pass below can place them as a single
    // step after the attack's own rest.
    Node moveOne = t.Seq({make_shared<AIMove1018>(m_Entity, d.stroll.min, d.stroll.max), t.WaitRandom(d.strollRest.min, d.strollRest.max)});
    // Random has a single entry here, so weight has no other choice to compete with; it would
    // start to matter once a second entry is added. The Alive condition stands in front of the
    // whole sequence, so it guards its start and not each step.
    t.Loop({AITree::If(t.Alive(), t.Random({{d.weight, t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(d.rest.min, d.rest.max), moveOne})}}))});
  }
};

// AI3082: walks or shoots and steps aside.
#define WalkOrShootData_FIELDS(F, O) \
  F(int32_t, walkCells) F(AIRange, walkRest) F(int32_t, shotWait) F(int32_t, stepCells) F(int32_t, stepRest) \
  F(int32_t, GetActionMoveOne) F(int32_t, GetActionAttackOne)
// GetActionMoveOne and GetActionAttackOne are the weights of the two choices, not actions. The
// cells go to the same kind of move in both: walkCells for the plain walk, stepCells for the step
// after a shot.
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
    // The shot comes first and the step aside after it, then a fixed rest; only the plain walk has
    // a drawn one.
    Node attackOne = t.Seq({t.AttackWait(WeaponID(e), d.shotWait), make_shared<AIMove1052>(e, d.stepCells), t.Wait(d.stepRest)});
    // One of the two sequences is picked by weight: with weights 3 and 1, for example, the walk
    // would come up about three times as often as the shot.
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
    // One pass is a drawn wait, the leap and a second drawn wait with its own bounds, so between
    // two leaps lie the after wait and the next before wait together.
    t.Loop({t.WaitRandom(d.before.min, d.before.max), make_shared<AIMove1035>(m_Entity, d.range, d.playerrange, d.ratio),
            t.WaitRandom(d.after.min, d.after.max)});
  }
};

// AI3085: attack, rest, stroll; an elite runs faster, rests less and may swing its slow heavy attack.
#define HeavySwingData_FIELDS(F, O)                                                                                  \
  F(AIRange, rest) F(AIRange, eliteRest) F(AIRange, stroll) F(AIRange, eliteStroll) F(AIRange, strollRest) F(int32_t, weight) \
  F(int32_t, heavy) F(int32_t, heavyWeight) F(int32_t, weaponWeight) F(float, prevSlow) F(float, endSlow)             \
  F(EliteAttributeData, elite) F(float, eliteRun)
// heavy is the attack id of the elite's swing, and heavyWeight and weaponWeight weigh it against
// the ordinary weapon. prevSlow and endSlow are added as they stand when the swing begins, so a
// value that slows has to be negative.
struct HeavySwingData {
  AI_RECORD(HeavySwingData_FIELDS)
};
class AI3085 : public AIBase {
 public:
  // Wraps the heavy attack between the two speed changes. The steps must stay in this order, since
  // the clips have to be slowed before the attack starts and restored only after it. The callbacks
  // capture this, so the node must not outlive the behaviour.
  Node GetLeftAttack() {
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    AITree t(*this);
    return t.Seq({t.Do([this] { Slow(true); }), t.Attack(d.heavy), t.Do([this] { Slow(false); })});
  }

 protected:
  // Slows the attack clips for the heavy swing, or gives the slowing back; a swing cut short by the
  // behaviour's end gives it back there.
  void Slow(bool slow) {
    // Makes repeated calls harmless: without it, a second Slow(true) would add the change twice
    // and a Slow(false) with no swing running would speed the clips up.
    if (slow == slowed) return;
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    // The same amount goes in with one sign and out with the other, so the sum returns to where it
    // was: with prevSlow -0.3, the start adds -0.3 and the end adds 0.3.
    const float sign = slow ? 1.0f : -1.0f;
    AITree::AddSpeed(m_Entity, "AttackPrev", sign * d.prevSlow);
    AITree::AddSpeed(m_Entity, "AttackEnd", sign * d.endSlow);
    slowed = slow;
  }
  // Does nothing unless a swing was cut short between its two speed changes.
  void OnAIDeInit() override { Slow(false); }
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    // Ordinary ones stop here. The elite's attribute and run speed are added and not taken back in
    // this class, so they belong in this one-time step; in OnInit they could pile up.
    if (!Elite(m_Entity)) return;
    EliteAttribute(m_Entity, d.elite);
    AITree::AddSpeed(m_Entity, "Run", d.eliteRun);
  }
  void OnInit() override {
    const HeavySwingData& d = Tuning<HeavySwingData>(*this);
    AITree t(*this);
    const int32_t w = WeaponID(m_Entity);
    // The elite or ordinary bounds are chosen while the tree is built, not at each pass.
    const AIRange rest = t.Elite(d.eliteRest, d.rest), stroll = t.Elite(d.eliteStroll, d.stroll);
    // Only an elite's tree holds the heavy swing, so an ordinary one never calls Slow(true).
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
  // Drawn again at the start of each OnInit, so it holds the count of the current pass only.
  int32_t ran = 0;  // moves of this pass

 protected:
  void OnInit() override {
    const RidingRingData& d = Tuning<RidingRingData>(*this);
    AITree t(*this);
    ran = AITree::R(d.moves.min, d.moves.max);
    std::vector<Node> list;
    // Each walk is a node of its own. If ran comes out as 0, the list holds the ring alone.
    for (int32_t i = 0; i < ran; ++i) list.push_back(make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max));
    list.push_back(t.Do([this] { Ring(); }));
    // Has OnInit run again when the list is done, which draws a new number of walks; a tree given
    // to Loop would keep the first draw.
    bLoopOnInit = true;
    for (const Node& n : list) AddAction(n);
  }
  void Ring() {
    EntityBase* e = m_Entity;
    if (e == nullptr) return;
    const int32_t count = Tuning<RidingRingData>(*this).count;
    // Without a body a null anchor is passed on, and AnchorOf settles the starting point.
    const engine::Vector3 at = AnchorOf(e, e->m_Body != nullptr ? e->m_Body->EffectMask.get() : nullptr);
    for (int32_t i = 0; i < count; ++i) {
      // The bullets share the circle evenly from yaw 0: a count of 4 gives 0, 90, 180 and 270
      // degrees. With a count of 0 the loop body, and so the division, is not reached.
      BulletBase* b = ai::FireOne(e, WeaponID(e), at, 360.0f / static_cast<float>(count) * static_cast<float>(i));
      // As a child of the entity the bullet moves along with it, which is what makes the ring
      // ride. FireOne may give no bullet, and that place in the ring then stays empty.
      if (b != nullptr) b->transform()->SetParent(e->transform(), true);
    }
  }
};

// AI3090: wanders or shoots and wanders, twice as often; an elite shoots its own attack.
#define WanderShotData_FIELDS(F, O)                                                                            \
  F(int32_t, walk) F(int32_t, walkRest) F(int32_t, eliteAttack) F(AIRange, eliteRest) F(AIRange, rest) F(AIRange, after) \
  F(int32_t, eliteAfterWait) F(int32_t, afterWait) F(int32_t, GetActionMoveOne) F(int32_t, GetActionMoveTwo)
// The two GetAction fields are weights. after bounds the walk that follows the shot, while rest
// and eliteRest bound the wait between the shot and that walk.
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
    // Both variants run shot, drawn rest, walk, fixed wait. An elite differs in its attack id, its
    // rest and its last wait; the walk's bounds are shared.
    Node moveTwo = t.IsElite() ? t.Seq({t.Attack(d.eliteAttack), t.WaitRandom(d.eliteRest.min, d.eliteRest.max),
                                        make_shared<AIMove1002>(e, d.after.min, d.after.max), t.Wait(d.eliteAfterWait)})
                               : t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(d.rest.min, d.rest.max),
                                        make_shared<AIMove1002>(e, d.after.min, d.after.max), t.Wait(d.afterWait)});
    t.Loop({AITree::If(t.Alive(), t.Random({{d.GetActionMoveOne, moveOne}, {d.GetActionMoveTwo, moveTwo}}))});
  }
};

}  // namespace

// Classes above sit in an unnamed namespace, so other code reaches them only through the names
// given here. A class under several names, such as AIChaseFor for AI3075, AI3086 and AI3087, takes
// its numbers from each kind's own record; a new name therefore needs a record as well.
void secondfamily::RegisterAI3073_3090(engine::ClassRegistry<AIBase>& registry) {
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
  AIBase::RegisterClass<AI3090>(registry, "AI3090");
}
