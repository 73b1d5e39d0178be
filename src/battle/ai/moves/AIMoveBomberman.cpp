/*
 * Plans a cell path away from the bombs and walks it one cell per waypoint. OnInitBase draws a
 * fallback goal, plans with Find and starts the stick; each update then checks the cell ahead,
 * steers at it and drops it once reached. Find and UpdateMoveData share findpath, whose front cell
 * matches nextpos while walking.
 */
#include "src/battle/ai/moves/AIMoveBomberman.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "src/battle/entity/AttackControl.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BombDodgeGrid.h"
#include "src/battle/room/GridQueries.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

namespace {
constexpr int32_t kBombWeapon = 3033;
}

AIMoveBomberman::AIMoveBomberman(EntityBase* entity, int32_t range) : AIMoveBase(entity, "AIMoveBomberman"), range(range) {
  weaponData = LocalModelManager::Instance().WeaponStatModel().GetBeanById(kBombWeapon);
}

void AIMoveBomberman::OnInitBase() {
  EntityHero* hero = BattleLogic::Self();
  target = hero != nullptr ? static_cast<engine::Object*>(hero) : nullptr;
  InitPos();
  Find();
  AIMoveStart();
}

void AIMoveBomberman::InitPos() {
  const engine::Vector3 at = m_Entity->position();
  endpos = engine::Vector3(at.x, 0.0f, at.z);
  MapCreator* map = MapCreator::Current();
  if (map == nullptr) return;
  // RandomItemSide writes its result into x and z, so they start out as the entity's own position.
  float x = at.x, z = at.z;
  map->GetQueries().RandomItemSide(at, range, x, z);
  endpos = engine::Vector3(x, 0.0f, z);
}

void AIMoveBomberman::Find() {
  MapCreator* map = MapCreator::Current();
  if (target.get() == nullptr || map == nullptr) return;
  const engine::Vector3 at = m_Entity->position();
  const GridCell safe = map->GetBomb().Bomberman_get_safe_near(at);
  findpath.clear();
  ReleaseManager* release = GameLogic::Release();
  if (FindPath* path = release != nullptr ? release->Path() : nullptr) {
    for (const Grid::NodeItem* node : path->FindingPath(at, map->GetWorldPosition(safe))) findpath.push_back(*node);
  }
  // No path to the safe cell (or no path finder): a new ring goal is drawn and the bomb grid's own
  // search is tried. If that is empty too, UpdateMoveData ends the run.
  if (findpath.empty()) {
    InitPos();
    findpath = map->GetBomb().Bomberman_find_path(at, endpos);
  }
  if (findpath.empty()) return;
  // The first cell of a fresh plan is remembered and exempt from the danger test. Without that, a
  // plan starting in a blast line would be thrown away on every update.
  checkposx = findpath.front().x;
  checkposy = findpath.front().y;
  nextpos = map->GetWorldPosition(checkposx, checkposy);
  UpdateDirection();
}

void AIMoveBomberman::UpdateDirection() {
  const engine::Vector3 at = m_Entity->position();
  const float dx = nextpos.x - at.x, dz = nextpos.z - at.z;
  const float length = std::sqrt(dx * dx + dz * dz);
  // Length 1 means the entity's own speed; on top of the waypoint the stick is left neutral.
  m_MoveData.direction = length <= 0.00001f ? engine::Vector3() : engine::Vector3(dx / length, 0.0f, dz / length);
  m_MoveData.angle = Utils::getAngle(dx, dz);
  m_Entity->m_AttackCtrl.RotateHero(m_MoveData.angle);
}

void AIMoveBomberman::UpdateMoveData() {
  MapCreator* map = MapCreator::Current();
  if (!findpath.empty() && (findpath.front().x != checkposx || findpath.front().y != checkposy) && map != nullptr &&
      map->GetBomb().Bomberman_is_danger(findpath.front())) {
    Find();
  }
  if (findpath.empty()) {
    End();
    return;
  }
  UpdateDirection();
  // Height counts in this distance. When the last cell is dropped, the path is empty and the next
  // update ends the run.
  if ((m_Entity->position() - nextpos).magnitude() < kReach) {
    findpath.erase(findpath.begin());
    if (!findpath.empty() && map != nullptr) {
      nextpos = map->GetWorldPosition(findpath.front().x, findpath.front().y);
      UpdateDirection();
    }
  }
}

void AIMoveBomberman::OnUpdate() {
  UpdateMoveData();
  // UpdateMoveData may have ended the run, and no stick command should follow that.
  if (IsEnd()) return;
  AIMoving();
}
