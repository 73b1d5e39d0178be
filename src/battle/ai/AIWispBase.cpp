/*
 * Wires the wisp's tree from the shared pet helper and ready-made move nodes. AttackID and the
 * owner must both be set before GetAILogic runs, because the nodes take them while the tree is
 * built, not when they start.
 */
#include "src/battle/ai/AIWispBase.h"

#include <memory>

#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityBase.h"

bool AIWispBase::FindTarget() { return AIPetCommon::FindTarget(m_Entity); }

EntityBase* AIWispBase::mParent() const { return pet_.Owner(); }

void AIWispBase::OnInitOnce() {
  // The room change asks nothing of a wisp: its owner's pet places it beside the hero.
  AttackID = pet_.InitOnce(*this, [](const RoomGenerateBase::Room&) {});
}

void AIWispBase::OnInit() {
  pet_.TakeOwner(m_Entity);
  AITree t(*this);
  t.Loop({GetAILogic()});
}

AIBase::Node AIWispBase::GetAILogic() {
  AITree t(*this);
  EntityBase* e = m_Entity;
  auto weave = std::make_shared<AIMove1058>(e, -1.0f);
  weave->peradd = 1;
  weave->maxadd = 50;
  weave->NearPos = 2;
  // This guard searches as it tests, so the target is picked afresh before the weave and once more
  // before the attack.
  auto target = [this] { return FindTarget(); };
  return t.Seq({AITree::If(AIPetCommon::DoorOpen, std::make_shared<AIMove1010>(e, mParent(), 5.0f)),
                AITree::If(AIPetCommon::DoorOpen, std::make_shared<AIMoveBabyNormal>(e, 1000, 2000, 5.0f)),
                AITree::If(target, weave), AITree::If(target, t.Attack(AttackID))});
}

void AIWispBase::OnAIDeInit() { pet_.DeInit(); }
