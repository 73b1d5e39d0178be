// The first twenty bosses' behaviours, one class a boss: each OnInit writes the boss's cycle with the
// tree builder; bosses whose cycle changes from pass to pass rebuild it after every pass, so their
// draws and HP phases are taken at cycle boundaries; bosses that split add their death hook.
#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIGroundBase.h"
#include "src/battle/ai/AITree.h"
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

namespace {

using Node = AIBase::Node;
using std::make_shared;

// The bosses' fixed ids: their attacks (WeaponStat), what they summon or split into, the skill and the
// buff of the summoner.
constexpr int32_t kAttack5001[] = {5001, 5002, 5003, 5004};
constexpr int32_t kAttack5002[] = {5005, 5006, 5007};
constexpr int32_t kAttack5003 = 5009;
constexpr int32_t kAttack5005 = 5011;
constexpr int32_t kSpecial5006First = 5012, kSpecial5006End = 5015;  // the special attacks 5012 to 5014
constexpr int32_t kAttack5007 = 5057;
constexpr int32_t kAttack5008First = 5016;
constexpr int32_t kAttack5009Pair[] = {5070, 5071};
constexpr int32_t kAttack5009Single = 5072;
constexpr int32_t kAttack5010 = 5018;
constexpr int32_t kAttack5012First = 5001;
constexpr int32_t kAttack5013First = 5025;
constexpr int32_t kAttack5015[] = {5028, 5029};
constexpr int32_t kAttack5016Near = 5032, kAttack5016Far = 5033;
constexpr int32_t kBullet5016 = 5034;
constexpr int32_t kAttack5017[] = {5035, 5125, 5126};
constexpr int32_t kSpecial5018 = 5038;
constexpr int32_t kAttack5019 = 5040;
constexpr int32_t kAttack5020Slam = 5044, kAttack5020Combo = 5041, kAttack5020ComboMid = 5042, kAttack5020Sweep = 5045;
constexpr int32_t kCall5003 = 3021, kCall5010 = 3044, kCall5013 = 3004, kCall5015 = 3021;
constexpr int32_t kCall5016[] = {3025, 3027};
constexpr int32_t kDivide5004 = 3008, kDivide5014 = 3058, kDivide5018 = 3061;
constexpr int32_t kSkill5016 = 1100013;
constexpr int32_t kBuff5016 = 1042;

constexpr int32_t kNoLimit = INT_MAX;

// Dashes at the target or waits, with a one-in-two second dash: the summoner's and the charger's move.
template <typename Dash>
Node DashTwice(AITree& t, EntityBase* e) {
  Node second = AITree::If(t.Alive(), t.Seq({make_shared<Dash>(e, 1.0f, 1000), t.Wait(300)}));
  return AITree::If(t.Alive(), t.Seq({make_shared<Dash>(e, 1.0f, 1000), t.Wait(300), t.Choose(AITree::Chance(50), second)}));
}

class AI5001 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto strike = [&](int32_t attack, int32_t rest) {
      return t.Seq({t.Attack(attack), t.Wait(rest), make_shared<AIMove1018>(e, 1000, 0)});
    };
    t.Loop({t.WaitRandom(200, 500),
            AITree::If(t.Target(), t.Random({{20, strike(kAttack5001[0], 2000)},
                                             {20, strike(kAttack5001[1], 2000)},
                                             {20, strike(kAttack5001[2], 2500)},
                                             {20, strike(kAttack5001[3], 2500)}}))});
  }
};

class AI5002 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    auto strike = [&](int32_t attack) { return t.Seq({t.Attack(attack), t.Wait(1500)}); };
    t.Loop({t.WaitRandom(200, 500), AITree::If(t.Target(), t.Random({{20, strike(kAttack5002[0])},
                                                                       {20, strike(kAttack5002[1])},
                                                                       {20, strike(kAttack5002[2])}}))});
  }
};

// Dashes, strikes or summons its guards.
class AI5003 : public AIBase {
 public:
  int32_t callid = kCall5003;

 protected:
  void OnInitOnce() override { InitCallData(callid, 2, kNoLimit, 1, 2, 3); }
  void OnInit() override {
    AITree t(*this);
    t.Loop({AITree::If(t.Alive(), t.Random({{7, DashTwice<AIMove1008>(t, m_Entity)},
                                            {10, AITree::If(t.Alive(), t.Seq({t.Attack(kAttack5003), t.Wait(1000)}))},
                                            {10, AITree::If(t.CanCall(callid), t.Seq({t.Call(callid), t.Wait(1700)}))}}))});
  }
};

// A bouncing boss that splits into two as it dies.
class AIBossBouncer : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    t.Loop({make_shared<AIMove1007>(m_Entity)});
  }
};

class AI5004 : public AIBossBouncer {
 protected:
  void OnDeadBefore() override { Divide(kDivide5004, 2); }
};

// Leaps once while healthy, three to five times once hurt; or shoots and rests.
class AI5005 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto leaps = [&](int32_t n) {
      std::vector<Node> list;
      for (int32_t i = 0; i < n; ++i) list.push_back(t.Seq({make_shared<AIMove1019>(e), t.WaitRandom(1000, 2000)}));
      return t.Seq(list);
    };
    Node chooser = t.ChooseIf({AITree::If(t.HPAtLeast(0.4f), leaps(1)), AITree::If(AITree::Chance(34), leaps(3)),
                               AITree::If(AITree::Chance(50), leaps(4)), leaps(5)});
    t.Loop({AITree::If(t.Alive(), t.Random({{5, chooser}, {5, t.AttackWait(kAttack5005, 3000, 4000)}}))});
  }
};

// One to three special attacks of a drawn kind each, then a walk or a leap.
class AI5006 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    std::vector<Node> list;
    const int32_t n = AITree::R(1, 4);
    for (int32_t i = 0; i < n; ++i) {
      list.push_back(t.Seq({t.AttackSpecial(AITree::R(kSpecial5006First, kSpecial5006End)), t.WaitRandom(100, 100)}));
    }
    list.push_back(t.Random({{10, make_shared<AIMove1023>(e, 3)}, {10, make_shared<AIMove1024>(e, 4)}}));
    t.LoopRebuilt({t.Seq(list)});
  }
};

class AI5007 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    auto walk = [&] { return t.Seq({make_shared<AIMove1025>(e, 3), t.Wait(400)}); };
    std::vector<Node> volley;
    for (int32_t i = 0; i < 5; ++i) volley.push_back(t.AttackWait(kAttack5007, 500, 500));
    volley.push_back(t.WaitRandom(800, 800));
    volley.push_back(walk());
    t.Loop({AITree::If(t.Alive(), t.Random({{10, walk()}, {10, t.Seq(volley)}}))});
  }
};

// Three to five dashes, then one to three strikes of two kinds.
class AI5008 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    bLoopOnInit = true;
    const int32_t dashes = 2 + AITree::R(1, 4);
    for (int32_t i = 0; i < dashes; ++i) AddAction(make_shared<AIMove1032>(m_Entity, 1.0f, 1000));
    const int32_t strikes = AITree::R(1, 4);
    for (int32_t i = 0; i < strikes; ++i) AddAction(t.Attack(kAttack5008First + AITree::R(0, 2)));
  }
};

// Speed(S +x, T +y) as one callback.
Node SpeedDo(AITree& t, EntityBase* e, const char* label, std::initializer_list<std::pair<const char*, float>> changes) {
  std::vector<std::pair<const char*, float>> list(changes);
  return t.Do(label, [e, list] {
    for (const auto& [state, add] : list) AITree::AddSpeed(e, state, add);
  });
}

// A double strike with a quick wind-up, a slow single strike or a teleport, never the same twice in a row.
class AI5009 : public AIBase {
 public:
  WeightRandomCount mWeight{1, 3};

 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    t.Pick(mWeight, {[&] {
                       AddAction(SpeedDo(t, e, "Speed(AttackPrev -0.25, AttackEnd +1)", {{"AttackPrev", -0.25f}, {"AttackEnd", 1.0f}}));
                       AddAction(t.Attack(kAttack5009Pair[0]));
                       AddAction(SpeedDo(t, e, "Speed(AttackPrev +0.25, AttackEnd -1)", {{"AttackPrev", 0.25f}, {"AttackEnd", -1.0f}}));
                       AddAction(SpeedDo(t, e, "Speed(AttackPrev +1, AttackEnd +1)", {{"AttackPrev", 1.0f}, {"AttackEnd", 1.0f}}));
                       AddAction(t.Attack(kAttack5009Pair[1]));
                       AddAction(SpeedDo(t, e, "Speed(AttackPrev -1, AttackEnd -1)", {{"AttackPrev", -1.0f}, {"AttackEnd", -1.0f}}));
                       AddAction(t.Wait(300));
                     },
                     [&] {
                       AddAction(SpeedDo(t, e, "Speed(AttackPrev -0.3)", {{"AttackPrev", -0.3f}}));
                       AddAction(t.Attack(kAttack5009Single));
                       AddAction(SpeedDo(t, e, "Speed(AttackPrev +0.3)", {{"AttackPrev", 0.3f}}));
                       AddAction(t.Wait(300));
                     },
                     [&] {
                       AddAction(make_shared<AIMove1050>(e));
                       AddAction(t.Wait(300));
                     }});
  }
};

// A burrowing boss: strikes, summons up to three diggers two at a time, or burrows and strikes.
class AI5010 : public AIGroundBase {
 public:
  int32_t callid = kCall5010;
  WeightRandomCount weight{1};

 protected:
  void OnInitOnce() override {
    AIGroundBase::OnInitOnce();
    for (int32_t id = 0; id < 3; ++id) weight.Add(id, 10);
    InitCallData(callid, 3, kNoLimit, 2, 2, 3);
  }
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto strike = [&] { return t.Seq({t.Attack(kAttack5010), t.WaitRandom(200, 200)}); };
    t.Pick(weight, {[&] { AddAction(strike()); },
                    [&] { AddAction(AITree::If(t.CanCall(callid), t.Seq({t.Call(callid), t.Wait(500)}))); },
                    [&] {
                      AddAction(make_shared<AIMove1026>(e, 4));
                      AddAction(t.Wait(100));
                      AddAction(strike());
                    }});
  }
};

// Does nothing of its own.
class AI5011 : public AIBase {};

// Two to four strikes of drawn kinds with a walk after each, then a charge.
class AI5012 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    std::vector<Node> list;
    const int32_t n = AITree::R(2, 5);
    for (int32_t i = 0; i < n; ++i) {
      list.push_back(t.Seq({t.Attack(kAttack5012First + AITree::R(0, 4)), t.Wait(2000), make_shared<AIMove1018>(e, 1000, 0), t.Wait(1000)}));
    }
    list.push_back(make_shared<AIMove1028>(e));
    t.LoopRebuilt({t.WaitRandom(200, 500), t.Seq(list)});
  }
};

// Summons on a free cell three to four cells away half of the time it may, else strikes two or three times.
class AI5013 : public AIBase {
 public:
  int32_t callid = kCall5013;
  int32_t rangemin = 3;
  int32_t rangemax = 4;
  bool call = false;
  int32_t count = 0;

 protected:
  void OnInitOnce() override { InitCallData(callid, 2, kNoLimit, 1, rangemin, rangemax); }
  void OnInit() override {
    AITree t(*this);
    bLoopOnInit = true;
    AddAction(t.WaitRandom(600, 1000));
    MapCreator* map = MapCreator::GetLinks().Current();
    call = AITree::R(0, 100) < 50 && GetCanCall(callid) && map != nullptr && m_Entity != nullptr &&
           map->GetQueries().GetCanCall(m_Entity->position(), rangemin, rangemax);
    if (call) {
      AddAction(t.Call(callid));
      return;
    }
    count = AITree::R(2, 4);
    std::vector<Node> list;
    for (int32_t i = 0; i < count; ++i) list.push_back(t.Seq({t.Attack(kAttack5013First + AITree::R(0, 3)), t.Wait(50)}));
    AddAction(t.Seq(list));
  }
};

class AI5014 : public AIBossBouncer {
 protected:
  void OnDeadBefore() override { Divide(kDivide5014, 2); }
};

// Dashes or strikes; its summon is set up but nothing in its cycle makes one.
class AI5015 : public AIBase {
 public:
  int32_t callid = kCall5015;

 protected:
  void OnInitOnce() override { InitCallData(callid, 2, kNoLimit, 1, 2, 3); }
  void OnInit() override {
    AITree t(*this);
    auto strike = [&](int32_t attack) { return AITree::If(t.Alive(), t.Seq({t.Attack(attack), t.Wait(1000)})); };
    t.LoopRebuilt({AITree::If(t.Alive(), t.Random({{7, DashTwice<AIMove1036>(t, m_Entity)},
                                                   {5, strike(kAttack5015[0])},
                                                   {5, strike(kAttack5015[1])}}))});
  }
};

// The summoner: an entrance, then by turns a summon, two chases with a strike, or a ring barrage; it
// recovers once at 20 % HP and once at 50 %, each at most once in its life, one per cycle.
class AI5016 : public AIBase {
 public:
  std::array<CallData, 2> calls{CallData(kCall5016[0], 1, kNoLimit, 1, 2, 3), CallData(kCall5016[1], 1, kNoLimit, 1, 2, 3)};
  std::array<float, 2> hplimit{0.2f, 0.5f};
  std::array<bool, 2> hpused{false, false};
  WeightRandomCount weight{1, 4};
  int32_t callid = 0;

 protected:
  void OnInitOnce() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    IsDelayTime = false;
    if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->SetDontPlayHittedAction();
    for (const CallData& c : calls) InitCallData(c);
    if (e != nullptr) e->AddSkill(kSkill5016);
    AddAction(t.Do("Clip Skill=Begin; Ev Skill", [e] {
      AITree::Clip(e, "Skill", "Begin");
      AITree::Ev(e, "Skill");
    }));
    AddAction(t.Wait(1800));
  }
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    t.Pick(weight, {[&] {
                      callid = calls[static_cast<size_t>(AITree::R(0, 2))].CallID;
                      if (GetCanCall(callid)) AddAction(t.Call(callid));
                    },
                    [&] {
                      AddAction(make_shared<AIMove1022>(e, 15.0f));
                      AddAction(t.AttackWait(kAttack5016Near, 200, 200));
                    },
                    [&] {
                      AddAction(make_shared<AIMove1022>(e, 12.0f));
                      AddAction(t.AttackWait(kAttack5016Far, 200, 200));
                    },
                    [&] {
                      for (int32_t i = 0; i < 3; ++i) Barrage(t);
                      AddAction(t.Wait(1000));
                    }});
    Recovery(t);
    bLoopOnInit = true;
  }

 private:
  void Barrage(AITree& t) {
    EntityBase* e = m_Entity;
    AddAction(t.Wait(200));
    AddAction(t.Do("Clip Skill=Buff; Speed(Skill +1); Ev Skill", [e] {
      AITree::Clip(e, "Skill", "Buff");
      AITree::AddSpeed(e, "Skill", 1.0f);
      AITree::Ev(e, "Skill");
    }));
    AddAction(t.Wait(800));
    // Three shots a quarter, each yaw drawn within its quarter now.
    std::vector<float> yaws;
    for (int32_t q = 0; q < 4; ++q) {
      for (int32_t i = 0; i < 3; ++i) yaws.push_back(90.0f * static_cast<float>(q) + AITree::F(0.0f, 90.0f));
    }
    AddAction(t.Do("Shots 5034 x12", [e, yaws] {
      if (e == nullptr) return;
      for (float a : yaws) AITree::Shot(e, kBullet5016, e->position() + AITree::Heading(a) + engine::Vector3(0, 0.5f, 0), a);
    }));
    AddAction(t.Do("Speed(Skill -1)", [e] { AITree::AddSpeed(e, "Skill", -1.0f); }));
  }
  // Appended after the cycle's attack when a threshold not yet used is reached; the lower one first.
  void Recovery(AITree& t) {
    EntityBase* e = m_Entity;
    if (e == nullptr || e->m_EntityData == nullptr) return;
    const float hp = e->m_EntityData->GetHPPercent();
    for (size_t i = 0; i < hplimit.size(); ++i) {
      if (hpused[i] || hp > hplimit[i]) continue;
      hpused[i] = true;
      AddAction(t.Do("Clip Continuous=Begin; Revert Continuous off; Ev Continuous; Speed(Continuous +1)", [e] {
        AITree::Clip(e, "Continuous", "Begin");
        AITree::Revert(e, "Continuous", false);
        AITree::Ev(e, "Continuous");
        AITree::AddSpeed(e, "Continuous", 1.0f);
      }));
      AddAction(t.Wait(850));
      AddAction(t.Do("Buff 1042", [e] { BattleLogic::SendBuff(e, e, kBuff5016, {}); }));
      AddAction(t.Wait(2000));
      AddAction(t.Do("Revert Continuous on; Ev! Idle; Ev Continuous", [e] {
        AITree::Revert(e, "Continuous", true);
        AITree::Ev(e, "Idle", true);
        AITree::Ev(e, "Continuous");
      }));
      AddAction(t.Wait(850));
      AddAction(t.Do("Speed(Continuous -1); Ev! Idle", [e] {
        AITree::AddSpeed(e, "Continuous", -1.0f);
        AITree::Ev(e, "Idle", true);
      }));
      return;
    }
  }
};

class AI5017 : public AIBase {
 public:
  std::array<int32_t, 3> attackids{kAttack5017[0], kAttack5017[1], kAttack5017[2]};

 protected:
  void OnInit() override {
    AITree t(*this);
    t.LoopRebuilt({make_shared<AIMove1029>(m_Entity, 3), t.Attack(attackids[static_cast<size_t>(AITree::R(0, 3))])});
  }
};

// Four walks, a rest and its special attack straight ahead; splits into two as it dies.
class AI5018 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    t.Loop({make_shared<AIMove1034>(e), make_shared<AIMove1034>(e), make_shared<AIMove1034>(e),
            make_shared<AIMove1034>(e), t.Wait(500), t.AttackSpecial(kSpecial5018, false)});
  }
  void OnDeadBefore() override { Divide(kDivide5018, 2); }
};

// A walk, then a strike or a cast, one in two.
class AI5019 : public AIBase {
 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    Node then = AITree::R(0, 100) > 49 ? t.AttackWait(kAttack5019, 1000, 1000) : Node(make_shared<AIMove1038>(e));
    t.LoopRebuilt({make_shared<AIMove1039>(e, 8), then});
  }
};

// A slam with a quick follow-through, a three-strike combo without turning, a leap or a sweep; no
// branch three times in a row.
class AI5020 : public AIBase {
 public:
  WeightRandomCount weight{2, 4};
  int32_t ran = 0;

 protected:
  void OnInit() override {
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    auto canRotate = [e](bool value) {
      if (e != nullptr) e->m_AttackCtrl.SetCanRotate(value);
    };
    ran = t.Pick(weight, {[&] {
                            AddAction(SpeedDo(t, e, "Speed(AttackEnd -0.86)", {{"AttackEnd", -0.86f}}));
                            AddAction(t.Attack(kAttack5020Slam));
                            AddAction(SpeedDo(t, e, "Speed(AttackEnd +0.86)", {{"AttackEnd", 0.86f}}));
                          },
                          [&] {
                            AddAction(t.Attack(kAttack5020Combo));
                            AddAction(t.Do("CanRotate off", [canRotate] { canRotate(false); }));
                            AddAction(t.Attack(kAttack5020ComboMid, false));
                            AddAction(t.Attack(kAttack5020Combo, false));
                            AddAction(t.Do("CanRotate on", [canRotate] { canRotate(true); }));
                            AddAction(t.Wait(500));
                          },
                          [&] {
                            AddAction(make_shared<AIMove1040>(e, 2));
                            AddAction(t.Wait(200));
                          },
                          [&] {
                            AddAction(SpeedDo(t, e, "Speed(AttackPrev -0.55, AttackEnd -0.5)", {{"AttackPrev", -0.55f}, {"AttackEnd", -0.5f}}));
                            AddAction(t.Attack(kAttack5020Sweep));
                            AddAction(SpeedDo(t, e, "Speed(AttackPrev +0.55, AttackEnd +0.5)", {{"AttackPrev", 0.55f}, {"AttackEnd", 0.5f}}));
                            AddAction(t.Wait(200));
                          }});
  }
};

}  // namespace

void RegisterAI5001_5020(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5001>(registry, "AI5001");
  AIBase::RegisterClass<AI5002>(registry, "AI5002");
  AIBase::RegisterClass<AI5003>(registry, "AI5003");
  AIBase::RegisterClass<AI5004>(registry, "AI5004");
  AIBase::RegisterClass<AI5005>(registry, "AI5005");
  AIBase::RegisterClass<AI5006>(registry, "AI5006");
  AIBase::RegisterClass<AI5007>(registry, "AI5007");
  AIBase::RegisterClass<AI5008>(registry, "AI5008");
  AIBase::RegisterClass<AI5009>(registry, "AI5009");
  AIBase::RegisterClass<AI5010>(registry, "AI5010");
  AIBase::RegisterClass<AI5011>(registry, "AI5011");
  AIBase::RegisterClass<AI5012>(registry, "AI5012");
  AIBase::RegisterClass<AI5013>(registry, "AI5013");
  AIBase::RegisterClass<AI5014>(registry, "AI5014");
  AIBase::RegisterClass<AI5015>(registry, "AI5015");
  AIBase::RegisterClass<AI5016>(registry, "AI5016");
  AIBase::RegisterClass<AI5017>(registry, "AI5017");
  AIBase::RegisterClass<AI5018>(registry, "AI5018");
  AIBase::RegisterClass<AI5019>(registry, "AI5019");
  AIBase::RegisterClass<AI5020>(registry, "AI5020");
}
