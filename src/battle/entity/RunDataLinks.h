// Three calls of the entity code whose answers are not built yet: the bullet manager's slope bullet and
// the map's two position queries. Each member holds its neutral answer (noted beside it), which is what
// the game runs on today; tests set them to watch the calls. Main thread only.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"

class EntityBase;

struct RunDataLinks {
  // BulletManager.CreateSlopeBullet: a bullet of the id falling from start to end, with its payload's
  // attack. Neutral: nothing is fired.
  std::function<void(EntityBase* owner, int32_t bulletid, engine::Vector3 start, engine::Vector3 end, int64_t attack)>
      CreateSlopeBullet = [](EntityBase*, int32_t, engine::Vector3, engine::Vector3, int64_t) {};
  // MapCreator.RandomPositionRange: a free position within range cells of the entity. Neutral (empty): its own.
  std::function<engine::Vector3(EntityBase* entity, int32_t range)> RandomPositionRange;
  // The world centre of the inside room cell nearest to a position (one cell off the border). Neutral:
  // the position itself.
  std::function<engine::Vector3(engine::Vector3 position)> GetInsideCellPosition = [](engine::Vector3 p) { return p; };

  static RunDataLinks& Get();
  static void Reset() { Get() = {}; }
};
