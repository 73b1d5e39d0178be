/*
 * Turns a behaviour tree into one line of text and finds the leaf a running tree stands on.
 * Describe picks a format by each node's dynamic type and recurses through sequences and choices;
 * DescribeList applies it to the AI's top-level actions. ActiveLeafNode goes down through the same
 * composites but follows just the child that is current. Neither walk changes the tree, and a new
 * composite type needs a branch in both.
 */
#include "tests/battle/ai/AITreeDescribe.h"

// Out of the header, which a dozen AI test files include.
namespace ai_test {

std::string Describe(const AIBase::Node& n) {
  std::ostringstream o;
  if (n == nullptr) return "none";
  // Shows only that a guard exists, so two trees that differ just in what the guard tests read the
  // same.
  if (n->ConditionBase) o << "[if] ";
  auto join = [&o](const std::vector<AIBase::Node>& list, const char* sep) {
    for (size_t i = 0; i < list.size(); ++i) o << (i ? sep : "") << Describe(list[i]);
  };
  // A cast also matches derived classes, so a derived move must be tested before its base.
  // Branches that print ClassName without its first two letters let a derived class show its own
  // name. Times become whole milliseconds, and the added 0.5 rounds: 299.99 becomes 300.49 and
  // prints 300.
  if (auto* m = dynamic_cast<AIMove1008*>(n.get())) {
    o << m->ClassName().substr(2) << "(" << m->move2playertatio << ", " << static_cast<int32_t>(m->time * 1000.0f + 0.5f) << ")";
  } else if (auto* m = dynamic_cast<AIMove1048*>(n.get())) {
    o << "Move1048(" << static_cast<int32_t>(m->time * 1000.0f + 0.5f) << ")";
  } else if (auto* m = dynamic_cast<AIMove1024*>(n.get())) {
    o << "Move1024(" << m->range << ")";
  } else if (auto* m = dynamic_cast<AIMove1026*>(n.get())) {
    o << "Move1026(" << m->range << ")";
  } else if (auto* m = dynamic_cast<AIMove1033*>(n.get())) {
    o << m->ClassName().substr(2) << "(" << m->maxdis << ", " << m->range << ", " << (m->move2target ? 1 : 0) << ")";
  } else if (auto* m = dynamic_cast<AIMove1002*>(n.get())) {
    o << "Move1002(" << m->min << ", " << m->max << ")";
  } else if (auto* m = dynamic_cast<AIMove1006*>(n.get())) {
    o << m->ClassName().substr(2) << "(" << m->min << ", " << m->max << ")";
  } else if (auto* m = dynamic_cast<AIMove1010*>(n.get())) {
    o << "Move1010(" << m->fardis << ")";
  } else if (auto* m = dynamic_cast<AIMoveBabyNormal*>(n.get())) {
    o << "MoveBabyNormal(" << m->min << "-" << m->max << ", " << m->fardis << ")";
  } else if (auto* m = dynamic_cast<AIMoveBabyMoveParent*>(n.get())) {
    o << "MoveBabyMoveParent(" << m->range << ")";
  } else if (auto* m = dynamic_cast<AIMoveBabyGround*>(n.get())) {
    o << "MoveBabyGround(" << m->groundindex << ", " << m->movespeed << ", " << m->range << ")";
  } else if (auto* m = dynamic_cast<AIMove1018*>(n.get())) {
    o << "Move1018(" << m->min << ", " << m->max << ")";
  } else if (auto* m = dynamic_cast<AIMove1014*>(n.get())) {
    o << "Move1014(" << static_cast<int32_t>(m->time * 1000.0f + 0.5f) << ")";
  } else if (auto* m = dynamic_cast<AIMove1022*>(n.get())) {
    o << "Move1022(" << m->NearPos << ")";
  } else if (auto* m = dynamic_cast<AIMove1052*>(n.get())) {
    o << "Move1052(" << m->range << ")";
  } else if (auto* m = dynamic_cast<AIMove1031*>(n.get())) {
    o << "Move1031(" << m->flytime << ")";
  } else if (auto* m = dynamic_cast<AIMove1011*>(n.get())) {
    // The text in brackets is fixed and tells only whether the move is timed; no field values are
    // shown.
    o << "Move1011" << (m->bUpdateTime ? "(timed)" : "(0, 0)");
  } else if (auto* m = dynamic_cast<AIMoveBase*>(n.get())) {
    // Catches moves without a branch above, so it must stay after them. Their parameters are not
    // printed.
    o << m->ClassName().substr(2);
  } else if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get())) {
    o << "Seq(";
    join(s->list, "; ");
    o << ")";
  } else if (auto* c = dynamic_cast<AIBase::ActionChooseIf*>(n.get())) {
    o << "ChooseIf{";
    join(c->list, " | ");
    o << "}";
  } else if (auto* c = dynamic_cast<AIBase::ActionChoose*>(n.get())) {
    o << "Choose(" << Describe(c->ResultTrue) << " | " << Describe(c->ResultFalse) << ")";
  } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(n.get())) {
    o << "Random{";
    // The two lists run in parallel, one weight per action: weights 30 and 70 give "Random{30 A,
    // 70 B}".
    for (size_t i = 0; i < r->actionList.size(); ++i) o << (i ? ", " : "") << r->weightList[i] << " " << Describe(r->actionList[i]);
    o << "}";
  } else if (auto* w = dynamic_cast<AIBase::ActionWaitRandom*>(n.get())) {
    // These bounds are printed as stored, while a plain wait is converted from seconds to
    // milliseconds.
    o << "WaitRandom " << w->min << "-" << w->max;
  } else if (auto* w = dynamic_cast<ActionBasic::ActionWait*>(n.get())) {
    o << "Wait " << static_cast<int32_t>(w->waitTime * 1000.0f + 0.5f);
  } else if (auto* a = dynamic_cast<AIBase::ActionAttack*>(n.get())) {
    o << (a->bAttackSpecial ? "AttackSpecial " : "Attack ") << a->attackId;
  } else if (dynamic_cast<AIBase::ActionRotate*>(n.get()) != nullptr) {
    o << "RotateToTarget";
  } else if (dynamic_cast<ActionBasic::ActionDelegate*>(n.get()) != nullptr) {
    o << "Do";
  } else if (dynamic_cast<ActionBasic::ActionParallel*>(n.get()) != nullptr) {
    // The children of a parallel node are not listed, so a difference inside one does not show in
    // the text.
    o << "Par";
  } else {
    o << "?";
  }
  return o.str();
}

std::string DescribeList(const AIBase* ai) {
  std::ostringstream o;
  o << "Loop(";
  for (size_t i = 0; i < ai->actionList.size(); ++i) o << (i ? "; " : "") << Describe(ai->actionList[i]);
  o << ")";
  return o.str();
}

// With a sequence at index 1 whose second child is a choice with bResult false, the walk goes
// sequence, choice, ResultFalse and returns that node. An empty side ends the loop and gives null.
std::shared_ptr<ActionBasic::ActionBase> ActiveLeafNode(const AIBase* ai) {
  // An index outside the list means no top-level action is current, so there is no leaf.
  if (ai->actionList.empty() || ai->actionIndex < 0 || ai->actionIndex >= ai->actionCount) return nullptr;
  std::shared_ptr<ActionBasic::ActionBase> n = ai->actionList[static_cast<size_t>(ai->actionIndex)];
  while (n != nullptr) {
    if (auto* s = dynamic_cast<AIBase::ActionSequence*>(n.get())) {
      // An index equal to the count means the sequence has run past its last child.
      if (s->index >= s->count) return nullptr;
      n = s->list[static_cast<size_t>(s->index)];
    } else if (auto* c = dynamic_cast<AIBase::ActionChoose*>(n.get())) {
      n = c->bResult ? c->ResultTrue : c->ResultFalse;
    } else if (auto* r = dynamic_cast<AIBase::ActionChooseRandom*>(n.get())) {
      // A negative index means no child is selected, and it must not reach the cast to size_t
      // below.
      if (r->currentIndex < 0) return nullptr;
      n = r->actionList[static_cast<size_t>(r->currentIndex)];
    } else if (auto* f = dynamic_cast<AIBase::ActionChooseIf*>(n.get())) {
      if (f->index >= f->count) return nullptr;
      n = f->list[static_cast<size_t>(f->index)];
    } else {
      // Whatever is not one of the four composites counts as a leaf, a parallel node included.
      return n;
    }
  }
  return nullptr;
}

}  // namespace ai_test
