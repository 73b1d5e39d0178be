/*
 * Starts a tower's move and attack controls, enters it in the battle's tower list and turns it to
 * the facing from the settings, with its colliders off and its bar hidden.
 */
#include "src/battle/entity/monster/EntityTowerBase.h"

#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"

void EntityTowerBase::OnInit() {
  EntityCallBase::OnInit();
  m_MoveCtrl.Init(this);
  m_AttackCtrl.Init(this);
  m_MoveCtrl.Start();
  m_AttackCtrl.Start();
  if (ReleaseManager* release = GameLogic::Release()) release->Entity()->AddTower(this);
  // No step of the tower switches them on again: towers are never hit.
  SetCollider(false);
  m_AttackCtrl.SetRotate(MonsterSettings::Get().towerFacing);
}

void EntityTowerBase::OnCreateModel() {
  EntityCallBase::OnCreateModel();
  ShowHP(false);
}

// Answers with the maximum HP, not the current one; 0 without entity data.
int64_t EntityTowerBase::GetBossHP() { return m_EntityData != nullptr ? m_EntityData->MaxHP : 0; }
