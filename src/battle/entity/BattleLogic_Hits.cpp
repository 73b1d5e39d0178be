// The hit-record builders and senders of BattleLogic: every hit, heal and buff reaches its target as a
// command through EntityBase::ExcuteCommend.
#include "src/battle/entity/BattleLogic.h"

#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

// The contact hit's sound when the sender names none (a Sound row).
constexpr int32_t kBodyHitSound = 4100001;

// A target whose object is already marked for destruction can still be reached by pointer, so it
// is turned away here along with a null one.
bool Alive(const EntityBase* target) {
  return target != nullptr && target->gameObject() != nullptr && !target->gameObject()->destroyPending();
}

// Gives 0 when there is no entity, so builders may pass a null source or owner straight in.
int32_t SoundOf(const EntityBase* entity) { return entity != nullptr ? entity->HittedEffectID() : 0; }

// The common gate for hits and heals. It tests the target itself, so senders such as SendHit_Buff
// and Send_Recover can skip the test and still do nothing for a dead target.
void Send(EntityBase* target, const HitStruct& hs) {
  if (Alive(target)) target->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, hs);
}

}  // namespace

// Finds the character's row through CharID; without entity data or a row the answer is 0. This is
// the default sound for bullet, trap and skill hits that name none.
int32_t EntityBase::HittedEffectID() const {
  if (m_EntityData == nullptr) return 0;
  const CharacterStat* row = LocalModelManager::Instance().CharacterStatModel().GetBeanById(m_EntityData->CharID);
  return row != nullptr ? row->HittedEffectID : 0;
}

// Every other builder ends up here, so a rule for all records belongs in this method. Amounts are
// signed: a negative beforehit is damage, a positive one is healing.
HitStruct BattleLogic::GetHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                  const HitBulletStruct* bulletdata, HitSourceType sourcetype, EElementType element,
                                  int32_t buffid, int32_t soundid) {
  HitStruct hs;
  hs.source = source;
  hs.before_hit = beforehit;
  hs.real_hit = 0;
  // A positive amount overrides the kind the caller asked for. With HitType::Crit, -50 stays Crit
  // and 50 becomes Add; 0 also keeps the caller's kind.
  hs.type = beforehit >= 1 ? HitType::Add : hittype;
  // The record keeps the pointer, not the data, so the bullet data must outlive every use of the
  // record.
  hs.bulletdata = bulletdata;
  hs.sourcetype = sourcetype;
  hs.element = element;
  hs.soundid = soundid;
  hs.buffid = buffid;
  return hs;
}

HitStruct BattleLogic::GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                        const HitBulletStruct* bulletdata, int32_t soundid) {
  return GetHitStruct(source, beforehit, hittype, bulletdata, HitSourceType::eBullet, EElementType::eNone, 0, soundid);
}
HitStruct BattleLogic::GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                        const HitBulletStruct* bulletdata) {
  // The sound comes from the source here, while the SendHit_Bullet overload without a sound takes
  // it from the target.
  return GetBulletHitStruct(source, beforehit, hittype, bulletdata, SoundOf(source));
}
HitStruct BattleLogic::GetTrapHitStruct(int64_t beforehit, int32_t soundid) {
  return GetHitStruct(nullptr, beforehit, HitType::Normal, nullptr, HitSourceType::eTrap, EElementType::eNone, 0, soundid);
}
// The entity only lends its sound; the record itself carries no source.
HitStruct BattleLogic::GetTrapHitStruct(EntityBase* entity, int64_t beforehit) {
  return GetTrapHitStruct(beforehit, SoundOf(entity));
}
// The entity is ignored, so the result equals that of the overload without one.
HitStruct BattleLogic::GetTrapHitStruct(EntityBase*, int64_t beforehit, int32_t soundid) {
  return GetTrapHitStruct(beforehit, soundid);
}
HitStruct BattleLogic::GetBodyHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid) {
  return GetHitStruct(source, beforehit, HitType::Normal, nullptr, HitSourceType::eBody, EElementType::eNone, 0, soundid);
}
HitStruct BattleLogic::GetBodyHitStruct(EntityBase* source, int64_t beforehit) {
  // Contact uses one fixed sound instead of looking up the character's own.
  return GetBodyHitStruct(source, beforehit, kBodyHitSound);
}
HitStruct BattleLogic::GetBuffHitStruct(EntityBase* source, int64_t beforehit, EElementType element, int32_t buffid) {
  // This builder passes on both an element and a buff id; its sound is fixed at 0.
  return GetHitStruct(source, beforehit, HitType::Normal, nullptr, HitSourceType::eBuff, element, buffid, 0);
}
HitStruct BattleLogic::GetSkillHitStruct(int64_t beforehit, int32_t soundid) {
  return GetHitStruct(nullptr, beforehit, HitType::Normal, nullptr, HitSourceType::eSkill, EElementType::eNone, 0, soundid);
}
HitStruct BattleLogic::GetSkillHitStruct(EntityBase* entity, int64_t beforehit) {
  return GetSkillHitStruct(beforehit, SoundOf(entity));
}
// Sends back the amount before reduction, before_hit and not real_hit, and keeps the kind of
// source of the first hit. Bullet data, element, buff id and sound are dropped. A first hit of -40
// gives a Rebound of -40.
HitStruct BattleLogic::GetReboundHitStruct(EntityBase* source, const HitStruct& hs) {
  return GetHitStruct(source, hs.before_hit, HitType::Rebound, nullptr, hs.sourcetype, EElementType::eNone, 0, 0);
}
HitStruct BattleLogic::GetRecoverStruct(int64_t value) {
  // The kind is given as Add outright, so it holds even for a value below 1, where GetHitStruct
  // would not switch it.
  return GetHitStruct(nullptr, value, HitType::Add, nullptr, HitSourceType::eRecover, EElementType::eNone, 0, 0);
}

void BattleLogic::SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                               const HitBulletStruct* bulletdata) {
  // The target is tested first so that the sound lookup reads only a live entity.
  if (Alive(target)) SendHit_Bullet(target, source, beforehit, hittype, bulletdata, SoundOf(target));
}
void BattleLogic::SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                               const HitBulletStruct* bulletdata, int32_t soundid) {
  if (Alive(target)) Send(target, GetBulletHitStruct(source, beforehit, hittype, bulletdata, soundid));
}
void BattleLogic::SendHit_Trap(EntityBase* target, int64_t beforehit) {
  // The target is passed for its sound alone; the record will name no source.
  if (Alive(target)) Send(target, GetTrapHitStruct(target, beforehit));
}
void BattleLogic::SendHit_Trap(EntityBase* target, int64_t beforehit, int32_t soundid) {
  Send(target, GetTrapHitStruct(beforehit, soundid));
}
void BattleLogic::SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit) {
  SendHit_Body(target, source, beforehit, kBodyHitSound);
}
void BattleLogic::SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit, int32_t soundid) {
  // Only negative amounts pass: -30 is sent, while 0 and 30 are dropped before a record is built.
  if (beforehit >= 0) return;  // contact never heals
  Send(target, GetBodyHitStruct(source, beforehit, soundid));
}
void BattleLogic::SendHit_Buff(EntityBase* target, EntityBase* source, int64_t beforehit, EElementType element,
                             int32_t buffid) {
  Send(target, GetBuffHitStruct(source, beforehit, element, buffid));
}
void BattleLogic::SendHit_Skill(EntityBase* target, int64_t beforehit) {
  // As with traps, the target supplies the sound and the record has no source.
  if (Alive(target)) Send(target, GetSkillHitStruct(target, beforehit));
}
void BattleLogic::SendHit_Skill(EntityBase* target, int64_t beforehit, int32_t soundid) {
  Send(target, GetSkillHitStruct(beforehit, soundid));
}
void BattleLogic::SendHit_Rebound(EntityBase* target, EntityBase* source, const HitStruct& hs) {
  Send(target, GetReboundHitStruct(source, hs));
}
void BattleLogic::Send_Recover(EntityBase* target, int64_t value) { Send(target, GetRecoverStruct(value)); }

// Buffs travel as their own command and do not pass through Send, so the target has to be tested
// here. The source may be null, as the shorter overload passes it.
void BattleLogic::SendBuff(EntityBase* target, EntityBase* source, int32_t buffid, const std::vector<float>& args) {
  if (!Alive(target)) return;
  BattleStruct::BuffStruct buff;
  buff.entity = source;
  buff.buffId = buffid;
  buff.args = args;
  target->ExcuteCommend(EBattleAction::EBattle_Action_Add_Buff, buff);
}
void BattleLogic::SendBuff(EntityBase* target, int32_t buffid, const std::vector<float>& args) {
  SendBuff(target, nullptr, buffid, args);
}

// The match is case-sensitive and on the whole text, so "att_fire" or an empty string gives eNone.
EElementType BattleLogic::GetElement(const std::string& value) {
  if (value == "Att_Fire") return EElementType::eFire;
  if (value == "Att_Poison") return EElementType::ePoison;
  if (value == "Att_Thunder") return EElementType::eThunder;
  if (value == "Att_Ice") return EElementType::eIce;
  if (value == "Att_Medusa") return EElementType::eMedusa;
  if (value == "Att_SoulBlade") return EElementType::eSoulBlade;
  return EElementType::eNone;
}
