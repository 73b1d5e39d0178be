/*
 * Draws random cells in a room quarter and retires markers.
 */
#include "src/battle/ai/AIRoomSpots.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"

namespace ai {

engine::Vector3 SpotInQuarter(int32_t quarter, const engine::Vector3& from, float nearest, int32_t redraws) {
  MapCreator* map = MapCreator::Current();
  if (map == nullptr) return from;
  engine::Vector3 p = map->GetQueries().RandomPosition(quarter);
  for (int32_t i = 0; i < redraws; ++i) {
    engine::Vector3 d = p - from;
    d.y = 0.0f;
    // Height is left out of the distance. With redraws = 3 there are at most four draws, and the
    // last is returned even if it is still too near.
    if (d.magnitude() >= nearest) break;
    p = map->GetQueries().RandomPosition(quarter);
  }
  return p;
}

void ReturnMarker(engine::GameObject* marker) {
  if (marker == nullptr) return;
  // Stopped first, or a running tween would go on moving the pooled marker.
  engine::Tweens::Kill(marker->transform());
  if (ReleaseManager* release = GameLogic::Release()) {
    release->Effect()->Cache(marker);
  } else {
    engine::Object::Destroy(marker);
  }
}

}  // namespace ai
