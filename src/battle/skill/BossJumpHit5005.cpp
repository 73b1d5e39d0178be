// The boss-landing member of the contact skill objects.
#include "engine/assets/ComponentTypes.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/core/GameLogic.h"

// A body hit of args[0] x the boss's attack on a fixed base, with the contact sound.
class BossJumpHit5005 : public SkillAloneAttrGoodBase {
 protected:
  void TriggerEnter(EntityBase* entity) override {
    EntityBase* owner = m_Entity.get();
    if (owner == nullptr || owner->m_EntityData == nullptr) return;
    const float ratio = args.empty() ? 1.0f : args[0];
    const double amount = ratio * static_cast<double>(owner->m_EntityData->GetAttack(SkillSettings::Int("bossLandAttack")));
    BattleLogic::SendHit_Body(entity, owner, -static_cast<int64_t>(static_cast<int32_t>(amount)),
                            SkillSettings::Int("bossLandSound"));
  }
};

void RegisterBossJumpHit5005() { engine::ComponentTypes::Register<BossJumpHit5005>("BossJumpHit5005"); }
