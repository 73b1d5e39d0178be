#include "src/battle/ai/AIBabyGroundBase.h"

#include <memory>

#include "engine/base/Log.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/core/Utils.h"

namespace {

// moveSpeed: the walk's speed factor; range: units from the owner at which the walk stops; idleWait:
// ms of rest without an opponent; rest: ms of rest before the attack.
#define BabyGroundData_FIELDS(F, O) F(float, moveSpeed) F(float, range) F(int32_t, idleWait) F(int32_t, rest)
struct BabyGroundData {
  AI_RECORD(BabyGroundData_FIELDS)
};

const BabyGroundData& Tuning() {
  static const AIDataFile file("settings/ai/AIBabyBase.json");
  return file.Get<BabyGroundData>("AIBabyGroundBase");
}

}  // namespace

AIBase::Node AIBabyGroundBase::GetAILogic() {
  // The walk counts a slot below 0 as slot 0.
  if (groundIndex < 0) engine::Log::Error(Utils::FormatString("AIBabyGroundBase[{0}] groundIndex == -1", ClassName()));
  AITree t(*this);
  const BabyGroundData& d = Tuning();
  auto target = [this] { return FindTarget(); };
  return t.Seq({std::make_shared<AIMoveBabyGround>(m_Entity, groundIndex, d.moveSpeed, d.range),
                AITree::If([target] { return !target(); }, t.Wait(d.idleWait)), t.Wait(d.rest),
                CanAttack() ? AITree::If(target, t.Attack(AttackID)) : nullptr});
}
