#include "src/battle/ai/AITree.h"

#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/EntityBase.h"

bool AITree::IsElite() const { return ai_.GetEntity() != nullptr && ai_.GetEntity()->m_bElite; }

std::shared_ptr<AIBase::ActionSequence> AITree::Speed(const std::string& state, float add, Node node) {
  EntityBase* e = ai_.GetEntity();
  auto change = [e, state](float s) {
    if (e != nullptr && e->mAniCtrlBase != nullptr) e->mAniCtrlBase->UpdateAnimationSpeed(state, s);
  };
  return Seq({Do([change, add] { change(add); }), node, Do([change, add] { change(-add); })});
}
