// What the three files of the first twenty bosses' behaviours share (AI5001_5020.cpp, AI5010_5015.cpp,
// AI5016_5020.cpp): the family's tuning file and the records and tree pieces several bosses take up.
// One file for all of them took too long to compile.
#pragma once
#include <climits>
#include <cstdint>
#include <memory>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AIFamily.h"

namespace engine {
template <typename Base>
class ClassRegistry;
}
class EntityBase;

namespace firstbosses {

using Node = AIBase::Node;
using std::make_shared;
using boss::AIStriker;
using boss::CallRecord;
using boss::DivideRecord;
using boss::SpeedAttack;
using boss::StrikeRecord;

constexpr int32_t kNoLimit = INT_MAX;
constexpr int32_t kPercent = 100;          // chances are drawn from R[0, 100)
constexpr float kFullTurn = 360.0f;        // degrees

// The family's tuning file (defined in AI5001_5020.cpp) and Tuning<T>(ai).
AI_FAMILY_SHARED

// A dash toward the target and its rest, again with a chance: the summoner's and the charger's move.
// ratio: of the way to the target
// time, rest, againChance, weight: ms, ms, percent, odds
#define DashRecord_FIELDS(F, O) F(float, ratio) F(int32_t, time) F(int32_t, rest) F(int32_t, againChance) F(int32_t, weight)
struct DashRecord {
  AI_RECORD(DashRecord_FIELDS)
};
template <typename Dash>
inline Node DashTwice(AITree& t, EntityBase* e, const DashRecord& d) {
  Node second = AITree::If(t.Alive(), t.Seq({make_shared<Dash>(e, d.ratio, d.time), t.Wait(d.rest)}));
  return AITree::If(t.Alive(), t.Seq({make_shared<Dash>(e, d.ratio, d.time), t.Wait(d.rest), t.Choose(AITree::Chance(d.againChance), second)}));
}

// The bosses of the other files, registered by RegisterAI5001_5020.
void RegisterAI5010_5015(engine::ClassRegistry<AIBase>& registry);
void RegisterAI5016_5020(engine::ClassRegistry<AIBase>& registry);

}  // namespace firstbosses
