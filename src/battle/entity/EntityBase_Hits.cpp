// The entity root's side of being hit and of dying: hit acceptance, knock-back, the HP entry points,
// the death sequence with its delay, boss HP and the split bookkeeping.
#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {

// Can be null, so callers test the result before they play anything.
SoundManager* Sound() { return BattleLinks::Get().Sound(); }

}  // namespace

// --- Hit acceptance and knock-back ---

bool EntityBase::GetCanHitted() const {
  // Without entity data there is nothing to hurt, so the hit is refused.
  if (m_EntityData == nullptr) return false;
  // Two conditions: the interval since the last hit must be over and the entity must not be
  // invincible. With an interval of 0.5 and a last hit at 10.0, a hit at 10.3 is refused and one
  // at 10.5 is accepted.
  return Updater::AliveTime() - HittedLastTime >= m_EntityData->HittedInterval && !m_EntityData->GetInvincible();
}

// A refused hit is reported as eInvincible whatever the reason, so callers can't tell a running
// hit interval from real invincibility.
HittedData EntityBase::GetHittedData(bool bulletthrough, float bulletangle) {
  HittedData data;
  if (GetCanHitted()) return OnHittedData(data, bulletthrough, bulletangle);
  data.type = EHittedType::eInvincible;
  return data;
}

HittedData EntityBase::GetHittedData(BulletBase* bullet) {
  // The through-wall flag is the bullet row's; the stand-in bullet carries none.
  return GetHittedData(false, bullet != nullptr ? bullet->Yaw() : 0.0f);
}

// Here the data passes through unchanged, and neither the wall flag nor the angle has an effect.
HittedData EntityBase::OnHittedData(const HittedData& data, bool, float) { return data; }

// Restarts the interval that GetCanHitted measures.
void EntityBase::UpdateHittedTime() { HittedLastTime = Updater::AliveTime(); }

// Stores the knock-back that UpdateDead and ChangeHPMust read later. False means super armor
// swallowed it, and the previous direction then stays as it was.
bool EntityBase::SetHitted(const HittedData& data) {
  if (mSuperArmor > 0) return false;
  HittedAngle = data.angle();
  // Angles are degrees measured from the z axis: 0 pushes along +z and 90 along +x, so an angle of
  // 90 with a backtatio of 2 gives (2, 0, 0).
  HittedX = MathQor::Sin(HittedAngle) * data.backtatio;
  HittedY = MathQor::Cos(HittedAngle) * data.backtatio;
  HittedDirection = engine::Vector3(HittedX, 0.0f, HittedY);
  if (data.GetPlayHitted()) {
    if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Hitted");
    if (!IsSelf() && m_Body != nullptr) m_Body->Hitted(HittedDirection, data.hittype);
  }
  return true;
}

// The early return keeps the markers from being switched again when nothing changes.
void EntityBase::SetCanHit(bool value) {
  if (value == bCanHit) return;
  bCanHit = value;
  CantHitTargetShow(!value);
}

// The two markers are opposites: showing one hides the other. Either may be absent.
void EntityBase::CantHitTargetShow(bool show) {
  if (CantHitTarget) CantHitTarget->SetActive(show);
  if (HitTarget) HitTarget->SetActive(!show);
}

// --- Sounds and effects ---

void EntityBase::PlayHittedSound() { PlaySound(HittedEffectID()); }

// Id 0 means the entity has no such sound.
void EntityBase::PlaySound(int32_t soundid) {
  if (soundid == 0) return;
  if (SoundManager* sound = Sound()) sound->PlayHitted(soundid, position(), -1.0f);
}

// --- HP entry points ---

void EntityBase::ChangeHP(const HitStruct& hs) {
  // ChangeHPMust doesn't test for death beforehand, so this guard is what keeps a dead entity from
  // dying a second time.
  if (GetIsDead()) return;
  ChangeHPMust(hs);
  // Only a loss restarts the hit interval; healing leaves it running. The sign tested is that of
  // the requested amount, not of what was applied.
  if (hs.real_hit < 0) UpdateHittedTime();
}

void EntityBase::ChangeHP(EntityBase* entity, int64_t HP) {
  if (GetIsDead()) return;
  ChangeHPMust(entity, HP);
  if (HP < 0) UpdateHittedTime();
}

void EntityBase::ChangeHPMust(const HitStruct& hs) {
  // The HP change has to come first, since the kill callback below depends on whether the entity
  // is dead after it.
  ChangeHPMust(hs.source, hs.real_hit);
  if (GetIsDead() && hs.sourcetype == HitSourceType::eBullet && hs.bulletdata != nullptr &&
      hs.bulletdata->bullet != nullptr && hs.bulletdata->bullet->OnKill)
    hs.bulletdata->bullet->OnKill(this);
}

// Every HP change ends up here. The order matters: data first, then boss HP, the death sequence,
// the change hook, the source's reaction, and last the death sound, the colliders and the kill
// credit.
void EntityBase::ChangeHPMust(EntityBase* entity, int64_t HP) {
  if (m_EntityData == nullptr) return;
  // The amount applied can differ from the one asked for, so the boss HP and OnChangeHP are given
  // this result.
  const int64_t applied = m_EntityData->ChangeHP(entity, HP);
  if (m_Type == EntityType::Boss) BattleLogic::RunData()->BossChangeHP(applied);
  // Read once, so that the steps below agree on it whatever the callbacks do in between.
  const bool dead = GetIsDead();
  // The source may die of its own rebound inside this call: keep a handle, not a pointer.
  engine::Ref<EntityBase> source = entity;
  if (dead) DeadCallBack();
  OnChangeHP(entity, applied);
  if (source) source->OnHitAction(this, HittedDirection);
  if (dead) {
    if (m_Data != nullptr && m_Data->DeadSoundID != 0) {
      if (SoundManager* sound = Sound()) sound->PlayEntityDead(m_Data->DeadSoundID, position());
    }
    ColliderRequest(false);
    // The kill is credited last, and only if the source still exists after its own reaction and
    // has entity data.
    if (source && source->m_EntityData != nullptr) source->m_EntityData->ExcuteKillAdd();
  }
}

// --- Death ---

void EntityBase::DeadCallBack() {
  // Death in two stages: the logic ends at once, while the mesh stays until the delay has run out
  // so the animation can be seen.
  if (m_HPSlider != nullptr) m_HPSlider->DeInit();
  if (engine::Rigidbody* body = rigid()) body->SetVelocity(engine::Vector3());
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  // The room generator hears of the death while the entity's logic is still up; DeInitLogic
  // follows.
  if (RoomGenerateBase* generator = BattleLogic::RoomGenerate()) generator->MonsterDead(this);
  DeInitLogic();
  if (m_AniCtrl != nullptr) m_AniCtrl->DeadDown();
  // The mesh goes after 80 percent of the death clip: a clip of 2 seconds gives 1.6. Without a
  // controller a length of 1 second is assumed, which gives 0.8.
  const float delay = 0.8f * (m_AniCtrl != nullptr ? m_AniCtrl->GetAnimationTime("Dead") : 1.0f);
  // The sequence may outlast the entity, so it holds a handle; the callback tests it and the link
  // below ties the sequence to it.
  engine::Ref<EntityBase> self = this;
  mDeadSeq = engine::Tweens::NewSequence();
  mDeadSeq.AppendInterval(delay)
      .AppendCallback([self] {
        if (self) self->DeInitMesh(true);
      })
      .SetLink([self] { return static_cast<bool>(self); });
}

// Slides the dying entity along its last knock-back with a step that shrinks to nothing.
void EntityBase::UpdateDead() {
  if (!Dead_bPlay) return;
  ++Dead_CurrentCount;
  if (Dead_CurrentCount >= Dead_PlayCount) Dead_bPlay = false;
  // With a Dead_PlayCount of 10 the first factor is 9 * 0.02 = 0.18 and the tenth is 0, so the
  // slide runs out smoothly.
  const float k = static_cast<float>(Dead_PlayCount - Dead_CurrentCount) * 0.02f;
  transform()->SetPosition(transform()->position() + engine::Vector3(HittedX, 0.0f, HittedY) * k);
}

// --- Boss HP ---

void EntityBase::InitBossHP() {
  // Entities flagged bDivide or bCall don't add to the boss maximum.
  if (m_Type == EntityType::Boss && !bDivide && !bCall) BattleLogic::RunData()->AddBossMaxHP(GetBossHP());
}

// --- Room type and splitting ---

void EntityBase::SetRoomType(int32_t roomtype) {
  // Only room type 3 changes anything, and a bCall entity keeps its type even there.
  if (roomtype == 3 && !bCall) SetEntityType(EntityType::Boss);
}

// Unlike SetRoomType this doesn't look at bCall.
void EntityBase::SetEntityDivide(int32_t roomtype) {
  if (roomtype == 3) SetEntityType(EntityType::Boss);
}

void EntityBase::DivideID(const std::string& id) {
  // The first id stays for good; later calls neither replace it nor register again.
  if (!mDivideID.empty()) return;
  mDivideID = id;
  if (EntityManager* registry = BattleLogic::Registry())
    registry->AddDivide(id, {id, m_Data != nullptr ? m_Data->CharID : ClassID, static_cast<int32_t>(m_Type)});
}

void EntityBase::DivideAction(float x, float z) {
  dividemove = engine::Vector3(x, 0.0f, z);
  const engine::Vector3 here = position();
  const MapCreator* map = MapCreator::Current();
  const engine::Vector3 target = map != nullptr ? map->GetInsideCellPosition(here + dividemove) : here + dividemove;
  // The map may have moved the target to a position inside, so the way is recomputed from the
  // corrected target before it is cut into steps.
  dividemove = target - here;
  divide_frame = 0;
  // A second call during a running move replaces the way and restarts the frame count, but must
  // not register the update twice.
  if (!mDivideUpdate) {
    mDivideUpdate = true;
    const int32_t charID = m_EntityData != nullptr ? m_EntityData->CharID : ClassID;
    Updater::AddUpdate(std::to_string(charID) + ".DivideAction", UpdateCallback::Of<&EntityBase::OnDivideUpdate>(this),
                       false);
  }
}

void EntityBase::OnDivideUpdate(float) {
  // Equal parts per frame: a way of (5, 0, 0) over 10 frames moves 0.5 each time.
  DivideStep(dividemove / static_cast<float>(divide_maxframe));
  ++divide_frame;
  if (divide_frame >= divide_maxframe) RemoveDivideUpdate();
}

void EntityBase::RemoveDivideUpdate() {
  if (!mDivideUpdate) return;
  mDivideUpdate = false;
  // Name and callback have to match those DivideAction registered, so the name is built the same
  // way.
  const int32_t charID = m_EntityData != nullptr ? m_EntityData->CharID : ClassID;
  Updater::RemoveUpdate(std::to_string(charID) + ".DivideAction", UpdateCallback::Of<&EntityBase::OnDivideUpdate>(this));
}

// Going through SetPositionBy means the split move is stopped by obstacles like any other, so it
// can end short of its target.
void EntityBase::DivideStep(engine::Vector3 offset) { SetPositionBy(offset); }
