// The second twenty bosses' behaviours from 5035 to 5040; the pieces they share with the others of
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

// --- AI5035, AI5037: bullets that rebound from walls; a strike of three kinds at a target, a rest, a walk ---
#define ReboundStrikerData_FIELDS(F, O) F(int32_t, streak) F(std::vector<int32_t>, attacks) F(int32_t, wait) F(AIRange, walk)
struct ReboundStrikerData {
  AI_RECORD(ReboundStrikerData_FIELDS)
};
// Serves two bosses under two names; what sets them apart comes from their records, so a change
// here reaches both.
class AIReboundStriker : public AIBase {
 public:
  WeightRandomCount weight{0};

 protected:
  void OnInitOnce() override {
    const ReboundStrikerData& d = Tuning<ReboundStrikerData>(*this);
    // The picker is sized by the list, so a fourth attack in the record joins the draw without a
    // change here.
    weight = Picker(d.streak, static_cast<int32_t>(d.attacks.size()));
    // Belongs in OnInitOnce, as it is a lasting setting on the entity and not a step of the cycle.
    boss::ReboundWalls(m_Entity);
  }
  void OnInit() override {
    const ReboundStrikerData& d = Tuning<ReboundStrikerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    const int32_t id = weight.GetRandom();
    // With an empty attacks list no index is in range, and the cycle stays without an action
    // instead of reading past the list.
    if (id < 0 || id >= static_cast<int32_t>(d.attacks.size())) return;
    // The condition guards the whole sequence: without a target the strike, the wait and the walk
    // are all passed over.
    AddAction(AITree::If(t.Target(), t.Seq({t.Attack(d.attacks[static_cast<size_t>(id)]), t.Wait(d.wait), make_shared<AIMove1018>(m_Entity, d.walk.min, d.walk.max)})));
  }
};

// --- AI5036: near the hero three strikes, farther a leap at it or two other strikes ---
// range: units from the hero below which the near picker draws; each branch is a speed attack and a rest
#define RangeChooserData_FIELDS(F, O) \
  F(int32_t, streak) F(float, range) F(std::vector<SpeedAttack>, near) F(std::vector<SpeedAttack>, far) F(AIRange, rest) F(AIRange, leapRest)
struct RangeChooserData {
  AI_RECORD(RangeChooserData_FIELDS)
};
class AI5036 : public AIBase {
 public:
  // Near and far have a picker each because their ids mean different branches and their counts
  // differ. A draw on one side leaves the other side's picker as it was.
  WeightRandomCount weightnear{0};
  WeightRandomCount weightfar{0};

 protected:
  void OnInitOnce() override {
    const RangeChooserData& d = Tuning<RangeChooserData>(*this);
    weightnear = Picker(d.streak, static_cast<int32_t>(d.near.size()));
    // The leap comes first among the far branches.
    weightfar = Picker(d.streak, static_cast<int32_t>(d.far.size()) + 1);
  }
  void OnInit() override {
    const RangeChooserData& d = Tuning<RangeChooserData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    EntityBase* hero = BattleLogic::Self();
    // Without a hero the boss counts as far from it.
    const bool isNear = hero != nullptr && e != nullptr && engine::Vector3::Distance(hero->position(), e->position()) < d.range;
    // Gathers the nodes of the chosen branch; they reach the AI together in the Append at the end.
    // It stays empty if the drawn id fits no branch.
    std::vector<Node> list;
    // Adds to the shared list, the speed attack's nodes first and its rest after them. The leap
    // does without it because its rest comes from leapRest.
    auto strike = [&](const SpeedAttack& s) {
      AddSpeedAttack(t, e, s, list);
      list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
    };
    // The distance is taken once, as the cycle is built, so a hero who comes closer during a far
    // strike changes only the next choice. At exactly range units the boss counts as far.
    if (isNear) {
      const int32_t id = weightnear.GetRandom();
      if (id >= 0 && id < static_cast<int32_t>(d.near.size())) strike(d.near[static_cast<size_t>(id)]);
    } else {
      const int32_t id = weightfar.GetRandom();
      if (id == 0) {
        // The turn comes before the move, so the boss faces the hero as the leap begins.
        list = {t.RotateToHero(), make_shared<AIMove1055>(e), t.WaitRandom(d.leapRest.min, d.leapRest.max)};
      } else if (id > 0 && id <= static_cast<int32_t>(d.far.size())) {
        // Takes the leap's place out again: id 1 is far[0] and id 2 is far[1].
        strike(d.far[static_cast<size_t>(id - 1)]);
      }
    }
    Append(*this, list);
  }
};

// --- AI5038: thunder down drawn columns of the room row by row, a strike, or a thunder chain ---
// columns: how many are struck (all in a narrower room); rowWait: ms between rows
#define StormData_FIELDS(F, O)                                                                                          \
  F(int32_t, streak) F(int32_t, lead) F(int32_t, columns) F(int32_t, columnBullet) F(int32_t, rowWait) F(int32_t, strike) \
  F(boss::ThunderChainRecord, chain) F(AIRange, rest)
struct StormData {
  AI_RECORD(StormData_FIELDS)
};
class AI5038 : public AIBase {
 public:
  static constexpr int32_t kBranches = 3;
  WeightRandomCount mWeightRandom{0};
  // The running chain's handle. It is a member because the chain goes on beside the tree and both
  // the next restart and OnAIDeInit have to reach it.
  boss::ThunderChain receive;

 protected:
  void OnInitOnce() override { mWeightRandom = Picker(Tuning<StormData>(*this).streak, kBranches); }
  void OnInit() override {
    const StormData& d = Tuning<StormData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    // Shared by the two thunder branches: the "Skill" event and then the lead time before anything
    // falls. The plain strike goes without it.
    auto lead = [&] {
      AddAction(t.Do("Ev Skill", [e] { AITree::Ev(e, "Skill"); }));
      AddAction(t.Wait(d.lead));
    };
    t.Pick(mWeightRandom, {[&] {
                             lead();
                             // The columns are drawn here, as the tree is built, so they are
                             // settled before the lead time has passed.
                             AddAction(ColumnThunder(t, d));
                           },
                           [&] { AddAction(t.Attack(d.strike, false)); },
                           [&] {
                             lead();
                             const boss::ThunderChainRecord chain = d.chain;
                             // Takes receive by reference through this, but the record by value,
                             // since the callback runs after OnInit is over.
                             AddAction(t.Do("Thunder chain " + std::to_string(chain.bullet), [this, e, chain] { boss::RestartThunderChain(receive, e, chain); }));
                           }});
    // Added after Pick has returned, so all three branches end with a rest from the same range.
    AddAction(t.WaitRandom(d.rest.min, d.rest.max));
  }
  // Without this a chain still under way would outlive the behaviour that owns its handle.
  void OnAIDeInit() override { boss::EndThunderChain(receive); }

 private:
  // One child a drawn column, each striking its cells from the first row to the last at one pace.
  Node ColumnThunder(AITree& t, const StormData& d) {
    // Par hands back a general node; the cast gives access to Add, as the children are found one
    // at a time below.
    auto par = std::dynamic_pointer_cast<ActionBasic::ActionParallel>(t.Par({}));
    MapCreator* map = MapCreator::Current();
    // Without a room there are no cells to strike, so the parallel goes back without children.
    if (map == nullptr) return par;
    // Sized by the larger of the two numbers, so that marking the first d.columns entries stays in
    // bounds. With 3 columns and a width of 7, three of seven entries are true. With 8 columns and
    // a width of 5 there are eight entries, all true, and the loop reads the first five.
    std::vector<bool> chosen(static_cast<size_t>(std::max(d.columns, map->width)), false);
    std::fill(chosen.begin(), chosen.begin() + d.columns, true);
    // The marks start out side by side at the front; shuffling spreads them, so the columns struck
    // need not be neighbours.
    GameTools::RandomSort(chosen);
    EntityBase* e = m_Entity;
    for (int32_t x = 0; x < map->width; ++x) {
      if (!chosen[static_cast<size_t>(x)]) continue;
      std::vector<Node> column;
      // All columns have the same steps and waits, which is what makes the storm fall in rows.
      // With a rowWait of 100, row 3 falls about 300 ms after row 0 in each drawn column.
      for (int32_t y = 0; y < map->height; ++y) {
        const engine::Vector3 at = map->GetWorldPosition(x, y);
        // Entity, bullet and position are copied into the callback, since the record reference and
        // the loop's locals belong to this call.
        column.push_back(t.Do("Shot " + std::to_string(d.columnBullet) + " at " + std::to_string(x) + "," + std::to_string(y), [e, bullet = d.columnBullet, at] { AITree::Shot(e, bullet, at, 0.0f); }));
        column.push_back(t.Wait(d.rowWait));
      }
      par->Add(t.Seq(column));
    }
    return par;
  }
};

// --- AI5039: meteors onto warning marks spread over the room, a slow-ending strike or a strike ---
// height: units above its mark a meteor starts from
#define MeteorData_FIELDS(F, O)                                                                                   \
  F(int32_t, streak) F(int32_t, count) F(std::string, mark) F(int32_t, markWait) F(int32_t, meteor) F(float, height) \
  F(SpeedAttack, slow) F(int32_t, strike) F(AIRange, rest)
struct MeteorData {
  AI_RECORD(MeteorData_FIELDS)
};
class AI5039 : public AIBase {
 public:
  static constexpr int32_t kBranches = 3;
  WeightRandomCount mWeightRandom{0};
  // The mark effects now lying in the room. They are held as references because an effect can be
  // gone before it is handed back.
  std::vector<engine::Ref<engine::GameObject>> mPrevs;
  // The link between the two steps: Marks fills it and Fall aims at it, so the meteors land where
  // the marks were laid.
  std::vector<engine::Vector3> poslist;
  int32_t count = 0;

 protected:
  void OnInitOnce() override {
    const MeteorData& d = Tuning<MeteorData>(*this);
    mWeightRandom = Picker(d.streak, kBranches);
    count = d.count;
  }
  void OnInit() override {
    const MeteorData& d = Tuning<MeteorData>(*this);
    AITree t(*this);
    EntityBase* e = m_Entity;
    bLoopOnInit = true;
    std::vector<Node> list;
    t.Pick(mWeightRandom, {[&] {
                             // The order matters: Marks draws the places, the wait gives time to
                             // leave them, and Fall then reads them. A Fall without Marks before
                             // it would use old places or none.
                             list = {t.Do("Marks", [this, mark = d.mark] { Marks(mark); }), t.Wait(d.markWait),
                                     t.Do("Fall " + std::to_string(d.meteor), [this, meteor = d.meteor, height = d.height] { Fall(meteor, height); })};
                           },
                           [&] { AddSpeedAttack(t, e, d.slow, list); }, [&] { list = {t.Attack(d.strike, false)}; }});
    list.push_back(t.WaitRandom(d.rest.min, d.rest.max));
    // The branches only fill the list; the rest is put behind whichever was drawn and the whole is
    // added at once.
    Append(*this, list);
  }
  void OnAIDeInit() override { ReturnMarks(); }

 private:
  void ReturnMarks() {
    for (engine::Ref<engine::GameObject>& o : mPrevs) {
      // An effect that has already gone reads as null here and is skipped, so it is not handed to
      // the cache.
      if (o.get() != nullptr) BattleLogic::EffectCache(o.get());
    }
    mPrevs.clear();
    poslist.clear();
  }
  void Marks(const std::string& mark) {
    // Clears the last round before the test for a room. If there is no room, poslist is then empty
    // and the next Fall drops nothing on old places.
    ReturnMarks();
    MapCreator* map = MapCreator::Current();
    if (map == nullptr) return;
    for (int32_t i = 0; i < count; ++i) {
      const engine::Vector3 p = map->GetQueries().RandomPosition();
      // Stored whether or not the effect can be made, so the number of meteors does not hang on
      // the marks.
      poslist.push_back(p);
      if (engine::GameObject* o = AITree::Fx(mark, p)) mPrevs.emplace_back(o);
    }
  }
  void Fall(int32_t meteor, float height) {
    ReleaseManager* release = GameLogic::Release();
    BulletManager* bullets = release != nullptr ? release->Bullet() : nullptr;
    // All three links are needed to create a bullet; during a room's closing one may be missing,
    // and then no meteor falls.
    if (bullets == nullptr || m_Entity == nullptr) return;
    // The start lies straight above the end: for a mark at (2, 0, 5) and a height of 10 the meteor
    // goes from (2, 10, 5) to (2, 0, 5).
    for (const engine::Vector3& p : poslist) bullets->CreateSlopeBullet(m_Entity, meteor, p + engine::Vector3(0, height, 0), p);
  }
};

// --- AI5040: its great strike every few cycles, one of two strikes between ---
// every: the great strike's cycle (3: cycles 3, 6, 9, ...)
#define CyclerData_FIELDS(F, O) F(int32_t, streak) F(int32_t, every) F(int32_t, great) F(std::vector<int32_t>, attacks) F(AIRange, rest)
struct CyclerData {
  AI_RECORD(CyclerData_FIELDS)
};
class AI5040 : public AIBase {
 public:
  WeightRandomCount mWeightRandom{0};
  // Cycles begun since the last great strike. It has to be a member, as OnInit runs anew for each
  // cycle.
  int32_t randomcount = 0;

 protected:
  void OnInitOnce() override {
    const CyclerData& d = Tuning<CyclerData>(*this);
    mWeightRandom = Picker(d.streak, static_cast<int32_t>(d.attacks.size()));
  }
  void OnInit() override {
    const CyclerData& d = Tuning<CyclerData>(*this);
    AITree t(*this);
    bLoopOnInit = true;
    ++randomcount;
    // With every at 3 the count goes 1, 2, 3: two cycles take a drawn strike, the third the great
    // one, and the count returns to 0. With every at 1 or less each cycle is a great strike.
    if (randomcount >= d.every) {
      randomcount = 0;
      AddAction(t.Attack(d.great));
    } else {
      // Drawn only in the cycles between, so a great strike does not touch the picker.
      const int32_t id = mWeightRandom.GetRandom();
      if (id >= 0 && id < static_cast<int32_t>(d.attacks.size())) AddAction(t.Attack(d.attacks[static_cast<size_t>(id)]));
    }
    AddAction(t.WaitRandom(d.rest.min, d.rest.max));
  }
};

}  // namespace

// The name given here is what a boss is found by. AI5035 and AI5037 get the same class, so their
// differences have to stay in the records.
void RegisterAI5035_5040(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AIReboundStriker>(registry, "AI5035");
  AIBase::RegisterClass<AI5036>(registry, "AI5036");
  AIBase::RegisterClass<AIReboundStriker>(registry, "AI5037");
  AIBase::RegisterClass<AI5038>(registry, "AI5038");
  AIBase::RegisterClass<AI5039>(registry, "AI5039");
  AIBase::RegisterClass<AI5040>(registry, "AI5040");
}

}  // namespace secondbosses
