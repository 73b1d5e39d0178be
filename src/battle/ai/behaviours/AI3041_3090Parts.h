// What the three files of the second monster family's behaviours share (AI3041_3090.cpp, AI3046_3072.cpp,
// AI3073_3090.cpp): the family's tuning file and the records and set-up pieces several kinds take up.
// One file for all of them took too long to compile.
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
class Transform;
struct Vector3;
}  // namespace engine
class EntityBase;

namespace secondfamily {

using Node = AIBase::Node;
using std::make_shared;
using ai::Elite;
using ai::WeaponID;

// The family's tuning file (defined in AI3041_3090.cpp) and Tuning<T>(ai).
AI_FAMILY_SHARED

// The world position of a body anchor, the entity's own without it.
engine::Vector3 AnchorOf(EntityBase* e, engine::Transform* anchor);
engine::Transform* LeftBullet(EntityBase* e);

// A burst of count bullets a unit above the entity's feet, the first at startYaw.
#define BurstData_FIELDS(F, O) F(int32_t, count) F(float, startYaw) F(float, height)
struct BurstData {
  AI_RECORD(BurstData_FIELDS)
};
void Burst(EntityBase* e, int32_t bullet, const BurstData& b);

// A skill every entity of the kind (or only its elites) takes at set-up; none when left out.
#define SkillData_FIELDS(F, O) O(int32_t, skill) O(int32_t, eliteSkill)
struct SkillData {
  AI_RECORD(SkillData_FIELDS)
};
void TakeSkills(EntityBase* e, const SkillData& d);

// An elite's own attribute change at set-up ("MoveSpeed%" 10000 is +100 %); none when left out.
#define EliteAttributeData_FIELDS(F, O) O(std::string, attribute) O(int32_t, value)
struct EliteAttributeData {
  AI_RECORD(EliteAttributeData_FIELDS)
};
void EliteAttribute(EntityBase* e, const EliteAttributeData& d);

// A split on death into count children (eliteCount for an elite, when given) of an entity id.
#define SplitData_FIELDS(F, O) F(int32_t, entity) O(int32_t, DivideCount) O(int32_t, eliteCount)
struct SplitData {
  AI_RECORD(SplitData_FIELDS)
};
void Split(AIBase& ai, EntityBase* e, const SplitData& d);

// The kinds of the other two files, registered by RegisterAI3041_3090.
void RegisterAI3046_3072(engine::ClassRegistry<AIBase>& registry);
void RegisterAI3073_3090(engine::ClassRegistry<AIBase>& registry);

}  // namespace secondfamily
