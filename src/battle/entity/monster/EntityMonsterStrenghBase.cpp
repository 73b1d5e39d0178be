/*
 * Adds the strengthened body look and a pooled glow effect to a monster: the start step borrows
 * the effect and hangs it on the animated body, and the teardown hands it back.
 */
#include "src/battle/entity/monster/EntityMonsterStrenghBase.h"

#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"

void EntityMonsterStrenghBase::StartInit() {
  EntityMonsterBase::StartInit();
  if (m_Body != nullptr) m_Body->SetStrengh();
  engine::GameObject* effect = BattleLogic::EffectGet(MonsterSettings::Get().strenghEffect);
  // With no effect to show, effect_strengh stays empty and OnDeInit has nothing to return.
  if (effect == nullptr) return;
  effect_strengh = effect;
  engine::GameObject* parent = m_Body != nullptr && m_Body->AnimatorBodyObj ? m_Body->AnimatorBodyObj.get() : gameObject();
  // The emitter keeps its own shape: fitting it to the monster's mesh is not wired in yet.
  GameTools::SetParentNormal(effect, parent);
}

void EntityMonsterStrenghBase::OnDeInit() {
  EntityMonsterBase::OnDeInit();
  if (effect_strengh) BattleLogic::EffectCache(effect_strengh.get());
  // Cleared so that a repeated teardown cannot cache the same effect twice.
  effect_strengh = nullptr;
}
