// The first monster family's behaviours, one class a kind: each OnInit writes its kind's behaviour
// tree with the tree builder; kinds that split, burst or change on set-up add their hooks.
#include <memory>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIBeeBase.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AILinks.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/EntityModels.h"

int32_t AILinks::DefaultGameMode() {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || release->Mode() == nullptr) return static_cast<int32_t>(GameMode::eLevel);
  return static_cast<int32_t>(release->Mode()->GetMode());
}

namespace {

using Node = AIBase::Node;
using std::make_shared;

// The family's fixed ids: split children, the trial hero's skill, the attack ids the rows name beside
// the kind's own weapon, the bee's burst.
constexpr int32_t kTrialHeroSkill = 1000156;
constexpr int32_t kLeapShot3013 = 1090, kLeapShot3022 = 1089;
constexpr int32_t kBulletSeq = 5062;
constexpr int32_t kEliteShot3031 = 1100, kEliteShot3032 = 1096;
constexpr int32_t kBeeBurst = 3008, kBeeBurstCount = 8;
constexpr const char* kEliteSpeed = "MoveSpeed%";
constexpr int64_t kEliteSpeedValue = 3500;

int32_t WeaponID(EntityBase* e) { return e != nullptr && e->m_Data != nullptr ? e->m_Data->WeaponID : 0; }

// A slime: charges a target that is farther than it can touch, else waits and wanders.
class AI3001 : public AIBase {
 public:
  // Whether the hatred target stands farther than 0.5 units (3D).
  bool GetCanMoveToHatred() const {
    EntityBase* target = m_Entity != nullptr ? m_Entity->m_HatredTarget() : nullptr;
    if (target == nullptr) return false;
    return (target->position() - m_Entity->position()).magnitude() > 0.5f;
  }

 protected:
  void OnAIDeInit() override {}
  void OnInit() override { Build(1800, 2500, 300, 600, 800, 1000); }
  // The chase's time, the wait and the wander's time, in ms.
  void Build(int32_t chaseMin, int32_t chaseMax, int32_t waitMin, int32_t waitMax, int32_t walkMin, int32_t walkMax) {
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node charge = t.IsElite() ? t.Random({{10, make_shared<AIMove1009>(e)}, {10, make_shared<AIMove1057>(e)}})
                              : Node(make_shared<AIMove1009>(e));
    t.Loop({t.Seq({t.Choose([this] { return GetCanMoveToHatred(); },
                            t.Seq({charge, make_shared<AIMove1006>(e, chaseMin, chaseMax)}),
                            t.Seq({t.WaitRandom(waitMin, waitMax), make_shared<AIMove1002>(e, walkMin, walkMax)}))})});
  }
};

// A quicker slime: the same tree with shorter chases and waits, and its own reach test.
class AI3018 : public AI3001 {
 protected:
  void OnInit() override { Build(1000, 1600, 100, 300, 600, 800); }
};

// A bat: waits, then darts a straight run in a random heading.
class AI3002 : public AIBase {
 protected:
  void OnInit() override { Build(500, 800); }
  void Build(int32_t waitMin, int32_t waitMax) {
    AITree t(*this);
    t.Loop({t.Seq({t.WaitRandom(waitMin, waitMax), AITree::If(t.Alive(), t.Seq({make_shared<AIMove1004>(m_Entity)}))})});
  }
};

// An archer in place: waits and shoots; the elite skips the second wait and rests less after a shot.
class AI3003 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({t.WaitRandom(600, 1000), t.Elite<Node>(nullptr, t.WaitRandom(300, 700)), t.Attack(WeaponID(m_Entity)),
            t.Elite(t.WaitRandom(200, 400), t.WaitRandom(400, 600))});
  }
};

// A flower in place: shoots as AI3003 does, but only when it grew while the tutorial let flowers attack;
// that reading holds for its whole life.
class AI3004 : public AIBase {
 protected:
  void OnElite() override {}
  void OnInit() override {
    if (!AILinks::Get().GetFlowerAttack()) return;
    AITree t(*this);
    t.Loop({t.Elite<Node>(nullptr, t.WaitRandom(300, 600)), t.Elite(t.WaitRandom(200, 400), t.WaitRandom(300, 600)),
            t.Attack(WeaponID(m_Entity)), t.Elite(t.WaitRandom(100, 300), t.WaitRandom(100, 500))});
  }
};

// Shoots and strolls by turns; the elite shoots and vanishes to reappear elsewhere.
class AI3005 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    const int32_t w = WeaponID(e);
    if (t.IsElite()) {
      t.Loop({t.AttackWait(w, 1000), make_shared<AIMove1033>(e, 0, 0, false)});
      return;
    }
    Node moveOne = t.Seq({make_shared<AIMove1052>(e, 3), t.WaitRandom(600, 1400)});
    Node attackOne = t.Seq({t.AttackWait(w, 1000), make_shared<AIMove1052>(e, 3), t.Wait(400)});
    t.Loop({AITree::If(t.Alive(), t.Random({{10, moveOne}, {10, attackOne}}))});
  }
};

// Wanders or dashes, and shoots at a target twice as often; in the trial-hero mode it only takes the
// trial skill and stands (a reading of the mode at build, kept for its life).
class AI3006 : public AIBase {
 protected:
  void OnInit() override {
    if (AILinks::Get().GetGameMode() == static_cast<int32_t>(GameMode::eTestHero)) {
      if (m_Entity != nullptr) m_Entity->AddSkill(kTrialHeroSkill);
      return;
    }
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node moveOne = t.Elite<Node>(make_shared<AIMove1008>(e, 1, 400), t.Seq({make_shared<AIMove1002>(e, 800, -1), t.Wait(600)}));
    Node moveTwo = AITree::If(t.Target(), t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(600, 800)}));
    t.Loop({AITree::If(t.Alive(), t.Random({{10, moveOne}, {20, moveTwo}}))});
  }
};

// As AI3006 with shorter walks and rests, in every mode.
class AI3007 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node moveOne = t.Elite<Node>(make_shared<AIMove1008>(e, 1, 400), t.Seq({make_shared<AIMove1002>(e, 600, -1), t.Wait(400)}));
    Node moveTwo = t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(300, 500)});
    t.Loop({AITree::If(t.Alive(), t.Random({{10, moveOne}, {20, moveTwo}}))});
  }
};

// A bouncing blob that splits on death into smaller ones (the smallest does not split).
class AIBouncer : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
};

class AI3008 : public AIBouncer {
 public:
  static constexpr int32_t DivideCount = 2;

 protected:
  void OnDeadBefore() override { Divide(3009, DivideCount); }
};

class AI3009 : public AIBouncer {
 public:
  static constexpr int32_t DivideCount = 2;

 protected:
  void OnDeadBefore() override { Divide(3010, DivideCount); }
};

class AI3010 : public AIBouncer {
 protected:
  void OnDeadBefore() override {}
};

// Chases the hero for ever.
class AI3011 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1011>(m_Entity, 0, 0)});
  }
};

// A chaser that splits into two chasers.
class AI3020 : public AI3011 {
 protected:
  void OnDeadBefore() override { Divide(3011, 2); }
};

// Triple shots between short walks; the elite vanishes after its volleys.
class AI3012 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    const int32_t w = WeaponID(e);
    auto moveOne = [&] { return t.Seq({make_shared<AIMove1052>(e, 3), t.Wait(400)}); };
    auto volley = [&] {
      Node shot = t.AttackWait(w, 200);
      return t.Times(3, {shot});
    };
    if (t.IsElite()) {
      t.Loop({t.Seq({volley(), t.WaitRandom(1000, 1400), make_shared<AIMove1033>(e, 0, 0, false)})});
      return;
    }
    Node attackOne = t.Seq({volley(), t.WaitRandom(1000, 1400), moveOne(), moveOne()});
    t.Loop({AITree::If(t.Alive(), t.Random({{10, moveOne()}, {10, attackOne}}))});
  }
};

// Leaps about after a wait; the elite also shoots its own volley between leaps.
class AILeaper : public AIBase {
 protected:
  void Build(int32_t restMin, int32_t restMax, int32_t eliteShot) {
    AITree t(*this);
    Node leap = t.Seq({t.WaitRandom(500, 1000), make_shared<AIMove1013>(m_Entity), t.WaitRandom(restMin, restMax)});
    Node tree = t.IsElite() ? t.Random({{5, leap}, {5, t.AttackWait(eliteShot, 1000, 1500)}}) : t.Random({{5, leap}});
    t.Loop({AITree::If(t.Alive(), tree)});
  }
};

class AI3013 : public AILeaper {
 protected:
  void OnInit() override { Build(300, 600, kLeapShot3013); }
};

class AI3022 : public AILeaper {
 protected:
  void OnInit() override { Build(1500, 2000, kLeapShot3022); }
};

// Stops, pauses, chases, then bursts forward (three times for the elite).
class AI3014 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node burst = make_shared<AIMove1014>(e, 400);
    Node pause = t.Wait(400);
    t.Loop({t.Seq({t.RemoveMove(), t.Wait(1100), make_shared<AIMove1011>(e, 600, 1500), t.Times(t.Elite(3, 1), {burst, pause})})});
  }
};

// Chases, turns to the target it found at its birth and rushes (three times for the elite).
class AI3023 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    EntityBase* target = e != nullptr ? BattleLogic::FindTarget(e) : nullptr;
    Node rush = make_shared<AIMove1048>(e, 300);
    Node pause = t.Wait(400);
    t.Loop({t.Seq({t.RemoveMove(), make_shared<AIMove1011>(e, 600, 2000), t.RotateToTarget(target),
                   t.Times(t.Elite(3, 1), {rush, pause})})});
  }
};

// Hops or shoots; the elite sometimes fires the long volley instead.
class AIHopShooter : public AIBase {
 protected:
  // The rests after a hop and after a shot, and the long volley's rest, in ms.
  void Build(int32_t hopMin, int32_t hopMax, int32_t shotMin, int32_t shotMax, int32_t seqWait) {
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto shot = [&] { return t.Seq({t.Attack(WeaponID(e)), t.WaitRandom(shotMin, shotMax)}); };
    Node hop = t.Seq({make_shared<AIMove1015>(e), t.WaitRandom(hopMin, hopMax)});
    Node tree = t.IsElite() ? t.Random({{10, hop}, {15, shot()}, {5, t.Seq({t.Attack(kBulletSeq), t.Wait(seqWait)})}})
                            : t.Random({{10, hop}, {20, shot()}});
    t.Loop({AITree::If(t.Alive(), tree)});
  }
};

class AI3015 : public AIHopShooter {
 protected:
  void OnInit() override { Build(300, 600, 600, 1000, 1350); }
};

class AI3024 : public AIHopShooter {
 protected:
  void OnInit() override { Build(800, 1300, 450, 850, 1000); }
};

// Never acts: its list stays empty.
class AI3016 : public AIBase {};

// Holds a special attack, then moves on (the elite leaps beside the hero).
class AI3017 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node move = t.Seq({t.Elite<Node>(make_shared<AIMove1024>(e, 4), make_shared<AIMove1018>(e, 500, 1500)), t.WaitRandom(200, 400)});
    t.Loop({AITree::If(t.Alive(), t.Random({{10, t.Seq({t.AttackSpecial(WeaponID(e)), t.WaitRandom(1000, 1500), t.RemoveAttack(), move})}}))});
  }
};

class AI3026 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node move = t.Seq({make_shared<AIMove1018>(e, 700, 1700), t.WaitRandom(200, 400)});
    t.Loop({AITree::If(t.Alive(), t.Random({{10, t.Seq({t.AttackSpecial(WeaponID(e)), t.WaitRandom(1700, 3300), t.RemoveAttack(), move})}}))});
  }
};

// A bat that splits into two bats.
class AI3019 : public AI3002 {
 public:
  static constexpr int32_t DivideCount = 2;

 protected:
  void OnInit() override { Build(200, 400); }
  void OnDeadBefore() override { Divide(3002, DivideCount); }
};

// A chaser that stops close and shoots; the elite runs faster, stops farther and shoots sooner.
void BuildCloseShooter(AIBase& ai) {
  AITree t(ai);
  EntityBase* e = ai.GetEntity();
  t.Loop({make_shared<AIMove1022>(e, t.Elite(4.5f, 3.3f)), t.AttackWait(WeaponID(e), t.Elite(300, 1000))});
}
void EliteSpeedUp(AIBase& ai) {
  EntityBase* e = ai.GetEntity();
  if (e != nullptr && e->m_bElite && e->m_EntityData != nullptr) e->m_EntityData->ExcuteAttributes(kEliteSpeed, kEliteSpeedValue);
}

class AI3025 : public AIBase {
 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    EliteSpeedUp(*this);
  }
  void OnInit() override { BuildCloseShooter(*this); }
};

class AI3027 : public AIBase {
 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    EliteSpeedUp(*this);
  }
  void OnInit() override { BuildCloseShooter(*this); }
};

class AI3039 : public AI3027 {};

// Shoots, then burrows toward the target; the list is built again for every pass.
class AIBurrowShooter : public AIGroundBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    t.LoopRebuilt({GetActionAttacks(WeaponID(e), 400, 700), make_shared<AIMove1026>(e, 4)});
  }
  Node GetActionAttacks(int32_t n, int32_t a, int32_t b) {
    AITree t(*this);
    return t.Seq({t.Attack(n), t.WaitRandom(a, b)});
  }
};

class AI3028 : public AIBurrowShooter {};
class AI3029 : public AIBurrowShooter {};

class AI3030 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1022>(m_Entity, 6.0f), t.AttackWait(WeaponID(m_Entity), 1000)});
  }
};

// Walks a few cells and shoots; the elite shoots one of two weapons.
class AI3031 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    const int32_t w = WeaponID(e);
    Node shot = t.IsElite() ? t.Random({{10, t.AttackWait(w, 1000)}, {10, t.AttackWait(kEliteShot3031, 1000)}}) : t.AttackWait(w, 1500);
    t.Loop({make_shared<AIMove1052>(e, 3), shot});
  }
};

// Walks and shoots its bullet (another one for the elite, chosen at set-up).
class AI3032 : public AIBase {
 public:
  int32_t bulletid = 0;

 protected:
  void OnInitOnce() override {
    AIBase::OnInitOnce();
    bulletid = m_Entity != nullptr && m_Entity->m_bElite ? kEliteShot3032 : WeaponID(m_Entity);
  }
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1052>(m_Entity, 4), t.Wait(100), t.Attack(bulletid), t.Wait(400)});
  }
};

// A bee: flies about humming; an elite bursts into a ring of stings as it dies.
class AI3033 : public AIBeeBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1031>(m_Entity, -1.0f)});
  }
  void OnDeadBefore() override {
    AIBeeBase::OnDeadBefore();
    if (m_Entity == nullptr || !m_Entity->m_bElite) return;
    ai::RingFrom from;
    from.atPoint = true;
    from.point = m_Entity->position() + engine::Vector3(0, 1, 0);
    ai::FireRing(m_Entity, kBeeBurst, kBeeBurstCount, 0.0f, from);
  }
};

// Walks a few cells and shoots, without rest.
class AIWalkShooter : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1052>(m_Entity, 3), t.Attack(WeaponID(m_Entity))});
  }
};

class AI3034 : public AIWalkShooter {};
class AI3036 : public AIWalkShooter {};
class AI3040 : public AIWalkShooter {};

class AI3035 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1018>(m_Entity, 500, 1500), t.AttackWait(WeaponID(m_Entity), 500)});
  }
};

// Wanders often and shoots now and then.
class AI3037 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    Node moveOne = t.Seq({make_shared<AIMove1002>(m_Entity, 600, -1), t.Wait(400)});
    Node moveTwo = t.Seq({t.Attack(WeaponID(m_Entity)), t.WaitRandom(400, 600)});
    t.Loop({AITree::If(t.Alive(), t.Random({{30, moveOne}, {10, moveTwo}}))});
  }
};

// Appears beside the hero when it is far, then shoots.
class AI3038 : public AIBase {
 public:
  float moveMaxDis = 6.0f;

 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1033>(m_Entity, moveMaxDis, 1, true), t.Wait(100), t.Attack(WeaponID(m_Entity)), t.Wait(100)});
  }
};

// AI3006's tree and trial-hero rule.
class AI3021 : public AI3006 {};

}  // namespace

void RegisterAI3001_3040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI3001>(registry, "AI3001");
  AIBase::RegisterClass<AI3002>(registry, "AI3002");
  AIBase::RegisterClass<AI3003>(registry, "AI3003");
  AIBase::RegisterClass<AI3004>(registry, "AI3004");
  AIBase::RegisterClass<AI3005>(registry, "AI3005");
  AIBase::RegisterClass<AI3006>(registry, "AI3006");
  AIBase::RegisterClass<AI3007>(registry, "AI3007");
  AIBase::RegisterClass<AI3008>(registry, "AI3008");
  AIBase::RegisterClass<AI3009>(registry, "AI3009");
  AIBase::RegisterClass<AI3010>(registry, "AI3010");
  AIBase::RegisterClass<AI3011>(registry, "AI3011");
  AIBase::RegisterClass<AI3012>(registry, "AI3012");
  AIBase::RegisterClass<AI3013>(registry, "AI3013");
  AIBase::RegisterClass<AI3014>(registry, "AI3014");
  AIBase::RegisterClass<AI3015>(registry, "AI3015");
  AIBase::RegisterClass<AI3016>(registry, "AI3016");
  AIBase::RegisterClass<AI3017>(registry, "AI3017");
  AIBase::RegisterClass<AI3018>(registry, "AI3018");
  AIBase::RegisterClass<AI3019>(registry, "AI3019");
  AIBase::RegisterClass<AI3020>(registry, "AI3020");
  AIBase::RegisterClass<AI3021>(registry, "AI3021");
  AIBase::RegisterClass<AI3022>(registry, "AI3022");
  AIBase::RegisterClass<AI3023>(registry, "AI3023");
  AIBase::RegisterClass<AI3024>(registry, "AI3024");
  AIBase::RegisterClass<AI3025>(registry, "AI3025");
  AIBase::RegisterClass<AI3026>(registry, "AI3026");
  AIBase::RegisterClass<AI3027>(registry, "AI3027");
  AIBase::RegisterClass<AI3028>(registry, "AI3028");
  AIBase::RegisterClass<AI3029>(registry, "AI3029");
  AIBase::RegisterClass<AI3030>(registry, "AI3030");
  AIBase::RegisterClass<AI3031>(registry, "AI3031");
  AIBase::RegisterClass<AI3032>(registry, "AI3032");
  AIBase::RegisterClass<AI3033>(registry, "AI3033");
  AIBase::RegisterClass<AI3034>(registry, "AI3034");
  AIBase::RegisterClass<AI3035>(registry, "AI3035");
  AIBase::RegisterClass<AI3036>(registry, "AI3036");
  AIBase::RegisterClass<AI3037>(registry, "AI3037");
  AIBase::RegisterClass<AI3038>(registry, "AI3038");
  AIBase::RegisterClass<AI3039>(registry, "AI3039");
  AIBase::RegisterClass<AI3040>(registry, "AI3040");
}

void RegisterAIBehaviours() {
  RegisterAI3001_3040(AIBase::Registry());
  RegisterAI8001_8005(AIBase::Registry());  // The rooms' mechanisms
  RegisterAI5001_5020(AIBase::Registry());  // The first twenty bosses
}
