// One card of the chapter list: the chapter's picture, number, story line and stage count, or the
// coming-soon face for the card after the last chapter.
#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"


class StageListOneCtrl : public engine::Behaviour {
 public:
  void Init(int32_t stage, bool unlock);
  void InitStage();

  engine::Ref<engine::GameObject> commonparent;
  engine::Ref<engine::GameObject> commingparent;
  engine::Ref<engine::Text> Text_CommingSoon;
  engine::Ref<engine::Text> Text_Content;
  engine::Ref<engine::Text> Text_Stage;
  engine::Ref<engine::Text> Text_Info;
  engine::Ref<engine::Text> Text_Level;
  engine::Ref<engine::Transform> stageparent;
  engine::Ref<engine::GameObject> stageitem;
  engine::Ref<engine::GameObject> mSkillsCtrl;  // the skill strip, always hidden
  int32_t stageId = 0;
  bool bCommingSoon = false;
};
