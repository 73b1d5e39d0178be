/*
 * Loops a buzz at the entity's position on a tween sequence owned by the AI, from first set-up
 * until tear-down.
 */
#include "src/battle/ai/AIBeeBase.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/present/SoundManager.h"

namespace {

constexpr int32_t kBuzzSound = 5100005;
constexpr float kBuzzPeriod = 2.2f;  // s of tween time between two buzzes

}  // namespace

void AIBeeBase::OnInitOnce() {
  AIBase::OnInitOnce();
  seq.Kill();
  seq = engine::Tweens::NewSequence();
  // The callback captures this, so the sequence must be killed before the AI is gone.
  seq.AppendCallback([this] {
    if (m_Entity == nullptr) return;
    if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayMonsterSkill(kBuzzSound, m_Entity->position());
  });
  seq.AppendInterval(kBuzzPeriod);
  seq.SetLoops(-1);
}

void AIBeeBase::OnAIDeInit() {
  seq.Kill();
  AIBase::OnAIDeInit();
}
