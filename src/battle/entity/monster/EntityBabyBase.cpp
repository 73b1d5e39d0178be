/*
 * Runs the hero's pet from set-up to teardown. Set-up starts its controllers, hands it to the
 * entity manager, takes over the owner's pet attributes and subscribes to room changes; teardown
 * unsubscribes and leaves the owner's list. Attributes are applied as text and remembered in
 * mSelfAttributes, so that a refresh can reverse the old ones before adding the current ones. The
 * owner is reached through the parent, which must be set before set-up for anything to be taken
 * over.
 */
#include "src/battle/entity/monster/EntityBabyBase.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"

std::string EntityBabyBase::ModelPath() const { return MonsterSettings::Get().babyModelPath; }

EntityData* EntityBabyBase::OwnerData() const {
  EntityBase* owner = GetParent();
  return owner != nullptr ? owner->m_EntityData.get() : nullptr;
}

void EntityBabyBase::OnInit() {
  EntityCallBase::OnInit();
  InitAttackControl();
  m_MoveCtrl.Init(this);
  m_AttackCtrl.Init(this);
  ReleaseManager* release = GameLogic::Release();
  if (release != nullptr) release->Entity()->SetBaby(this);
  UpdateAttributes();
  // Off first, then on again while the owner lets pets block bullets: the count sits at 0 or 1, so the
  // owner's switch back to 0 later turns this pet's colliders off like the others'.
  SetCollider(false);
  EntityData* owner = OwnerData();
  if (owner != nullptr && owner->GetBabyResistBullet()) SetCollider(true);
  ShowHP(false);
  RemoveColliders();
  if (release != nullptr) {
    mRoomToken = release->Mode()->OnGotoNextRoom += [this](const RoomGenerateBase::Room& room) { OnGotoNextRoom(room); };
  }
}

void EntityBabyBase::OnDeInitLogic() {
  // The handler captures this pet, so it has to come off the event before the pet goes. A token of
  // 0 means there is nothing to take off.
  if (mRoomToken != 0) {
    if (ReleaseManager* release = GameLogic::Release()) release->Mode()->OnGotoNextRoom -= mRoomToken;
    mRoomToken = 0;
  }
  // The owner's list holds plain pointers: a pet that is gone must not be counted or refreshed again.
  if (EntityData* owner = OwnerData()) owner->RemoveBaby(this);
  EntityCallBase::OnDeInitLogic();
}

void EntityBabyBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  if (!GetIsDead()) m_AttackCtrl.UpdateProgress(delta);
}

void EntityBabyBase::UpdateFixed() {
  // Movement advances by the fixed step, attacks by the frame's delta; a dead pet does neither.
  if (!GetIsDead()) m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime());
}

void EntityBabyBase::OnGotoNextRoom(const RoomGenerateBase::Room&) {
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr) return;
  const MonsterSettings& s = MonsterSettings::Get();
  // The angle is measured from the z axis: 0 puts the pet at +z of the hero, 90 degrees at +x.
  const float angle = GameLogic::Random(-s.babyRoomAngle, s.babyRoomAngle) * engine::Mathf::Deg2Rad;
  const float distance = GameLogic::Random(0.0f, s.babyRoomDistance);
  const engine::Vector3 at = static_cast<EntityBase*>(hero)->position();
  SetPosition(at + engine::Vector3(std::sin(angle) * distance, 0.0f, std::cos(angle) * distance));
}

void EntityBabyBase::UpdateAttributes() {
  // Taking the old values back first keeps repeated refreshes from stacking.
  RemoveAlreadyAddAttributes();
  EntityData* owner = OwnerData();
  if (owner == nullptr || m_EntityData == nullptr) return;
  for (const std::string& text : owner->mBabyAttributes) {
    m_EntityData->mSelfAttributes.push_back(text);
    m_EntityData->ExcuteAttributes(text);
  }
}

void EntityBabyBase::RemoveAlreadyAddAttributes() {
  if (m_EntityData == nullptr) return;
  // Each text is a copy, so turning "+ 10" into "- 10" leaves the stored list intact until it is
  // cleared below.
  for (std::string text : m_EntityData->mSelfAttributes) {
    for (char& c : text)
      if (c == '+') c = '-';
    m_EntityData->ExcuteAttributes(text);
  }
  m_EntityData->mSelfAttributes.clear();
}

void EntityBabyBase::UpdateSkillIds() {
  EntityData* owner = OwnerData();
  if (owner == nullptr) return;
  // A copy: learning a skill may reach back into the owner's lists.
  const std::vector<int32_t> ids = owner->mBabySkillIds;
  for (int32_t id : ids) AddSkill(id);
}
