// What the three files of the last monster family's behaviours share (AI3091_3141.cpp, AI3098_3106.cpp,
// AI3108_3141.cpp): the family's tuning file and the shots, set-up and split several kinds take up. One
// file for all of them took too long to compile.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/behaviours/AIFamily.h"

namespace engine {
template <typename Base>
class ClassRegistry;
struct Vector3;
}  // namespace engine
class EntityBase;

namespace lastfamily {

using Node = AIBase::Node;
using std::make_shared;
using ai::Elite;
using ai::WeaponID;

// The family's tuning file (defined in AI3091_3141.cpp) and Tuning<T>(ai).
AI_FAMILY_SHARED

// Where the entity's bullets leave: its left bullet anchor, else its own position.
engine::Vector3 LeftBulletAt(EntityBase* e);

// count bullets from `at`, the first at startYaw and each next one 360/count on; each may take the hero
// as its target.
void Ring(EntityBase* e, int32_t bullet, int32_t count, float startYaw, const engine::Vector3& at, bool atHero);

// A skill every entity of the kind (or only its elites) takes at set-up, and an elite's own attribute
// change ("MoveSpeed%" 7000 is +70 %); none when left out.
#define SetUpData_FIELDS(F, O) O(int32_t, eliteSkill) O(std::string, eliteAttribute) O(int32_t, eliteValue)
struct SetUpData {
  AI_RECORD(SetUpData_FIELDS)
};
void SetUp(EntityBase* e, const SetUpData& d);

// Children made where a dying entity stands, of its split group, pushed apart (one alone stays); the
// dying entity stays in the registry for the death that follows.
void SplitAt(EntityBase* e, int32_t entityid, int32_t count, bool soldiers);

// The kinds of the other two files, registered by RegisterAI3091_3141.
void RegisterAI3098_3106(engine::ClassRegistry<AIBase>& registry);
void RegisterAI3108_3141(engine::ClassRegistry<AIBase>& registry);

}  // namespace lastfamily
