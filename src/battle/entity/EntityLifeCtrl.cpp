// The life handler: a delivered hit becomes an HP change (the hit-once pipeline), and the before-death
// command runs the entity's before-death step. Everything runs inside the sender's call; a rebound or
// reflect it sends back is handled completely by the attacker before this pipeline goes on.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/SaturateCast.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

// This is -(2^63 - 1), one above the smallest int64_t, so its negation still fits.
constexpr int64_t kInstantKill = -9223372036854775807LL;

// An object already marked for destruction counts as gone, even though its pointer is not null.
bool Exists(const EntityBase* e) { return e != nullptr && e->gameObject() != nullptr && !e->gameObject()->destroyPending(); }

// A float amount as a whole number toward zero, kept inside +-(2^63 - 1) so that it can always be negated.
int64_t Amount(double value) { return std::max(SaturateCast<int64_t>(value), -std::numeric_limits<int64_t>::max()); }

float Roll() { return GameLogic::Random(0.0f, 1.0f); }

}  // namespace

// Keep in step with the switch in ExcuteCommend, which handles exactly these three ids.
void EntityLifeCtrl::OnStart(std::vector<EBattleAction>& actIds) {
  actIds.push_back(EBattleAction::EBattle_Action_Hitted_Once);
  actIds.push_back(EBattleAction::EBattle_Action_Dead_Before);
  actIds.push_back(EBattleAction::EBattle_Action_Dead);
}

// Each payload is a pointer inside the variant. get_if gives null when another alternative is
// held, so a command with the wrong payload is dropped. The inner pointer is dereferenced without
// a test, so a sender must not pass a null one.
void EntityLifeCtrl::ExcuteCommend(EBattleAction id, const CommandData& data) {
  switch (id) {
    case EBattleAction::EBattle_Action_Hitted_Once:
      if (const HitStruct* const* hs = std::get_if<const HitStruct*>(&data)) OnEntityHittedOnce(**hs);
      break;
    case EBattleAction::EBattle_Action_Dead_Before:
      if (const BattleStruct::DeadStruct* const* dead = std::get_if<const BattleStruct::DeadStruct*>(&data))
        OnEntityDeadBefore(**dead);
      break;
    case EBattleAction::EBattle_Action_Dead:
      if (const BattleStruct::DeadStruct* const* dead = std::get_if<const BattleStruct::DeadStruct*>(&data))
        OnEntityDead(**dead);
      break;
    default:
      break;
  }
}

void EntityLifeCtrl::OnEntityDeadBefore(const BattleStruct::DeadStruct&) {
  if (m_Entity != nullptr) m_Entity->DeadBefore();
}

void EntityLifeCtrl::ShowNumber(const HitStruct& hs) { BattleLogic::CreateHPChanger(hs.source, m_Entity, hs); }

// Works on its own copy of the hit. Negative amounts are damage, positive ones heals; before_hit
// is what arrives and real_hit what the intake leaves. The order is: ways to avoid the hit,
// intake, reaction and rebound, hero scaling, display and sound, and last the HP change.
void EntityLifeCtrl::OnEntityHittedOnce(HitStruct hs) {
  EntityBase* e = m_Entity;
  if (!Exists(e) || e->GetIsDead() || e->m_Type == EntityType::Baby) return;
  EntityData& data = *e->m_EntityData;
  BattleModuleData& run = *BattleLogic::RunData();
  // An immune charge is spent by heals too; only damage is stopped by it.
  if (data.ImmuneShieldCurrentCount >= 1) {
    data.GetCanImmuneHit();
    if (hs.before_hit < 0) return;
  }
  // A sure miss ends the hit with only its number shown: no reaction, no rebound, no HP change.
  if (data.GetCanSureMiss()) {
    hs.type = HitType::Miss;
    ShowNumber(hs);
    return;
  }
  const WeaponStat* weapon = hs.bulletdata != nullptr ? hs.bulletdata->weaponStat : nullptr;
  BulletBase* bullet = hs.bulletdata != nullptr ? hs.bulletdata->bullet : nullptr;
  const bool throughEntity = weapon != nullptr && weapon->bThroughEntity();
  HittedData reaction = e->GetHittedData(throughEntity, bullet != nullptr ? bullet->Yaw() : 0.0f);
  EntityBase* source = Exists(hs.source) ? hs.source : nullptr;

  // Rebounds, heals and zero amounts bypass GetHurt and the bullet factors, so a rebound of -30
  // arrives here as a real_hit of -30.
  if (hs.type == HitType::Rebound || hs.before_hit >= 0) {
    hs.real_hit = hs.before_hit;
  } else {
    if (!reaction.GetCanHitted()) return;
    switch (hs.sourcetype) {
      case HitSourceType::eBullet: {
        if (weapon == nullptr) return;
        double amount = static_cast<double>(static_cast<float>(hs.before_hit) * reaction.hitratio);
        if (source != nullptr && source->m_EntityData != nullptr) {
          const EntityAttributeBase& s = source->m_EntityData->attribute;
          // The closer the attacker, the larger the bonus. With DistanceAttackValueDis 10,
          // DistanceAttackValuePercent 0.5 and a distance of 4, k is 0.4 and the factor 1 + 0.6 *
          // 0.5 = 1.3, so -100 becomes -130. From the full distance on, k is at least 1 and
          // nothing is added.
          const float d = (e->position() - source->position()).magnitude();
          const float k = d / static_cast<float>(s.DistanceAttackValueDis.Value);
          if (k < 1.0f) amount = static_cast<float>(amount) * (1.0f + (1.0f - k) * s.DistanceAttackValuePercent.Value);
        }
        // Stored before GetHurt, so that the intake is handed the amount with hitratio and
        // distance already applied.
        hs.before_hit = Amount(amount);
        hs = data.GetHurt(hs);
        // The instant kills hold even when the intake missed or was blocked.
        if (data.GetHeadShot()) {
          hs.real_hit = kInstantKill;
          hs.type = HitType::HeadShot;
        } else if (e->m_Type != EntityType::Boss && source != nullptr && source->m_EntityData != nullptr &&
                   data.GetHPPercent() < source->m_EntityData->attribute.KillMonsterLessHP.Value &&
                   Roll() < source->m_EntityData->attribute.KillMonsterLessHPRatio.Value) {
          hs.real_hit = kInstantKill;
          hs.type = HitType::HeadShot;
        }
        if (source != nullptr && source->m_EntityData != nullptr) source->m_EntityData->ExcuteHitAdd();
        break;
      }
      // These sources go to the intake with the delivered amount; hitratio and the distance bonus
      // are for bullets.
      case HitSourceType::eTrap:
      case HitSourceType::eBody:
      case HitSourceType::eBuff:
      case HitSourceType::eSkill:
        hs = data.GetHurt(hs);
        break;
      case HitSourceType::eRecover:
        break;
    }
  }
  // Asked again after the calls above, so that an entity that died or was destroyed during them
  // takes no further step.
  if (!Exists(e) || e->GetIsDead()) return;
  if (hs.real_hit == 0) {
    if (hs.type == HitType::Block || hs.type == HitType::Miss) ShowNumber(hs);
    return;
  }
  const bool self = e->IsSelf();
  if (hs.real_hit < 0) {
    if (hs.sourcetype == HitSourceType::eBullet && bullet != nullptr && weapon != nullptr) {
      // The knockback factors multiply, and an entity without m_Data counts as 1: a backtatio of 1
      // with a weapon ratio of 2 and an entity ratio of 0.5 stays 1.
      reaction.backtatio *= weapon->BackRatio * (e->m_Data != nullptr ? e->m_Data->BackRatio : 1.0f);
      reaction.bullet = bullet;
      reaction.hittype = hs.type;
      e->SetHitted(reaction);
    }
    if ((hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eTrap ||
         hs.sourcetype == HitSourceType::eBody) &&
        self && run.Challenge_ismainchallenge())
      run.AddHittedCount(BattleLogic::GetCurrentRoomID());
    // The shield step comes first; OnHitted and the rebound test below use real_hit as it stands
    // after it.
    data.GetHpShieldHitted(hs.real_hit);
    e->OnHitted(hs.source, hs.real_hit);
    if ((hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eBody) && source != nullptr &&
        hs.real_hit < 0 && hs.type != HitType::Rebound) {
      // c gathers the flat and the percentage rebound as a positive number. With ReboundHit 20,
      // ReboundTargetPercent 0.1 and an attacker's MaxHP of 505, the share 50.5 is cut to 50 and c
      // is 70, sent as -70. A boss attacker gets the flat part alone.
      const EntityAttributeBase& a = data.attribute;
      int64_t c = a.ReboundHit.Value >= 1 ? a.ReboundHit.Value : 0;
      if (a.ReboundTargetPercent.Value > 0 && source->m_Type != EntityType::Boss && source->m_EntityData != nullptr) {
        const double extra = std::trunc(static_cast<double>(a.ReboundTargetPercent.Value *
                                                            static_cast<float>(source->m_EntityData->MaxHP)));
        c += SaturateCast<int32_t>(extra);
      }
      if (c >= 1) {
        hs.before_hit = -c;
        BattleLogic::SendHit_Rebound(source, e, hs);
      }
      // The rebound above has already run in full on the attacker, so its existence is asked
      // again. The reflect is a share of real_hit, not of the rebound: 0.2 of -150 is -30 before
      // the ReflectCritValue factor.
      if (a.ReflectPercent.Value > 0 && Exists(source)) {
        float v = a.ReflectPercent.Value * static_cast<float>(hs.real_hit);
        if (Roll() < 1.0f) v *= a.ReflectCritValue.Value;
        hs.before_hit = Amount(v);
        BattleLogic::SendHit_Rebound(source, e, hs);
      }
      // The attacker's answer may have ended this entity or the attacker itself. Clearing source
      // lets the later null tests skip a vanished attacker.
      if (!Exists(e) || e->GetIsDead()) return;
      if (!Exists(source)) source = nullptr;
    }
    // At 10 HP or less a remaining mDeadRecover swallows the damage: with HP 8 and mDeadRecover 2,
    // HP stays 8 and 1 is left. The return also skips number, effects and sound, while shield,
    // reaction and rebound have already happened.
    if (self && data.mDeadRecover >= 1 && data.CurrentHP <= 10) {
      if (!data.mUnDead) --data.mDeadRecover;
      return;
    }
    if (source != nullptr && source->m_EntityData != nullptr) {
      data.ExcuteHitBoost(self);
      source->m_EntityData->ExcuteHitBoost(self);
      if (self) {
        // Both factors apply in turn, each result cut toward zero: -100 with an
        // EnemyDamageValuePercent of 0.5 becomes -150, and a reduction of 0.2 then leaves -120.
        // The cast to EntityHero rests on IsSelf being true for the hero alone.
        hs.real_hit = Amount((1.0f + run.EnemyDamageValuePercent()) * static_cast<float>(hs.real_hit));
        const float reduce = static_cast<EntityHero*>(e)->GetSameDamageReduce(source->gameObject()->name());
        hs.real_hit = Amount((1.0f - reduce) * static_cast<float>(hs.real_hit));
      }
    }
  }
  if (hs.real_hit < 0 || (hs.real_hit > 0 && run.Challenge_RecoverHP())) ShowNumber(hs);
  // OnCrit is handed a positive amount. The smallest int64_t has no positive counterpart, so it is
  // replaced by the largest value.
  if (hs.type == HitType::Crit && Exists(source))
    source->OnCrit(hs.real_hit == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max()
                                                                        : std::llabs(hs.real_hit));
  if (hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eTrap ||
      hs.sourcetype == HitSourceType::eBody || hs.sourcetype == HitSourceType::eSkill) {
    if (hs.real_hit < 0 && e->m_Data != nullptr && e->m_Data->HittedEffectID != 0) e->PlayEffect(e->m_Data->HittedEffectID);
    if (hs.bulletdata != nullptr) {
      if (Exists(source) && source->m_EntityData != nullptr && source->m_EntityData->mLight45 >= 1 &&
          bullet != nullptr && !bullet->GetLight45())
        source->OnLight45(e);
      else if (weapon != nullptr && weapon->HittedEffectID != 0)
        BattleLogic::PlayEffect(weapon->HittedEffectID, e->position());
    }
    e->PlaySound(hs.soundid);
  }
  // HP changes last, so the mDeadRecover test above sees the HP from before this hit's own amount.
  // A buff hit passes on source and amount alone, other hits the whole structure.
  if (hs.buffid >= 1)
    e->ChangeHPMust(hs.source, hs.real_hit);
  else
    e->ChangeHP(hs);
}
