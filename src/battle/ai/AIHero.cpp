/*
 * Builds a loop that picks by weight between a short random walk and a turning attack while the
 * hero lives, and runs a per-frame control that makes one first attack. Weights, attack id and
 * wander range come from settings/heroai.json.
 */
#include "src/battle/ai/AIHero.h"

#include <memory>

#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/tables/SettingsFile.h"

namespace {

const SettingsFile& S() {
  static SettingsFile file("settings/heroai.json", "AIHero");
  return file;
}

// A whole number drawn from [v[0], v[1]) of a settings pair.
int32_t DrawInt(const std::vector<float>& v) {
  return v.size() == 2 ? GameLogic::Random(static_cast<int32_t>(v[0]), static_cast<int32_t>(v[1])) : 0;
}

}  // namespace

AIHero::AIHero() { SetClassName("AIHero"); }

AIBase::Node AIHero::GetActionMoveOne() {
  AITree t(*this);
  return t.Seq({std::make_shared<AIMove1002>(m_Entity, mWanderMs, mWanderMs)});
}

void AIHero::OnInit() {
  // GetActionMoveOne reads this at once while the tree is built, so the draw must come first.
  mWanderMs = DrawInt(S().Floats("wanderMs"));
  AITree t(*this);
  t.Loop({AITree::If(t.Alive(), t.Random({{S().Int("wanderWeight"), GetActionMoveOne()},
                                          {S().Int("attackWeight"), t.Attack(S().Int("attackId"), true)}}))});
}

void AIHeroAttackControl::UpdateProgress() {
  if (m_Entity == nullptr) return;
  m_Entity->m_AttackCtrl.UpdateProgress();
  AutoAttackUpdate();
}

void AIHeroAttackControl::AutoAttackUpdate() {
  if (m_Entity == nullptr || !AIBase::RoomRunning() || m_Entity->GetIsDead()) return;
  // A moving hero leaves the state where it is, and it resumes once the hero stands.
  if (m_Entity->m_MoveCtrl.GetMoving()) return;
  AttackControl& attack = m_Entity->m_AttackCtrl;
  EntityBase* target = m_Entity->m_HatredTarget();
  // Testing state 1 first keeps press and release in different calls; with no target, state 0
  // waits.
  if (attackState == 1) {
    if (attack.RotateOver()) {
      attack.OnMoveEnd(attack.m_JoyData);
      attackState = 2;
    }
  } else if (attackState == 0 && target != nullptr) {
    attack.OnMoveStart(attack.m_JoyData);
    attackState = 1;
  }
  attack.RotateUpdate(target);
}
