// What the three files of the first monster family's behaviours share (AI3001_3040.cpp, AI3008_3024.cpp,
// AI3025_3040.cpp): the family's tuning file, a kind's record in it and the split on death. One file for
// all of them took too long to compile.
#pragma once
#include <cstdint>
#include <memory>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/behaviours/AI3001_3040.h"
#include "src/battle/ai/behaviours/AIFamily.h"

namespace engine {
template <typename Base>
class ClassRegistry;
}

namespace firstfamily {

using Node = AIBase::Node;
using std::make_shared;
using ai::WeaponID;

// The family's tuning file, defined in AI3001_3040.cpp.
const AIDataFile& Family();
// The record of the name the behaviour was registered under, or of the kind whose tree it took over.
template <typename T>
const T& Tuning(const AIBase& ai) {
  const auto* kind = dynamic_cast<const AIFirstFamily*>(&ai);
  return Family().Get<T>(kind != nullptr ? kind->RecordName() : ai.ClassName());
}

// A split on death into DivideCount children of an entity id; a record without one does not split.
#define DivideData_FIELDS(F, O) F(int32_t, entity) F(int32_t, DivideCount)
struct DivideData {
  AI_RECORD(DivideData_FIELDS)
};
void DivideOnDeath(AIBase& ai, const DivideData& d);

// The kinds of the other two files, registered by RegisterAI3001_3040.
void RegisterAI3008_3024(engine::ClassRegistry<AIBase>& registry);
void RegisterAI3025_3040(engine::ClassRegistry<AIBase>& registry);

}  // namespace firstfamily
