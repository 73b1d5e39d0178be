// What the three files of the last bosses' behaviours share: the family's tuning file, the records and
// tree pieces several bosses take up, and the base of the bosses that summon into the room's corners.
// The bosses are in three files (AI5041_5060.cpp, AI5047_5053.cpp, AI5054_5060.cpp): one file for all
// of them compiled for the better part of a minute.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AIFamily.h"

namespace engine {
class Transform;
template <typename Base>
class ClassRegistry;
}  // namespace engine
class AITree;
class BodyMask;
class EntityBase;
class WeightRandomCount;

namespace lastbosses {

using Node = AIBase::Node;
using boss::CallRecord;

constexpr int32_t kPercent = 100;  // chances are drawn from R[0, 100)

// The family's tuning file (defined in AI5041_5060.cpp) and Tuning<T>(ai).
AI_FAMILY_SHARED

// A build-time picker: streak is the longest run of one id; without weights the ids 0 to n - 1 weigh
// alike, else ids (0, 1, ... when left out) weigh weights.
#define PickerRecord_FIELDS(F, O) F(int32_t, streak) O(std::vector<int32_t>, ids) O(std::vector<int32_t>, weights)
struct PickerRecord {
  AI_RECORD(PickerRecord_FIELDS)
  WeightRandomCount Make(int32_t n) const;
};

// Appends a top-level node; a node left out (a turn without a target, a summon not allowed now) adds
// nothing.
void Append(AIBase& ai, const Node& n);

// An attack and the random wait after it.
#define WaitStrike_FIELDS(F, O) F(int32_t, attack) F(AIRange, wait)
struct WaitStrike {
  AI_RECORD(WaitStrike_FIELDS)
};
Node Strike(AITree& t, const WaitStrike& s);
// AttackWait n a-b: the same through the engine's attack-and-wait node.
Node AttackWait(AITree& t, const WaitStrike& s);

engine::Transform* Anchor(EntityBase* e, engine::Ref<engine::Transform> BodyMask::*which);
engine::Vector3 AnchorAt(EntityBase* e, engine::Ref<engine::Transform> BodyMask::*which);

// The drift between attacks: Move1031 over a drawn time, turning peradd degrees a frame.
// time: s, drawn from min to max
#define DriftRecord_FIELDS(F, O) F(float, min) F(float, max) F(float, peradd)
struct DriftRecord {
  AI_RECORD(DriftRecord_FIELDS)
};
Node Drift(EntityBase* e, const DriftRecord& d);

// The leaps toward the nearest target, each target taken as the cycle is built, the waits after them.
// time: ms of each leap; waits: ms after each
#define LeapsRecord_FIELDS(F, O) F(AIRange, chase) F(int32_t, time) F(std::vector<int32_t>, waits)
struct LeapsRecord {
  AI_RECORD(LeapsRecord_FIELDS)
};
// RemoveMove; Move1011(chase); then per wait: RotateToTarget(nearest); [between] Move1048(time); Wait w.
// `between` stands after the first turn only.
Node Leaps(AITree& t, EntityBase* e, const LeapsRecord& d, const Node& first = nullptr, const Node& last = nullptr);

// One of the summon records drawn as the cycle is built, called when its limits allow it now.
Node CallOneOf(AIBase& ai, AITree& t, const std::vector<AIBase::CallData>& calls, int32_t& callid);

// --- The corner summons ---
// lead, rest: ms before and after the units come
#define CornerRecord_FIELDS(F, O) F(CallRecord, call) F(int32_t, lead) F(int32_t, rest)
struct CornerRecord {
  AI_RECORD(CornerRecord_FIELDS)
};
class AICornerCaller : public AIBase {
 public:
  int32_t callid = 0;
  int32_t maxcount = 0;
  std::vector<engine::Vector3> list;  // the four corner cells

  // Up to n units into as many shuffled corners, as many as the cap leaves room for; each counted.
  void Place(int32_t n);

 protected:
  void InitCorners(const CornerRecord& d);
  // [if can call] Seq(Do(Ev Call); Wait lead; Do(Place); Wait rest).
  Node CornerCall(AITree& t, const CornerRecord& d, int32_t n);
};

// The bosses of the second and the third file.
void RegisterAI5047_5053(engine::ClassRegistry<AIBase>& registry);
void RegisterAI5054_5060(engine::ClassRegistry<AIBase>& registry);

}  // namespace lastbosses
