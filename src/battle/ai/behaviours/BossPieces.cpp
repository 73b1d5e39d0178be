/*
 * Builds tree nodes and runs one-off effects for boss behaviours. Speed changes become nodes
 * placed round an attack, while the rain and the thunder chain live in a handle the caller keeps,
 * so that a later call can stop the previous run before starting another. Floor shots and the wall
 * rebound act at once and keep no state.
 */
#include "src/battle/ai/behaviours/BossPieces.h"

#include <sstream>
#include <string>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"

namespace boss {

// The list is built once and copied into the node, so the label and the applied changes agree.
// With AttackPrev 0.5, AttackEnd 0 and sign -1 the label reads "Speed(AttackPrev -0.5)" and one
// change is made.
AIBase::Node SpeedDo(AITree& t, EntityBase* e, const SpeedAttack& s, float sign) {
  std::vector<std::pair<const char*, float>> list;
  if (s.AttackPrev != 0.0f) list.emplace_back("AttackPrev", sign * s.AttackPrev);
  if (s.AttackEnd != 0.0f) list.emplace_back("AttackEnd", sign * s.AttackEnd);
  std::ostringstream label;
  label << "Speed(" << std::showpos;
  for (size_t i = 0; i < list.size(); ++i) label << (i ? ", " : "") << list[i].first << " " << list[i].second;
  label << ")";
  return t.Do(label.str(), [e, list] {
    for (const auto& [state, add] : list) AITree::AddSpeed(e, state, add);
  });
}

void AddSpeedAttack(AIBase& ai, AITree& t, const SpeedAttack& s, std::vector<AIBase::Node>& out) {
  EntityBase* e = ai.GetEntity();
  out.push_back(SpeedDo(t, e, s, 1.0f));
  out.push_back(t.Attack(s.attack, s.fixed == 0));
  out.push_back(SpeedDo(t, e, s, -1.0f));
}

void RestartThunder(ThunderHandle& receive, EntityBase* e, const ThunderRecord& r) {
  // Overwriting the handle would only drop this reference; the old chain needs its Deinit first.
  EndThunder(receive);
  ThunderContinueMgr::ThunderContinueData data;
  data.entity = e;
  data.bulletid = r.bullet;
  data.count = r.count;
  data.delay = r.delay;
  // A scale left at 0 counts as 1.
  data.prev_scale = r.prev_scale != 0.0f ? r.prev_scale : 1.0f;
  receive = ThunderContinueMgr::GetThunderContinue(data);
}

void EndThunder(ThunderHandle& receive) {
  if (receive != nullptr) receive->Deinit();
  receive.reset();
}

void Rain(engine::Sequence& seq, EntityBase* e, const RainRecord& r) {
  if (e == nullptr) return;
  if (seq.IsActive()) seq.Kill(false);
  AITree::Ev(e, "Continuous");
  seq = engine::Tweens::NewSequence();
  for (int32_t i = 0; i < r.shots; ++i) {
    // The record is copied because the callback runs after this call returns. The target is looked
    // up per shot: with the target at 90 degrees and a draw of -10, the bullet starts reach units
    // out along 80 and flies that way.
    seq.AppendCallback([e, r] {
      EntityBase* target = e->m_HatredTarget();
      const float toward = target != nullptr ? Utils::getAngle(target->position() - e->position()) : 0.0f;
      const float a = toward + static_cast<float>(GameLogic::Random(r.spread.min, r.spread.max));
      AITree::Shot(e, r.bullet, e->position() + AITree::Heading(a) * r.reach, a);
    });
    seq.AppendInterval(r.gap);
  }
  // A gap follows the last shot too, so 3 shots 0.2 seconds apart fire at 0, 0.2 and 0.4, and Idle
  // comes at 0.6.
  seq.AppendCallback([e] { AITree::Ev(e, "Idle", true); });
}

void FloorShots(EntityBase* e, const FloorShotsRecord& r) {
  MapCreator* map = MapCreator::Current();
  if (e == nullptr || map == nullptr) return;
  for (const engine::Vector3& p : map->GetQueries().GetRoundNotSame(e->position(), r.range, r.count)) {
    AITree::Shot(e, r.bullet, engine::Vector3(p.x, r.y, p.z), 0.0f);
  }
}

void ReboundWall(EntityBase* e) {
  if (e == nullptr || e->m_EntityData == nullptr) return;
  for (const char* name : {"ReboundWall", "ReboundWallMin", "ReboundWallMax"}) e->m_EntityData->ExcuteAttributes(name, 1);
}

}  // namespace boss
