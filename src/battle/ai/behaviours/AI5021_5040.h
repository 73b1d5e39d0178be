// The second twenty bosses' pieces that later bosses take up too: the thunder chain a boss restarts,
// the rain of shots around its target, the floor shots beside it and the wall rebound of its bullets.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/tween/Tween.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/ThunderContinueMgr.h"

class EntityBase;

namespace boss {

// A thunder chain: count strikes of bullet, delay seconds apart, their warning marks scaled by
// prev_scale (1 when left out).
#define ThunderChainRecord_FIELDS(F, O) F(int32_t, bullet) F(int32_t, count) F(float, delay) O(float, prev_scale)
struct ThunderChainRecord {
  AI_RECORD(ThunderChainRecord_FIELDS)
};
using ThunderChain = std::shared_ptr<ThunderContinueMgr::ThunderContinueReceive>;
// Ends the chain kept in receive (when there is one) and keeps the new one there.
void RestartThunderChain(ThunderChain& receive, EntityBase* e, const ThunderChainRecord& r);
// Ends the chain kept in receive, if any.
void EndThunderChain(ThunderChain& receive);

// The rain: count shots of bullet every seconds apart, each at the yaw to the hatred target turned by a
// whole number drawn from -spread to spread as it fires, reach units out from the boss.
#define RainRecord_FIELDS(F, O) F(int32_t, bullet) F(int32_t, count) F(float, every) F(float, reach) F(int32_t, spread)
struct RainRecord {
  AI_RECORD(RainRecord_FIELDS)
};
// Ev Continuous, then the rain on its own sequence (kept in seq, the one before killed) and Ev! Idle
// after it; it goes on whether or not the boss's list is paused.
void StartRain(engine::Sequence& seq, EntityBase* e, const RainRecord& r);

// Shots of bullet on count different empty cells within range of the boss (never its own), at height.
#define FloorShotsRecord_FIELDS(F, O) F(int32_t, bullet) F(int32_t, range) F(int32_t, count) F(float, height)
struct FloorShotsRecord {
  AI_RECORD(FloorShotsRecord_FIELDS)
};
void FloorShots(EntityBase* e, const FloorShotsRecord& r);

// The boss's bullets rebound from walls from now on.
void ReboundWalls(EntityBase* e);

}  // namespace boss
