#include "src/core/CoreLinks.h"

namespace {

CoreLinks MakeStandIns() {
  CoreLinks links;
  links.DailyMissionData_UpdateEntry = [](int32_t, int32_t) {};
  links.Camera_WorldToViewportPoint = [](engine::Vector3) { return engine::Vector3(); };
  links.Physics_GetColliders = [](engine::GameObject*) { return CoreLinks::Colliders(); };
  return links;
}

}  // namespace

CoreLinks& CoreLinks::Get() {
  static CoreLinks links = MakeStandIns();
  return links;
}

void CoreLinks::Reset() { Get() = MakeStandIns(); }
