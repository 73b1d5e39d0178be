// A carousel of chapter pictures, one page per unlocked chapter, with arrows; settling on a page makes
// that chapter the selected one.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Layout.h"
#include "src/core/LocalObjctPool.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ScrollRectBase.h"


#define MainChapterCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, copychapter) \
  F(engine::Ref<ScrollRectBase>, mScrollRect) \
  F(engine::Ref<ButtonCtrl>, Button_Left) \
  F(engine::Ref<ButtonCtrl>, Button_Right) \
  F(engine::Ref<engine::GridLayoutGroup>, mLayoutGroup)

class MainChapterCtrl : public engine::Behaviour {
 public:
  void Init();
  void update_button();
  void update_current();
  void OnClickItem();

  PREFAB_FIELDS(MainChapterCtrl, MainChapterCtrl_FIELDS)
  std::function<void()> OnStageUpdate;
  engine::Ref<LocalObjctPool> mPool;
  std::vector<engine::Ref<MainUILevelItem>> mList;
  int32_t currentstage = 1;

 protected:
  void Awake() override;
};
