#include "src/core/CoreLinks.h"

namespace {

CoreLinks MakeStandIns() {
  CoreLinks links;
  links.LocalSave_Modify_Key = [](int64_t, bool) {};
  links.LocalSaveExtra_GetTransID = [] { return 0u; };
  links.DailyMissionData_UpdateEntry = [](int32_t, int32_t) {};
  links.ShopLocal_get_buy_golds = [](int32_t) { return int64_t{0}; };
  links.Stage_GetLayerBoxStageLayer = [](int32_t level, int32_t& chapter, int32_t& layer) {
    chapter = 1;
    layer = level;
  };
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
