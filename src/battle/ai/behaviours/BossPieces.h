// Pieces several bosses' behaviours share: their summon records, their attacks bracketed by animation
// speed changes, the thunder chain a callback restarts, the rain of shots round the boss, the floor
// shots beside it and the bullets that rebound from the walls. Their numbers are the calling boss's
// tuning records.
#pragma once
#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/ThunderContinueMgr.h"

class AITree;
class EntityBase;
namespace engine {
class Sequence;
}

namespace boss {

// CallData(id, alive a, per p, rings r1-r2), with no limit on the total.
#define CallRecord_FIELDS(F, O) F(int32_t, CallID) F(int32_t, MaxAliveCount) F(int32_t, perCount) F(AIRange, rings)
struct CallRecord {
  AI_RECORD(CallRecord_FIELDS)
  AIBase::CallData Data() const { return AIBase::CallData(CallID, MaxAliveCount, INT_MAX, perCount, rings.min, rings.max); }
};

// An attack bracketed by animation speed changes that the second change takes back.
// AttackPrev, AttackEnd: added to the states' speed factors; fixed: 1 when the attack keeps its heading
#define SpeedAttack_FIELDS(F, O) F(int32_t, attack) O(float, AttackPrev) O(float, AttackEnd) O(int32_t, fixed)
struct SpeedAttack {
  AI_RECORD(SpeedAttack_FIELDS)
};
// Do(Speed(AttackPrev +x, AttackEnd +y)) of the changes times sign; states without a change are left out.
AIBase::Node SpeedDo(AITree& t, EntityBase* e, const SpeedAttack& s, float sign);
// The three nodes: the change, the attack, the change taken back.
void AddSpeedAttack(AIBase& ai, AITree& t, const SpeedAttack& s, std::vector<AIBase::Node>& out);

// A thunder chain: count strikes of bullet, delay seconds apart, their warning marks scaled.
#define ThunderRecord_FIELDS(F, O) F(int32_t, bullet) F(int32_t, count) F(float, delay) O(float, prev_scale)
struct ThunderRecord {
  AI_RECORD(ThunderRecord_FIELDS)
};
using ThunderHandle = std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive>;
// Ends the chain the handle holds (if any) and starts a new one for e into it.
void RestartThunder(ThunderHandle& receive, EntityBase* e, const ThunderRecord& r);
// Ends the chain the handle holds, if any.
void EndThunder(ThunderHandle& receive);

// The rain: shots shots gap seconds apart, each from reach units out round the boss, heading toward its
// hatred target (or yaw 0 without one) turned by a whole number of degrees drawn from spread as it fires.
#define RainRecord_FIELDS(F, O) F(int32_t, bullet) F(int32_t, shots) F(float, gap) F(float, reach) F(AIRange, spread)
struct RainRecord {
  AI_RECORD(RainRecord_FIELDS)
};
// Ev Continuous, then the rain on a sequence of its own (kept in seq), Ev! Idle after the last shot.
void Rain(engine::Sequence& seq, EntityBase* e, const RainRecord& r);

// The floor shots: bullet on count different free cells within range of the boss (never its own), at
// height y.
#define FloorShotsRecord_FIELDS(F, O) F(int32_t, bullet) F(int32_t, range) F(int32_t, count) F(float, y)
struct FloorShotsRecord {
  AI_RECORD(FloorShotsRecord_FIELDS)
};
void FloorShots(EntityBase* e, const FloorShotsRecord& r);

// The boss's bullets rebound from the walls from now on.
void ReboundWall(EntityBase* e);

}  // namespace boss
