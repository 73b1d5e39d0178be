// What the three files of the second twenty bosses' behaviours share (AI5021_5040.cpp, AI5028_5034.cpp,
// AI5035_5040.cpp): the family's tuning file and the records and tree pieces several bosses take up.
// One file for all of them took too long to compile.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AI5001_5020.h"
#include "src/battle/ai/behaviours/AIFamily.h"
#include "src/core/WeightRandom.h"

namespace engine {
template <typename Base>
class ClassRegistry;
}

namespace secondbosses {

using Node = AIBase::Node;
using boss::AddSpeedAttack;
using boss::CallRecord;
using boss::DivideRecord;
using boss::SpeedAttack;
using std::make_shared;

constexpr int32_t kPercent = 100;  // chances are drawn from R[0, 100)

// The family's tuning file (defined in AI5021_5040.cpp) and Tuning<T>(ai).
AI_FAMILY_SHARED

// An attack and the drawn rest after it.
#define StrikeRest_FIELDS(F, O) F(int32_t, attack) F(AIRange, rest)
struct StrikeRest {
  AI_RECORD(StrikeRest_FIELDS)
};
inline Node StrikeThenRest(AITree& t, const StrikeRest& s) { return t.Seq({t.Attack(s.attack), t.WaitRandom(s.rest.min, s.rest.max)}); }

// The list a branch builds, appended as the cycle's top-level actions.
inline void Append(AIBase& ai, const std::vector<Node>& list) {
  for (const Node& n : list) {
    if (n) ai.AddAction(n);
  }
}

// A picker of n equal ids, or of the weights given for the ids 0, 1, ...
inline WeightRandomCount Picker(int32_t streak, int32_t n) { return WeightRandomCount(streak, n); }

// The bosses of the other files, registered by RegisterAI5021_5040.
void RegisterAI5028_5034(engine::ClassRegistry<AIBase>& registry);
void RegisterAI5035_5040(engine::ClassRegistry<AIBase>& registry);

}  // namespace secondbosses
