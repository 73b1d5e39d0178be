// The picture of one chapter (its "UIPanel/MainUI/Stage/StageNN" template) with a button over it; used
// by the battle page and the chapter carousel.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/ui/ButtonCtrl.h"

struct ChapterStat;

#define MainUILevelItem_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Click) \
  F(engine::Ref<engine::Transform>, stageparent)

class MainUILevelItem : public engine::Behaviour {
 public:
  // The chapter picture template's path ("UIPanel/MainUI/Stage/Stage03").
  static std::string StagePath(int32_t stageId);
  // A new picture of the chapter under the parent (local position 0, scale 1); none (reported with the
  // owner's tag) when the template is missing.
  static engine::GameObject* CreateStage(int32_t stageId, engine::Transform* parent, const char* tag);

  void Init(int32_t stageId);
  void InitStage();

  PREFAB_FIELDS(MainUILevelItem, MainUILevelItem_FIELDS)
  std::function<void()> OnButtonClick;
  int32_t stageId = 1;
  engine::Ref<engine::GameObject> stageitem;
  const ChapterStat* beanData = nullptr;

 protected:
  void Awake() override;
};
