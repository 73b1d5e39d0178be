// The second twenty bosses' behaviours from 5028 to 5034; the pieces they share with the others of
// the family are in AI5021_5040Parts.h.
#include "src/battle/ai/behaviours/AI5021_5040.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AI5021_5040Parts.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/ai/moves/AIMoveCasts.h"
#include "src/battle/ai/moves/AIMoveDashes.h"
#include "src/battle/ai/moves/AIMoveLeaps.h"
#include "src/battle/ai/moves/AIMovePaths.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandom.h"

namespace secondbosses {
namespace {

// --- AI5028: a chase and three turned dashes at the nearest target, or a leap ---
// dashRests: the rest after each dash, one dash each
#define ChaserData_FIELDS(F, O) \
  F(int32_t, streak) F(AIRange, chase) F(int32_t, dash) F(std::vector<int32_t>, dashRests) F(int32_t, leapRest)
struct ChaserData {
  AI_RECORD(ChaserData_FIELDS)
};
class AI5028 : public AIBase {
 public:
  // Has to match the number of branches given to Pick in OnInit, here the dashes and the leap,
  // since Picker is told this count and not the list itself.
  static constexpr int32_t kBranches = 2;
  WeightRandomCount mWeightRandom{0};

 protected:
  // The picker is a member filled once, not a local of OnInit, so the same picker serves one cycle
  // after another instead of starting afresh with each rebuild.
  void OnInitOnce() override { mWeightRandom = Picker(Tuning<ChaserData>(*this).streak, kBranches); }
  void OnInit() override {
    const ChaserData& d = Tuning<ChaserData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    // Has OnInit run again when the actions added below are through; that is what gives the next
    // cycle a new draw.
    bLoopOnInit = true;
    // The branch lambdas hold d, t and e by reference, so they are good only while this call of
    // OnInit lasts. The nodes they add outlive it.
    t.Pick(mWeightRandom, {[&] {
                             std::vector<Node> list{t.RemoveMove(), make_shared<AIMove1011>(e, d.chase.min, d.chase.max)};
                             // The record's list sets the number of dashes. With rests of 300, 300
                             // and 800 the sequence is the two opening nodes and then three times
                             // turn, dash, rest, eleven nodes in all; an empty list leaves the
                             // chase alone.
                             for (int32_t rest : d.dashRests) {
                               // A turn node stands before each dash, so the aim is taken again
                               // after the rest before it, when the nearest target may be another
                               // one or have moved.
                               list.push_back(t.RotateToNearest());
                               list.push_back(make_shared<AIMove1048>(e, d.dash));
                               list.push_back(t.Wait(rest));
                             }
                             AddAction(t.Seq(list));
                           },
                           [&] { AddAction(t.Seq({make_shared<AIMove1049>(e), t.Wait(d.leapRest)})); }});
  }
};

// --- AI5029: two strikes or a call that fires from the floor beside it, by weights ---
// weights: of the ids 1 (first strike), 2 (second strike), 3 (floor shots)
#define FloorCasterData_FIELDS(F, O)                                                                                    \
  F(int32_t, streak) F(std::vector<int32_t>, weights) F(std::vector<int32_t>, attacks) F(AIRange, rest) F(int32_t, windUp) \
  F(boss::FloorShotsRecord, floor) F(int32_t, after)
struct FloorCasterData {
  AI_RECORD(FloorCasterData_FIELDS)
};
class AI5029 : public AIBase {
 public:
  // The id is a place in the weights, counted from 1, so the floor shots take the third weight.
  // Reordering the weights in the record would change which branch they drive.
  static constexpr int32_t kFloorShots = 3;
  WeightRandomCount mWeight{0};

 protected:
  void OnInitOnce() override {
    const FloorCasterData& d = Tuning<FloorCasterData>(*this);
    mWeight = WeightRandomCount(d.streak);
    // Ids start at 1: weights of 5, 3 and 2 give id 1 the weight 5, id 2 the weight 3 and id 3 the
    // weight 2.
    for (size_t i = 0; i < d.weights.size(); ++i) mWeight.Add(static_cast<int32_t>(i) + 1, d.weights[i]);
  }
  void OnInit() override {
    const FloorCasterData& d = Tuning<FloorCasterData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    // The draw is made while the cycle is being built, so the whole cycle belongs to one id.
    const int32_t id = mWeight.GetRandom();
    // Tested before the attacks, so id 3 means the floor shots even if the attacks list has a
    // third entry.
    if (id == kFloorShots) {
      // A copy for the callback below, which runs after OnInit has returned and its locals are
      // gone.
      const boss::FloorShotsRecord floor = d.floor;
      // The "Call" event goes out first and the shots follow windUp later, which leaves time for
      // the boss's motion; the last wait then ends the cycle.
      Append(*this, {t.Do("Ev Call", [e] { AITree::Ev(e, "Call"); }), t.Wait(d.windUp),
                     t.Do("Floor shots " + std::to_string(floor.bullet), [e, floor] { boss::FloorShots(e, floor); }), t.Wait(d.after)});
    } else if (id >= 1 && id <= static_cast<int32_t>(d.attacks.size())) {
      // Turns the id, counted from 1, into an index counted from 0: id 2 takes attacks[1]. The
      // range test above keeps a weight without an attack from reading past the list.
      Append(*this, {t.Attack(d.attacks[static_cast<size_t>(id - 1)]), t.WaitRandom(d.rest.min, d.rest.max)});
    }
  }
};

// --- AI5030: the striker of the first bosses, with strikes of its own ---
class AI5030 : public boss::AIStriker {
 protected:
  // The qualified name is needed. Inside the class a bare Family() would find this override first
  // and call itself without end.
  const AIDataFile& Family() const override { return secondbosses::Family(); }
};

// --- AI5031: a strike of two kinds, a quick alternating flurry, a walk or two leaps ---
// attacks: the strike's two kinds; flurry: its count drawn R[min, max) and its two kinds, quickened by speed
#define FlurryData_FIELDS(F, O)                                                                                              \
  F(int32_t, streak) F(std::vector<int32_t>, attacks) F(AIRange, rest) F(AIRange, flurry) F(std::vector<int32_t>, flurryAttacks) \
  F(float, speed) F(AIRange, walk) F(AIRange, walkRest) F(AIRange, leapRest)
struct FlurryData {
  AI_RECORD(FlurryData_FIELDS)
};
class AI5031 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount mWeightRandom{0};
  // Keeps what Pick returned for the current cycle.
  int32_t ran = 0;

 protected:
  void OnInitOnce() override { mWeightRandom = Picker(Tuning<FlurryData>(*this).streak, kBranches); }
  void OnInit() override {
    const FlurryData& d = Tuning<FlurryData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    // One record serves both SpeedDo calls of the flurry, so what the first puts on and what the
    // last takes off are the same amounts.
    const SpeedAttack quick{0, d.speed, d.speed, 0};
    ran = t.Pick(mWeightRandom,
                 {[&] {
                    const int32_t k = d.attacks.size() < 2 ? 0 : MathQor::RandomBool() ? d.attacks[0] : d.attacks[1];
                    AddAction(t.Seq({t.Attack(k), t.WaitRandom(d.rest.min, d.rest.max)}));
                  },
                  [&] {
                    // Opens the flurry with the factor 1; the call with -1 after the last strike
                    // undoes it. The two must stay a pair in one sequence, or the change in speed
                    // would pile up from flurry to flurry.
                    std::vector<Node> list{boss::SpeedDo(t, e, quick, 1.0f)};
                    // The upper end is left out: a flurry range of 3 to 6 gives 3, 4 or 5 strikes.
                    const int32_t n = AITree::R(d.flurry.min, d.flurry.max);
                    const int32_t kinds = static_cast<int32_t>(d.flurryAttacks.size());
                    // The first kind is drawn and the rest take turns. With two kinds, a start of
                    // 1 and n of 4, k runs 1, 0, 1, 0. The test on kinds keeps an empty list from
                    // reaching the remainder, which would divide by zero.
                    for (int32_t i = 0, k = kinds > 0 ? AITree::R(0, kinds) : 0; i < n && kinds > 0; ++i, k = (k + 1) % kinds) {
                      list.push_back(t.Attack(d.flurryAttacks[static_cast<size_t>(k)]));
                    }
                    list.push_back(boss::SpeedDo(t, e, quick, -1.0f));
                    list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
                    AddAction(t.Seq(list));
                  },
                  [&] { AddAction(t.Seq({make_shared<AIMove1018>(e, d.walk.min, d.walk.max), t.WaitRandom(d.walkRest.min, d.walkRest.max)})); },
                  [&] {
                    // Each round makes a new move and a new random wait, so the two leaps are
                    // separate nodes with a rest after each of them.
                    for (int32_t i = 0; i < 2; ++i) Append(*this, {make_shared<AIMove1054>(e), t.WaitRandom(d.leapRest.min, d.leapRest.max)});
                  }});
  }
};

// --- AI5032: two shots across the room as it starts; a strike, a quickened pair either way round, a walk ---
// opening: the shot, its yaw either way of the axes and its height
#define DuoData_FIELDS(F, O)                                                                                              \
  F(int32_t, streak) F(int32_t, openingShot) F(float, openingYaw) F(float, openingHeight) F(int32_t, single) F(AIRange, rest) \
  F(std::vector<int32_t>, pair) F(float, attackadd) F(AIRange, walk)
struct DuoData {
  AI_RECORD(DuoData_FIELDS)
};
class AI5032 : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  float attackadd = 0.0f;

 protected:
  void OnInitOnce() override {
    const DuoData& d = Tuning<DuoData>(*this);
    // Filled before the test for an entity, so OnInit finds a working picker even when the opening
    // shots are skipped.
    weight = Picker(d.streak, kBranches);
    attackadd = d.attackadd;
    if (m_Entity == nullptr) return;
    // One draw of the sign settles both shots. With an openingYaw of 45 they leave at 45 and 225
    // degrees, or at -45 and 135: one line through the boss, slanted one way or the other.
    const float s = MathQor::RandomBool() ? d.openingYaw : -d.openingYaw;
    const engine::Vector3 at = m_Entity->position() + engine::Vector3(0, d.openingHeight, 0);
    AITree::Shot(m_Entity, d.openingShot, at, s);
    // Half a turn from the first shot and from the same point, so the two fly apart in opposite
    // directions. Being in OnInitOnce, they are not repeated with the cycles.
    AITree::Shot(m_Entity, d.openingShot, at, s + 180.0f);
  }
  void OnInit() override {
    const DuoData& d = Tuning<DuoData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    const SpeedAttack quick{0, attackadd, attackadd, 0};
    // Called with 0 or 1 only: 0 strikes pair[0] and then pair[1], 1 the other way round, through
    // the index 1 - first.
    auto pair = [&](size_t first) {
      // Both indices are used whatever the order, so a list with fewer than two entries adds
      // nothing.
      if (d.pair.size() < 2) return;
      AddAction(t.Seq({boss::SpeedDo(t, e, quick, 1.0f), t.Attack(d.pair[first]), t.Attack(d.pair[1 - first]), boss::SpeedDo(t, e, quick, -1.0f),
                       t.WaitRandom(d.rest.min, d.rest.max)}));
    };
    t.Pick(weight, {[&] { AddAction(t.Seq({t.Attack(d.single), t.WaitRandom(d.rest.min, d.rest.max)})); }, [&] { pair(0); }, [&] { pair(1); },
                    [&] { AddAction(make_shared<AIMove1002>(e, d.walk.min, d.walk.max)); }});
  }
};

// --- AI5033, AI5034: two strikes, a branch of their own, or a walk; a sequence they keep ends with them ---
// AI5033's own branch is the rain of shots about its target, AI5034's a slow wind-up struck twice.
#define PairStrikerData_FIELDS(F, O)                                                                                 \
  F(int32_t, streak) F(std::vector<StrikeRest>, strikes) F(AIRange, walk) O(boss::RainRecord, rain) O(AIRange, rainRest) \
  O(SpeedAttack, twin) O(AIRange, twinRest)
// The optional fields belong to one boss each: rain and rainRest are read by AI5033's branch, twin
// and twinRest by AI5034's.
struct PairStrikerData {
  AI_RECORD(PairStrikerData_FIELDS)
};
// Holds the cycle the two bosses share and leaves the third branch to OwnBranch, which a subclass
// has to supply. Strikes, walk, picker and clean-up are the same for both.
class AIPairStriker : public AIBase {
 public:
  static constexpr int32_t kBranches = 4;
  WeightRandomCount weight{0};
  // Passed by reference to the rain, which fills it. It sits in this base so that OnAIDeInit can
  // end it; AI5034 does not use it.
  engine::Sequence seq;

 protected:
  void OnInitOnce() override { weight = Picker(Tuning<PairStrikerData>(*this).streak, kBranches); }
  void OnInit() override {
    const PairStrikerData& d = Tuning<PairStrikerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    // Index i picks the strike, and a record with fewer strikes adds no action for the missing
    // one.
    auto strike = [&](size_t i) {
      if (i < d.strikes.size()) AddAction(StrikeThenRest(t, d.strikes[i]));
    };
    t.Pick(weight, {[&] { strike(0); }, [&] { strike(1); }, [&] { OwnBranch(t, d); },
                    [&] { AddAction(make_shared<AIMove1002>(m_Entity, d.walk.min, d.walk.max)); }});
  }
  void OnAIDeInit() override {
    // The sequence runs outside the tree, so ending the tree would not stop it. It is killed first
    // and then replaced by an empty one, so no handle to the old rain stays behind.
    seq.Kill();
    seq = engine::Sequence();
  }
  // Called by OnInit while the cycle is built. It must add its own rest, as the base adds none
  // after it, and anything it defers must not hold t by reference.
  virtual void OwnBranch(AITree& t, const PairStrikerData& d) = 0;
};
class AI5033 : public AIPairStriker {
 protected:
  void OwnBranch(AITree& t, const PairStrikerData& d) override {
    EntityBase* e = m_Entity;
    // The callback starts the rain later, so it carries its own copy of the record.
    const boss::RainRecord rain = d.rain;
    AddAction(t.Seq({t.Do("Rain " + std::to_string(rain.bullet), [this, e, rain] { boss::StartRain(seq, e, rain); }),
                     t.WaitRandom(d.rainRest.min, d.rainRest.max)}));
  }
};
class AI5034 : public AIPairStriker {
 protected:
  void OwnBranch(AITree& t, const PairStrikerData& d) override {
    for (int32_t i = 0; i < 2; ++i) {
      // A new list each time round, since AddSpeedAttack appends to the one it is given. Sharing
      // it would put the first wind-up's nodes into the second sequence as well.
      std::vector<Node> twin;
      AddSpeedAttack(t, m_Entity, d.twin, twin);
      AddAction(t.Seq(twin));
    }
    // Stands outside the loop, so the two strikes follow each other directly and share one rest.
    AddAction(t.WaitRandom(d.twinRest.min, d.twinRest.max));
  }
};

}  // namespace

// Ties the names to the classes, which are private to this source file; a class left out here
// could not be made by name.
void RegisterAI5028_5034(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI5028>(registry, "AI5028");
  AIBase::RegisterClass<AI5029>(registry, "AI5029");
  AIBase::RegisterClass<AI5030>(registry, "AI5030");
  AIBase::RegisterClass<AI5031>(registry, "AI5031");
  AIBase::RegisterClass<AI5032>(registry, "AI5032");
  AIBase::RegisterClass<AI5033>(registry, "AI5033");
  AIBase::RegisterClass<AI5034>(registry, "AI5034");
}

}  // namespace secondbosses
