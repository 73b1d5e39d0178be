// One card of the chapter list: the chapter's picture, number, story line and stage count, or the
// coming-soon face for the card after the last chapter.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"


#define StageListOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, commonparent) \
  F(engine::Ref<engine::GameObject>, commingparent) \
  F(engine::Ref<engine::Text>, Text_CommingSoon) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Stage) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<engine::Transform>, stageparent) \
  F(engine::Ref<engine::GameObject>, mSkillsCtrl) /* the skill strip, always hidden */

class StageListOneCtrl : public engine::Behaviour {
 public:
  void Init(int32_t stage, bool unlock);
  void InitStage();

  PREFAB_FIELDS(StageListOneCtrl, StageListOneCtrl_FIELDS)
  engine::Ref<engine::GameObject> stageitem;
  int32_t stageId = 0;
  bool bCommingSoon = false;
};
