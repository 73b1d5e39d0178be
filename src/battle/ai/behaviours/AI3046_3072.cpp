// The second family's movers and shooters, blobs, bees and towers from AI3046 to AI3072; the pieces
// they share with the rest of the family are in AI3041_3090Parts.h.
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

}  // namespace

void secondfamily::RegisterAI3046_3072(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3046");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3047");
  AIBase::RegisterClass<AI3049>(registry, "AI3049");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3050");
  AIBase::RegisterClass<AI3052>(registry, "AI3052");
  AIBase::RegisterClass<AIMoveShot>(registry, "AI3055");
  AIBase::RegisterClass<AI3056>(registry, "AI3056");
  AIBase::RegisterClass<AI3057>(registry, "AI3057");
  AIBase::RegisterClass<AIBlob>(registry, "AI3058");
  AIBase::RegisterClass<AIBlob>(registry, "AI3059");
  AIBase::RegisterClass<AIBlob>(registry, "AI3060");
  AIBase::RegisterClass<AI3065>(registry, "AI3065");
  AIBase::RegisterClass<AI3066>(registry, "AI3066");
  AIBase::RegisterClass<AIBlob>(registry, "AI3068");
  AIBase::RegisterClass<AIChaseAttack>(registry, "AI3069");
  AIBase::RegisterClass<AIChaseAttack>(registry, "AI3070");
  AIBase::RegisterClass<AI3071>(registry, "AI3071");
  AIBase::RegisterClass<AI3072>(registry, "AI3072");
  AIBase::RegisterClass<AIBlob>(registry, "AI3089");
}
