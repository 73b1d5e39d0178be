/*
 * Sets up what pets share and asks the battle questions for them. InitOnce equips the weapon and
 * subscribes the room handler, DeInit takes the handler off, and roomToken_ links the two, with 0
 * meaning not subscribed. The static tests look up the running battle anew on each call and have
 * an answer for when there is none.
 */
#include "src/battle/ai/AIPetCommon.h"

#include <utility>

#include "src/battle/ai/AIBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/present/BattleResourceCreator.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/EntityModels.h"

namespace {

// Any distance: the search range of a pet's target.
constexpr float kAnyDistance = 2147483648.0f;

}  // namespace

int32_t AIPetCommon::InitOnce(AIBase& ai, std::function<void(const RoomGenerateBase::Room&)> onRoom) {
  EntityBase* pet = ai.GetEntity();
  if (pet == nullptr) return 0;
  BattleResourceCreator::Instance().GetFootCircle(pet->transform());
  ai.IsDelayTime = false;
  const int32_t weapon = pet->m_Data != nullptr ? pet->m_Data->WeaponID : 0;
  pet->ChangeWeapon(weapon);
  // Without a battle nothing is subscribed and the token stays 0, so a later InitOnce can still do
  // it.
  if (ReleaseManager* release = GameLogic::Release(); release != nullptr && roomToken_ == 0)
    roomToken_ = release->Mode()->OnGotoNextRoom += std::move(onRoom);
  return weapon;
}

void AIPetCommon::TakeOwner(EntityBase* pet) {
  auto* called = dynamic_cast<EntityCallBase*>(pet);
  EntityBase* owner = called != nullptr ? called->GetParent() : nullptr;
  // A pet that is no EntityCallBase, or has no parent, clears the owner kept before.
  owner_ = owner != nullptr ? static_cast<engine::Object*>(owner) : nullptr;
}

EntityBase* AIPetCommon::Owner() const { return dynamic_cast<EntityBase*>(owner_.get()); }

void AIPetCommon::DeInit() {
  if (roomToken_ == 0) return;
  // The handler must come off before whatever it captured goes away. The token is zeroed even with
  // no battle, so a second DeInit does nothing.
  if (ReleaseManager* release = GameLogic::Release()) release->Mode()->OnGotoNextRoom -= roomToken_;
  roomToken_ = 0;
}

bool AIPetCommon::DoorOpen() {
  ReleaseManager* release = GameLogic::Release();
  RoomGenerateBase* rooms = release != nullptr && release->Mode() != nullptr ? release->Mode()->RoomGenerate : nullptr;
  return rooms != nullptr && rooms->IsDoorOpen();
}

bool AIPetCommon::FindTarget(EntityBase* pet) {
  ReleaseManager* release = GameLogic::Release();
  if (pet == nullptr || release == nullptr) return false;
  EntityBase* target = release->Entity()->GetNearEntity(pet, kAnyDistance, false);
  if (target == nullptr) return false;
  pet->m_HatredTarget(target);
  return true;
}

bool AIPetCommon::AttackAllowed() {
  BattleModuleData* run = BattleLogic::RunData();
  // Having no run data counts as allowed.
  return run == nullptr || run->Challenge_AttackEnable();
}
