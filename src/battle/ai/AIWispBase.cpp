#include "src/battle/ai/AIWispBase.h"

#include <memory>

#include "src/battle/ai/AITree.h"
#include "src/battle/ai/moves/AIMoveBaby.h"
#include "src/battle/ai/moves/AIMoveWalks.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/present/BattleResourceCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/tables/models/EntityModels.h"

namespace {

// Any distance: the search range of a wisp's target.
constexpr float kAnyDistance = 2147483648.0f;

}  // namespace

bool AIWispBase::DoorOpen() {
  ReleaseManager* release = GameLogic::Release();
  RoomGenerateBase* rooms = release != nullptr && release->Mode() != nullptr ? release->Mode()->RoomGenerate : nullptr;
  return rooms != nullptr && rooms->IsDoorOpen();
}

bool AIWispBase::FindTarget() {
  ReleaseManager* release = GameLogic::Release();
  if (m_Entity == nullptr || release == nullptr) return false;
  EntityBase* target = release->Entity()->GetNearEntity(m_Entity, kAnyDistance, false);
  if (target == nullptr) return false;
  m_Entity->m_HatredTarget(target);
  return true;
}

EntityBase* AIWispBase::mParent() const { return dynamic_cast<EntityBase*>(parent_.get()); }

void AIWispBase::OnInitOnce() {
  if (m_Entity == nullptr) return;
  BattleResourceCreator::Instance().GetFootCircle(m_Entity->transform());
  IsDelayTime = false;
  AttackID = m_Entity->m_Data != nullptr ? m_Entity->m_Data->WeaponID : 0;
  m_Entity->ChangeWeapon(AttackID);
  // The room change asks nothing of a wisp: its owner's pet places it beside the hero.
  if (ReleaseManager* release = GameLogic::Release(); release != nullptr && roomToken_ == 0)
    roomToken_ = release->Mode()->OnGotoNextRoom += [](const RoomGenerateBase::Room&) {};
}

void AIWispBase::OnInit() {
  auto* pet = dynamic_cast<EntityCallBase*>(m_Entity);
  EntityBase* owner = pet != nullptr ? pet->GetParent() : nullptr;
  parent_ = owner != nullptr ? static_cast<engine::Object*>(owner) : nullptr;
  AITree t(*this);
  t.Loop({GetAILogic()});
}

AIBase::Node AIWispBase::GetAILogic() {
  AITree t(*this);
  EntityBase* e = m_Entity;
  auto weave = std::make_shared<AIMove1058>(e, -1.0f);
  weave->peradd = 1;
  weave->maxadd = 50;
  weave->NearPos = 2;
  auto target = [this] { return FindTarget(); };
  return t.Seq({AITree::If(DoorOpen, std::make_shared<AIMove1010>(e, mParent(), 5.0f)),
                AITree::If(DoorOpen, std::make_shared<AIMoveBabyNormal>(e, 1000, 2000, 5.0f)),
                AITree::If(target, weave), AITree::If(target, t.Attack(AttackID))});
}

void AIWispBase::OnAIDeInit() {
  if (roomToken_ == 0) return;
  if (ReleaseManager* release = GameLogic::Release()) release->Mode()->OnGotoNextRoom -= roomToken_;
  roomToken_ = 0;
}
