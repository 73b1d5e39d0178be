/*
 * Runs a part body from its setup to a single teardown. OnInit starts the move and attack
 * controls, registers the body and listens for the room change; the frame step drives attacks and
 * the life time, the fixed step drives movement. Life time, contact and room change all leave
 * through RemoveSelf, and OnDeInitLogic sets mEnded, which turns later attempts into no-ops.
 */
#include "src/battle/entity/monster/EntityPartBodyBase.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"

namespace {
EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}
}  // namespace

EntityPartBodyBase::EntityPartBodyBase() : action(std::make_unique<ActionBasic>()) {}
// A copy gets its own action; life time, remove callback and room subscription start empty instead
// of being copied.
EntityPartBodyBase::EntityPartBodyBase(const EntityPartBodyBase& other)
    : EntityCallBase(other), action(std::make_unique<ActionBasic>()) {}
EntityPartBodyBase::~EntityPartBodyBase() {
  // The room handler captures this, so a body destroyed while still subscribed must unhook it
  // here.
  if (mRoomSubscribed) {
    if (ReleaseManager* release = GameLogic::Release()) release->Mode()->OnGotoNextRoom.Remove(mRoomToken);
  }
}

std::string EntityPartBodyBase::ModelPath() const { return MonsterSettings::Get().partBodyModelPath; }

int32_t EntityPartBodyBase::CharID() const { return m_EntityData != nullptr ? m_EntityData->CharID : ClassID; }

void EntityPartBodyBase::OnInit() {
  EntityCallBase::OnInit();
  m_MoveCtrl.Init(this);
  m_AttackCtrl.Init(this);
  m_MoveCtrl.Start();
  m_AttackCtrl.Start();
  if (EntityManager* registry = Registry()) registry->SetPartBody(this);
  if (m_EntityData != nullptr) m_EntityData->Modify_Invincible(true);
  SetCollider(false);
  if (ReleaseManager* release = GameLogic::Release()) {
    mRoomToken = release->Mode()->OnGotoNextRoom += [this](const RoomGenerateBase::Room& room) { OnGotoNextRooms(room); };
    mRoomSubscribed = true;
  }
}

void EntityPartBodyBase::StartInit() {
  EntityCallBase::StartInit();
  ShowHP(false);
  PlayEffect(MonsterSettings::Get().partBodyBurstFx);
}

void EntityPartBodyBase::SetAliveTime(float time) {
  mCondition = std::make_unique<ConditionTime>();
  mCondition->time = time;
}

void EntityPartBodyBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  // The base step may itself have ended the body.
  if (mEnded) return;
  if (!GetIsDead()) m_AttackCtrl.UpdateProgress(delta);
  if (mCondition != nullptr && mCondition->IsEnd()) {
    // Cleared first, so an expired life time fires only once.
    mCondition.reset();
    RaiseRemove();
    RemoveSelf(false);
  }
}

void EntityPartBodyBase::UpdateFixed() {
  if (!GetIsDead()) m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime());
}

void EntityPartBodyBase::OnGotoNextRooms(const RoomGenerateBase::Room&) {
  // Set before RemoveSelf, because OnDeInitLogic reads it to leave out the burst.
  bGotoRoomRemove = true;
  RemoveSelf(true);
}

void EntityPartBodyBase::RaiseRemove() {
  if (!OnRemoveEvent) return;
  // Moved out before the call, so a callback that leads back here finds nothing to raise and the
  // owner is told once.
  auto removed = std::move(OnRemoveEvent);
  OnRemoveEvent = nullptr;
  removed(CharID());
}

void EntityPartBodyBase::RemoveSelf(bool gotonextroom) {
  if (mEnded) return;
  if (EntityManager* registry = Registry()) {
    registry->RemovePartBody(this, gotonextroom);
  } else {
    // Without a registry the body tears itself down directly.
    DeInit();
  }
}

void EntityPartBodyBase::OnDeInitLogic() {
  // Set before the owner is told, so that a callback asking for removal again returns at once in
  // RemoveSelf.
  mEnded = true;
  if (mRoomSubscribed) {
    if (ReleaseManager* release = GameLogic::Release()) release->Mode()->OnGotoNextRoom.Remove(mRoomToken);
    mRoomSubscribed = false;
  }
  RaiseRemove();
  if (!bGotoRoomRemove) BattleLogic::PlayEffect(MonsterSettings::Get().partBodyBurstFx, position());
  EntityCallBase::OnDeInitLogic();
}

// Only an entity of another team on the Player or Fly layer counts; any other contact leaves the
// body alive.
void EntityPartBodyBase::ContactHitOnce(engine::Collider* other) {
  if (mEnded || other == nullptr || GetIsDead() || m_EntityData == nullptr) return;
  const int32_t layer = other->gameObject()->layer();
  if (layer != LayerManager::Player && layer != LayerManager::Fly) return;
  EntityManager* registry = Registry();
  EntityBase* entity = registry != nullptr ? registry->GetEntityByChild(other->gameObject()) : nullptr;
  if (entity == nullptr || BattleLogic::IsSameTeam(this, entity)) return;
  // Damage travels as a negative HP change: a body hit of 30 is sent as -30.
  BattleLogic::SendHit_Body(entity, this, -static_cast<int64_t>(m_EntityData->GetBodyHit()),
                          MonsterSettings::Get().partBodyHitSound);
  RemoveSelf(false);
}
