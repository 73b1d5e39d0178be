// The builder an AI class writes its tree with, so that OnInit reads like the behaviour's table row:
//   AITree t(*this);
//   t.Loop({t.Wait(500), t.If(t.Alive(), t.Attack(WeaponID)), t.Random({{3, a}, {1, b}})});
// Every node comes from the AI's own builders (bound to its entity); the wrappers only set start guards,
// end conditions and the build-time choices. Used inside an AI's hooks only.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/core/GameLogic.h"
#include "src/core/WeightRandom.h"

class BulletBase;
namespace engine {
class GameObject;
}

class AITree {
 public:
  using Node = AIBase::Node;
  using Cond = std::function<bool()>;

  explicit AITree(AIBase& ai) : ai_(ai) {}

  // Loop(A; B; ...): appends the AI's top-level nodes (empty ones are left out).
  void Loop(std::initializer_list<Node> nodes) {
    for (const Node& n : nodes) {
      if (n) ai_.AddAction(n);
    }
  }
  // Loop(...) rebuilt each pass: OnInit builds the list again after every pass.
  void LoopRebuilt(std::initializer_list<Node> nodes) {
    ai_.bLoopOnInit = true;
    Loop(nodes);
  }

  std::shared_ptr<AIBase::ActionSequence> Seq(std::initializer_list<Node> nodes) { return Seq(std::vector<Node>(nodes)); }
  std::shared_ptr<AIBase::ActionSequence> Seq(const std::vector<Node>& nodes) {
    auto seq = std::make_shared<AIBase::ActionSequence>();
    seq->name = "actionseq";
    seq->m_Entity = ai_.GetEntity();
    for (const Node& n : nodes) {
      if (n) seq->AddAction(n);
    }
    return seq;
  }
  // X x n, {A; B} x n: the same node objects n times in a row.
  std::shared_ptr<AIBase::ActionSequence> Times(int32_t n, std::initializer_list<Node> nodes) {
    std::vector<Node> list;
    for (int32_t i = 0; i < n; ++i) list.insert(list.end(), nodes.begin(), nodes.end());
    return Seq(list);
  }
  // Choose[cond](A | B).
  Node Choose(Cond cond, Node whenTrue, Node whenFalse = nullptr) {
    auto c = std::make_shared<AIBase::ActionChoose>();
    c->name = "actionchoose";
    c->m_Entity = ai_.GetEntity();
    c->Condition = std::move(cond);
    c->ResultTrue = std::move(whenTrue);
    c->ResultFalse = std::move(whenFalse);
    return c;
  }
  // ChooseIf{[if C1] A | [if C2] B | C}: guard the children with If().
  Node ChooseIf(std::initializer_list<Node> nodes) {
    auto c = std::make_shared<AIBase::ActionChooseIf>();
    c->name = "actionchooseif";
    c->m_Entity = ai_.GetEntity();
    for (const Node& n : nodes) c->AddAction(n);
    return c;
  }
  // Random{w1 A, w2 B, ...}.
  Node Random(std::initializer_list<std::pair<int32_t, Node>> nodes) { return Random(std::vector<std::pair<int32_t, Node>>(nodes)); }
  Node Random(const std::vector<std::pair<int32_t, Node>>& nodes) {
    auto r = std::make_shared<AIBase::ActionChooseRandom>();
    r->name = "actionchooserandom";
    r->m_Entity = ai_.GetEntity();
    for (const auto& [w, n] : nodes) r->AddAction(w, n);
    return r;
  }
  // Pick/r{0: A | 1: B | ...}: one draw of the class's streak picker at build time; only that branch.
  Node Pick(WeightRandomCount& picker, std::initializer_list<Node> byId) {
    const int32_t id = picker.GetRandom();
    if (id < 0 || static_cast<size_t>(id) >= byId.size()) return nullptr;
    return *(byId.begin() + id);
  }
  // Pick/r{0: A; B | 1: C | ...} where a branch is several top-level actions: one draw now, and only the
  // drawn branch's builder runs (the others make no nodes and no draws). Answers the drawn id.
  int32_t Pick(WeightRandomCount& picker, std::initializer_list<std::function<void()>> branches) {
    const int32_t id = picker.GetRandom();
    if (id >= 0 && static_cast<size_t>(id) < branches.size()) (*(branches.begin() + id))();
    return id;
  }
  // R[a,b): a whole number drawn while the tree is built, a <= value < b.
  static int32_t R(int32_t a, int32_t b) { return GameLogic::Random(a, b); }
  // F[a,b]: a float drawn while the tree is built, both ends included.
  static float F(float a, float b) { return GameLogic::Random(a, b); }
  // Par(A; B; ...): all children each frame; ends with the last.
  Node Par(std::initializer_list<Node> nodes) {
    auto p = std::make_shared<ActionBasic::ActionParallel>();
    p->name = "actionparallel";
    p->m_Entity = ai_.GetEntity();
    for (const Node& n : nodes) p->Add(n);
    return p;
  }

  Node Wait(int32_t ms) { return ai_.GetActionWait("actionwait", ms); }
  Node WaitRandom(int32_t minMs, int32_t maxMs) { return ai_.GetActionWaitRandom("actionwaitrandom", minMs, maxMs); }
  Node Attack(int32_t id, bool rotate = true) { return ai_.GetActionAttack("actionattack", id, rotate); }
  Node AttackSpecial(int32_t id, bool rotate = true) { return ai_.GetActionAttackSpecial("actionattackspecial", id, rotate); }
  Node AttackWait(int32_t id, int32_t minMs, int32_t maxMs = -1) { return ai_.GetActionAttackWait(id, minMs, maxMs); }
  Node Do(std::function<void()> what) { return ai_.GetActionDelegate(std::move(what)); }
  // Do(...) with the label a trace shows for it ("Clip Skill=Begin; Ev Skill").
  Node Do(const std::string& label, std::function<void()> what) {
    Node n = ai_.GetActionDelegate(std::move(what));
    n->name = label;
    return n;
  }
  Node WaitDo(int32_t ms, std::function<void()> what) { return ai_.GetActionWaitDelegate(ms, std::move(what)); }
  Node RemoveMove() { return ai_.GetActionRemoveMove(); }
  Node RemoveAttack() { return ai_.GetActionRemoveAttack(); }
  // Call n: the summon sequence of the "Call" clip; BulletCall n b appends its nodes to the list itself.
  Node Call(int32_t id) { return ai_.GetActionCall(id); }
  void BulletCall(int32_t id, int32_t bullet) { ai_.AddActionBulletCall(id, bullet); }
  Node Divide(int32_t id, int32_t count) { return ai_.GetActionDivide("actiondivide", id, count); }
  // RotateToTarget(t): toward t fixed now; left out when there is none.
  Node RotateToTarget(EntityBase* target) { return target != nullptr ? ai_.GetActionRotateToEntity(target) : nullptr; }
  // RotateToTarget(nearest | hatred | hero): the entity's nearest target, its hatred target, the hero.
  Node RotateToNearest();
  Node RotateToHatred();
  Node RotateToHero();

  // [if C] X: X's start work runs, then C; false ends X at once.
  static Node If(Cond cond, Node node) {
    if (node) node->ConditionBase = std::move(cond);
    return node;
  }
  // [end when C] X.
  static Node EndWhen(Cond cond, Node node) {
    if (node) node->ConditionUpdate = std::move(cond);
    return node;
  }

  // The start guards of the tables.
  Cond Alive() const {
    return [ai = &ai_] { return ai->GetIsAlive(); };
  }
  Cond Target() const {
    return [ai = &ai_] { return ai->GetHaveHatred(); };
  }
  // [if can summon n]: the id's limits still allow a unit.
  Cond CanCall(int32_t id) const {
    return [ai = &ai_, id] { return ai->GetCanCall(id); };
  }
  // [if HP >= f]: the entity's HP fraction (1 = full) at least f each time it is asked.
  Cond HPAtLeast(float fraction) const;
  // A fresh roll below percent each time it is asked.
  static Cond Chance(int32_t percent) {
    return [percent] { return GameLogic::Random(0, 100) < percent; };
  }

  // elite: X; else Y.
  template <typename T>
  T Elite(T whenElite, T otherwise) const {
    return IsElite() ? std::move(whenElite) : std::move(otherwise);
  }
  bool IsElite() const;

  // Speed(S +x) ... Speed(S -x): the node between two callbacks that add and take back the speed factor.
  std::shared_ptr<AIBase::ActionSequence> Speed(const std::string& state, float add, Node node);

  // What the callbacks of Do nodes do to an entity at the moment they run; each is neutral without the
  // entity or its animation machine.
  // Speed(S +x): adds x to the speed-in factor of state S.
  static void AddSpeed(EntityBase* e, const std::string& state, float add);
  // Ev S / Ev! S: the state event on the entity's animator (forced with !).
  static void Ev(EntityBase* e, const std::string& state, bool force = false);
  // Clip S=N: state S plays clip N.
  static void Clip(EntityBase* e, const std::string& state, const std::string& clip);
  // State S plays its clip backwards (true) or forwards.
  static void Revert(EntityBase* e, const std::string& state, bool revert);
  // Shot b at p yaw y: one bullet for the entity from the battle's bullet manager; none without a battle.
  static BulletBase* Shot(EntityBase* e, int32_t bullet, const engine::Vector3& at, float yaw);
  // Fx path at p: an effect from the battle's pool placed at p; none when the pool has no such effect.
  static engine::GameObject* Fx(const std::string& path, const engine::Vector3& at);
  // The unit heading of a yaw in degrees: 0 along +z, the sine is x and the cosine z.
  static engine::Vector3 Heading(float yaw);

 private:
  AIBase& ai_;
};
