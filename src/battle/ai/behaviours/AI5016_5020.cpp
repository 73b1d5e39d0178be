// The first bosses' behaviours from 5016 to 5020; the pieces they share with the other first bosses are
// in AI5001_5020Parts.h.
#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AI5001_5020Parts.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveBurrows.h"
#include "src/battle/ai/moves/AIMoveCasts.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/WeightRandom.h"

namespace firstbosses {
namespace {

// The summoner: an entrance, then by turns a summon, a chase with a strike (near or far), or a ring
// barrage; it recovers once at each HP limit, the lower one first, one per cycle.
// range: units
#define ChaseStrike_FIELDS(F, O) F(float, range) F(int32_t, attack) F(AIRange, wait)
// One pattern of approach and blow. The boss record holds two of these, near and far, run by the
// same lambda in OnInit: chase with range, then attack followed by a pause bounded by wait.min and
// wait.max.
struct ChaseStrike {
  AI_RECORD(ChaseStrike_FIELDS)
};
// height: units above the boss
#define BarrageRecord_FIELDS(F, O) \
  F(int32_t, times) F(int32_t, rest) F(int32_t, lead) F(int32_t, windUp) F(int32_t, bullet) F(int32_t, sectors) \
  F(int32_t, shotsPerSector) F(float, height)
// One barrage branch plays times volleys, each with its own lead and windUp, and rests once after
// the last one. A volley fires sectors * shotsPerSector bullets, so 4 sectors with 2 shots each
// make 8.
struct BarrageRecord {
  AI_RECORD(BarrageRecord_FIELDS)
};
// buff, windUp, hold, windDown: buff id, ms
#define RecoveryRecord_FIELDS(F, O) F(int32_t, buff) F(int32_t, windUp) F(int32_t, hold) F(int32_t, windDown)
// The fields follow the order of play in Recovery: windUp runs before the buff is sent, hold after
// it, and windDown once the boss is back to Idle.
struct RecoveryRecord {
  AI_RECORD(RecoveryRecord_FIELDS)
};
// hplimit: HP fractions, tested in order
#define SummonerBossData_FIELDS(F, O)                                                                           \
  F(std::vector<CallRecord>, calls) F(std::vector<float>, hplimit) F(int32_t, streak) F(int32_t, skill)        \
  F(int32_t, entrance) F(ChaseStrike, near) F(ChaseStrike, far) F(BarrageRecord, barrage) F(RecoveryRecord, recovery)
// Read through Tuning on every cycle. Only calls, hplimit and streak are taken over into members,
// once, in OnInitOnce.
struct SummonerBossData {
  AI_RECORD(SummonerBossData_FIELDS)
};
class AI5016 : public AIBase {
 public:
  // Must match the number of lambdas given to Pick in OnInit, whose order gives the ids: 0 summon,
  // 1 near strike, 2 far strike, 3 barrage.
  static constexpr int32_t kBranches = 4;
  std::vector<CallData> calls;
  std::vector<float> hplimit;
  // Runs parallel to hplimit, one flag a limit. It is filled only in OnInitOnce, so a used limit
  // stays used when the cycle is rebuilt.
  std::vector<bool> hpused;
  // Holds a placeholder until OnInitOnce builds the real picker. It is a member because the streak
  // has to be counted across cycles.
  WeightRandomCount weight{0};
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    const SummonerBossData& d = Tuning<SummonerBossData>(*this);
    for (const CallRecord& c : d.calls) calls.push_back(c.Data());
    hplimit = d.hplimit;
    hpused.assign(hplimit.size(), false);
    weight = WeightRandomCount(d.streak, kBranches);
    AITree t(*this);
    EntityBase* e = m_Entity;
    IsDelayTime = false;
    if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SetDontPlayHittedAction();
    // Each call is set up here because OnInit asks GetCanCall about these ids from its first cycle
    // on.
    for (const CallData& c : calls) InitCallData(c);
    if (e != nullptr) e->AddSkill(d.skill);
    // Queued here and not in OnInit, so the entrance isn't repeated with each rebuilt cycle. The
    // clip is set before the event that plays the Skill state.
    AddAction(t.Do("Clip Skill=Begin; Ev Skill", [e] {
      AITree::Clip(e, "Skill", "Begin");
      AITree::Ev(e, "Skill");
    }));
    AddAction(t.Wait(d.entrance));
  }
  // Builds one cycle: the drawn branch first, then a recovery if one is due.
  void OnInit() override {
    const SummonerBossData& d = Tuning<SummonerBossData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto chaseStrike = [&](const ChaseStrike& s) {
      AddAction(make_shared<AIMove1022>(e, s.range));
      AddAction(t.AttackWait(s.attack, s.wait.min, s.wait.max));
    };
    // The branches run inside this call, so they may capture locals by reference. The steps they
    // queue run later and must hold copies instead.
    t.Pick(weight, {[&] {
                      // With no calls configured the draw is skipped, as there is no index to
                      // pick.
                      if (calls.empty()) return;
                      callid = calls[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(calls.size())))].CallID;
                      // When the drawn id may not be called now, nothing takes its place: the
                      // cycle then holds at most a recovery.
                      if (GetCanCall(callid)) AddAction(t.Call(callid));
                    },
                    [&] { chaseStrike(d.near); }, [&] { chaseStrike(d.far); },
                    [&] {
                      for (int32_t i = 0; i < d.barrage.times; ++i) Barrage(t, d.barrage);
                      AddAction(t.Wait(d.barrage.rest));
                    }});
    // Must follow Pick, since actions play in the order they are added and the recovery belongs
    // behind the attack.
    Recovery(t, d.recovery);
    // Has OnInit run again after the pass, which is what draws a new branch and tests HP against
    // the limits again.
    bLoopOnInit = true;
  }

 private:
  // Queues one volley. Its yaws are drawn while the cycle is built, so every volley of a barrage
  // gets its own set, fixed before the first one plays.
  void Barrage(AITree& t, const BarrageRecord& b) {
    EntityBase* e = m_Entity;
    AddAction(t.Wait(b.lead));
    // Sets the Skill clip again because the entrance left it at Begin. The speed raised here is
    // taken back by the volley's last step, so the two must stay paired or the change would add up
    // from volley to volley.
    AddAction(t.Do("Clip Skill=Buff; Speed(Skill +1); Ev Skill", [e] {
      AITree::Clip(e, "Skill", "Buff");
      AITree::AddSpeed(e, "Skill", 1.0f);
      AITree::Ev(e, "Skill");
    }));
    AddAction(t.Wait(b.windUp));
    // A few shots a sector, each yaw drawn within its sector now.
    const float sector = b.sectors > 0 ? kFullTurn / static_cast<float>(b.sectors) : 0.0f;
    std::vector<float> yaws;
    for (int32_t q = 0; q < b.sectors; ++q) {
      // Spreads the shots evenly but not regularly. With 4 sectors and 2 shots each, the first two
      // yaws fall in the first quarter turn and the last two in the fourth. With 0 sectors the
      // list stays empty and the step below fires nothing.
      for (int32_t i = 0; i < b.shotsPerSector; ++i) yaws.push_back(sector * static_cast<float>(q) + AITree::F(0.0f, sector));
    }
    const int32_t bullet = b.bullet;
    const float height = b.height;
    // Captures copies, since yaws and the record reference are gone from scope when the step
    // plays. The boss's position is read only then, so the ring starts from where it stands at
    // that moment.
    AddAction(t.Do("Shots " + std::to_string(bullet) + " x" + std::to_string(yaws.size()), [e, yaws, bullet, height] {
      if (e == nullptr) return;
      for (float a : yaws) AITree::Shot(e, bullet, e->position() + AITree::Heading(a) + engine::Vector3(0, height, 0), a);
    }));
    AddAction(t.Do("Speed(Skill -1)", [e] { AITree::AddSpeed(e, "Skill", -1.0f); }));
  }
  // Appended after the cycle's attack when a limit not yet used is reached; the first one listed first.
  void Recovery(AITree& t, const RecoveryRecord& r) {
    EntityBase* e = m_Entity;
    // HP can't be read without entity data, so no recovery is queued and no limit is used up.
    if (e == nullptr || e->m_EntityData == nullptr) return;
    const float hp = e->m_EntityData->GetHPPercent();
    for (size_t i = 0; i < hplimit.size(); ++i) {
      // With limits {0.3, 0.6} and HP at 0.5, 0.3 is passed over and 0.6 is used. If HP drops
      // straight to 0.2, this cycle takes 0.3 and the next one 0.6.
      if (hpused[i] || hp > hplimit[i]) continue;
      // Marked when the steps are queued, not when the buff is sent, so a later rebuild can't
      // queue the same limit twice.
      hpused[i] = true;
      // Switches off the revert of Continuous and raises its speed for the whole recovery. The two
      // later steps undo these in turn, so all three belong together.
      AddAction(t.Do("Clip Continuous=Begin; Revert Continuous off; Ev Continuous; Speed(Continuous +1)", [e] {
        AITree::Clip(e, "Continuous", "Begin");
        AITree::Revert(e, "Continuous", false);
        AITree::Ev(e, "Continuous");
        AITree::AddSpeed(e, "Continuous", 1.0f);
      }));
      AddAction(t.Wait(r.windUp));
      const int32_t buff = r.buff;
      // The boss is passed as both entities of the buff, so it buffs itself.
      AddAction(t.Do("Buff " + std::to_string(buff), [e, buff] { BattleLogic::SendBuff(e, e, buff, {}); }));
      AddAction(t.Wait(r.hold));
      AddAction(t.Do("Revert Continuous on; Ev! Idle; Ev Continuous", [e] {
        AITree::Revert(e, "Continuous", true);
        AITree::Ev(e, "Idle", true);
        AITree::Ev(e, "Continuous");
      }));
      AddAction(t.Wait(r.windDown));
      AddAction(t.Do("Speed(Continuous -1); Ev! Idle", [e] {
        AITree::AddSpeed(e, "Continuous", -1.0f);
        AITree::Ev(e, "Idle", true);
      }));
      // Stops at the first limit taken, which keeps it to one recovery a cycle even when several
      // are due.
      return;
    }
  }
};

// Walks, then one of its attacks drawn anew each pass.
#define WalkStrikerData_FIELDS(F, O) F(std::vector<int32_t>, attackids) F(int32_t, walkCells)
struct WalkStrikerData {
  AI_RECORD(WalkStrikerData_FIELDS)
};
class AI5017 : public AIBase {
 public:
  std::vector<int32_t> attackids;

 protected:
  // Copies the ids once; walkCells is still read from the tuning record on each rebuild.
  void OnInitOnce() override { attackids = Tuning<WalkStrikerData>(*this).attackids; }
  void OnInit() override {
    AITree t(*this);
    // The attack is drawn as the cycle is built, before the walk starts. An empty list skips the
    // draw and passes 0 on to Attack.
    const int32_t attack = attackids.empty() ? 0 : attackids[static_cast<size_t>(AITree::R(0, static_cast<int32_t>(attackids.size())))];
    t.LoopRebuilt({make_shared<AIMove1029>(m_Entity, Tuning<WalkStrikerData>(*this).walkCells), t.Attack(attack)});
  }
};

// A few walks, a rest and its special attack straight ahead; splits as it dies.
#define MarcherData_FIELDS(F, O) F(int32_t, walks) F(int32_t, rest) F(int32_t, special) F(DivideRecord, divide)
struct MarcherData {
  AI_RECORD(MarcherData_FIELDS)
};
class AI5018 : public AIBase {
 protected:
  // Nothing here is drawn at random: walks moves, each a node of its own, then the rest and the
  // special attack, in that order.
  void OnInit() override {
    const MarcherData& d = Tuning<MarcherData>(*this);
    AITree t(*this);
    std::vector<Node> list;
    for (int32_t i = 0; i < d.walks; ++i) list.push_back(make_shared<AIMove1034>(m_Entity));
    list.push_back(t.Wait(d.rest));
    list.push_back(t.AttackSpecial(d.special, false));
    for (Node& n : list) AddAction(n);
  }
  // Runs the split from the death hook, with the entity and count taken from the divide record.
  void OnDeadBefore() override {
    const DivideRecord& d = Tuning<MarcherData>(*this).divide;
    Divide(d.entity, d.DivideCount);
  }
};

// A walk, then a strike or a cast.
// strikes when R[0, 100) > strikeAbove, else casts
#define WalkCasterData_FIELDS(F, O) F(int32_t, walkCells) F(int32_t, strikeAbove) F(int32_t, attack) F(AIRange, attackWait)
// A higher strikeAbove means fewer strikes, because the draw has to exceed it.
struct WalkCasterData {
  AI_RECORD(WalkCasterData_FIELDS)
};
class AI5019 : public AIBase {
 protected:
  void OnInit() override {
    const WalkCasterData& d = Tuning<WalkCasterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    // The draw gives 0 to 99. With strikeAbove at 39, the values 40 to 99 strike, a 60 percent
    // chance; at 99 or more the boss always casts, and below 0 it always strikes. The choice is
    // made before the walk begins.
    Node then = AITree::R(0, kPercent) > d.strikeAbove ? t.AttackWait(d.attack, d.attackWait.min, d.attackWait.max) : Node(make_shared<AIMove1038>(e));
    t.LoopRebuilt({make_shared<AIMove1039>(e, d.walkCells), then});
  }
};

// A slam with a quick follow-through, a three-strike combo without turning, a leap or a sweep; no
// branch more than the picker's streak in a row.
#define BrawlerData_FIELDS(F, O) \
  F(int32_t, streak) F(SpeedAttack, slam) F(int32_t, combo) F(int32_t, comboMid) F(int32_t, comboRest) \
  F(int32_t, leapCells) F(int32_t, leapRest) F(SpeedAttack, sweep) F(int32_t, sweepRest)
// combo serves as both the first and the third strike of the series, with comboMid between them.
struct BrawlerData {
  AI_RECORD(BrawlerData_FIELDS)
};
class AI5020 : public AIBase {
 public:
  // Must match the lambdas given to Pick below: 0 slam, 1 combo, 2 leap, 3 sweep.
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  int32_t ran = 0;

 protected:
  void OnInitOnce() override { weight = WeightRandomCount(Tuning<BrawlerData>(*this).streak, kBranches); }
  void OnInit() override {
    const BrawlerData& d = Tuning<BrawlerData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    // Captured by copy in the queued steps, which play after this local is gone.
    auto canRotate = [e](bool value) {
      if (e != nullptr) e->m_AttackCtrl.SetCanRotate(value);
    };
    std::vector<Node> list;
    // The chosen branch only fills list; the nodes become actions in the loop below, after Pick
    // has returned.
    ran = t.Pick(weight, {[&] { AddSpeedAttack(t, e, d.slam, list); },
                          [&] {
                            list.push_back(t.Attack(d.combo));
                            // Comes after the first strike, so that one may still turn, while the
                            // next two keep its direction.
                            list.push_back(t.Do("CanRotate off", [canRotate] { canRotate(false); }));
                            list.push_back(t.Attack(d.comboMid, false));
                            list.push_back(t.Attack(d.combo, false));
                            // Must stay behind the last strike: without it the boss would remain
                            // unable to turn in the cycles that follow.
                            list.push_back(t.Do("CanRotate on", [canRotate] { canRotate(true); }));
                            list.push_back(t.Wait(d.comboRest));
                          },
                          [&] {
                            list.push_back(make_shared<AIMove1040>(e, d.leapCells));
                            list.push_back(t.Wait(d.leapRest));
                          },
                          [&] {
                            AddSpeedAttack(t, e, d.sweep, list);
                            list.push_back(t.Wait(d.sweepRest));
                          }});
    for (Node& n : list) AddAction(n);
  }
};

}  // namespace

// The classes sit in an unnamed namespace, so this function is how code outside reaches them, by
// the name strings given here.
void RegisterAI5016_5020(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5016>(registry, "AI5016");
  AIBase::RegisterClass<AI5017>(registry, "AI5017");
  AIBase::RegisterClass<AI5018>(registry, "AI5018");
  AIBase::RegisterClass<AI5019>(registry, "AI5019");
  AIBase::RegisterClass<AI5020>(registry, "AI5020");
}

}  // namespace firstbosses
