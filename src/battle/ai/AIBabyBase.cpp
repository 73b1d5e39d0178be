/*
 * Builds a pet's behaviour from tuning data and the shared pet helper pet_. OnInitOnce reads the
 * follow distance and weapon, which the node builders use, so it has to run before OnInit. Whether
 * the attack branch exists is settled when the tree is built, while the search for a target runs
 * whenever its condition is asked.
 */
#include "src/battle/ai/AIBabyBase.h"

#include <memory>

#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/monster/EntityCallBase.h"

namespace {

// attackTimes: attacks in a row; attackRest: ms after them; returnRange: cells around the owner the pet
// comes back to; stroll: ms of one stroll.
#define BabyData_FIELDS(F, O) F(float, fardis) F(int32_t, attackTimes) F(int32_t, attackRest) F(int32_t, returnRange) F(AIRange, stroll)
struct BabyData {
  AI_RECORD(BabyData_FIELDS)
};

const BabyData& Tuning() {
  static const AIDataFile file("settings/ai/AIBabyBase.json");
  return file.Get<BabyData>("AIBabyBase");
}

}  // namespace

bool AIBabyBase::FindTarget() { return AIPetCommon::FindTarget(m_Entity); }

EntityBase* AIBabyBase::mParent() const { return pet_.Owner(); }

EntityCallBase* AIBabyBase::baby() const { return dynamic_cast<EntityCallBase*>(m_Entity); }

bool AIBabyBase::CanAttack() const { return AttackID > 0 && AIPetCommon::AttackAllowed(); }

void AIBabyBase::OnInitOnce() {
  fardis = Tuning().fardis;
  AttackID = pet_.InitOnce(*this, [this](const RoomGenerateBase::Room& room) { OnGoToNextRoom(room); });
}

void AIBabyBase::OnInit() {
  // Comes before the tree: the move nodes are handed mParent() as they are built.
  pet_.TakeOwner(m_Entity);
  AITree t(*this);
  t.Loop({GetAILogic()});
}

AIBase::Node AIBabyBase::GetAILogic() {
  AITree t(*this);
  return t.Seq({AITree::If(AIPetCommon::DoorOpen, std::make_shared<AIMove1010>(m_Entity, mParent(), fardis)),
                GetAttackOrMove()});
}

AIBase::Node AIBabyBase::GetAttackOrMove() {
  auto choose = std::make_shared<ActionChooseIf>();
  choose->name = "actionchooseif";
  choose->m_Entity = m_Entity;
  // The choice takes the first child whose condition holds, so the attack goes in ahead of the
  // stroll.
  if (CanAttack()) OnAddAttack(*choose);
  choose->AddAction(GetBabyMove());
  return choose;
}

void AIBabyBase::OnAddAttack(ActionChooseIf& choose) {
  AITree t(*this);
  const BabyData& d = Tuning();
  auto target = [this] { return FindTarget(); };
  // The same attack node each time in a row.
  Node attack = AITree::If(target, t.Attack(AttackID));
  // With attackTimes 3 the list becomes three attacks, the wait and the walk back. A negative
  // count is taken as 0, since cast to size_t it would be enormous.
  std::vector<Node> list(static_cast<size_t>(d.attackTimes > 0 ? d.attackTimes : 0), attack);
  list.push_back(t.Wait(d.attackRest));
  list.push_back(std::make_shared<AIMoveBabyMoveParent>(m_Entity, mParent(), d.returnRange));
  // The condition on the whole branch lets the choice pass on to the stroll when no target is
  // found.
  choose.AddAction(AITree::If(target, t.Seq(list)));
}

AIBase::Node AIBabyBase::GetBabyMove() {
  const BabyData& d = Tuning();
  return std::make_shared<AIMoveBabyNormal>(m_Entity, d.stroll.min, d.stroll.max, fardis);
}

void AIBabyBase::OnAIDeInit() { pet_.DeInit(); }
