#include "src/core/CoreLinks.h"

namespace {

CoreLinks MakeStandIns() {
  CoreLinks links;
  links.DailyTypeModel_Energycost = [](int32_t) { return std::optional<int32_t>(); };
  links.ShopModel_get_buy_gold_diamond = [](int32_t) { return 0; };
  links.FxModel_Path = [](int32_t) { return std::optional<std::string>(); };
  links.SkillMagicianModel_Has = [](int32_t) { return false; };
  links.SkillBattleModel_SkillIcon = [](int32_t) { return std::optional<int32_t>(); };
  links.LocalSave_Modify_Key = [](int64_t, bool) {};
  links.LocalSaveExtra_GetTransID = [] { return 0u; };
  links.DailyMissionData_UpdateEntry = [](int32_t, int32_t) {};
  links.ShopLocal_get_buy_golds = [](int32_t) { return int64_t{0}; };
  links.Stage_GetLayerBoxStageLayer = [](int32_t level, int32_t& chapter, int32_t& layer) {
    chapter = 1;
    layer = level;
  };
  links.PreloadModel_GetBeanById = [](int32_t) { return std::optional<CoreLinks::PreloadRow>(); };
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
