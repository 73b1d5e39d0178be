// The "equipped" marker an equipment cell puts over a worn piece; it rewrites its word each time it shows.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#define EquipWearCtrl_FIELDS(F) F(engine::Ref<engine::Text>, Text_Wear)

class EquipWearCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/equipwear";

  PREFAB_FIELDS(EquipWearCtrl, EquipWearCtrl_FIELDS)

 protected:
  void OnEnable() override;
};
