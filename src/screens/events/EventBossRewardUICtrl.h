// The boss event's reward list (window 113): one row per health stage with its rewards; it only shows.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/screens/events/EventRewardRow.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RewardUICtrls.h"

// Only pointers and references to the row type appear here, so a forward declaration is enough.
// Code that reads its members needs the full definition.
struct EventBossReward;

#define EventBossRewardOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, txtStage) \
  F(engine::Ref<ProgressRewardReviewVO>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(float, defaultSpacing, 10.0f)

class EventBossRewardOne : public engine::Behaviour {
 public:
  void Init();
  void SetData(const EventBossReward& row);
  // Turns true at the first Prepare of row_, even if the view has no template cell, and is not
  // reset by the row.
  bool initialised() const { return row_.prepared; }

  PREFAB_FIELDS(EventBossRewardOne, EventBossRewardOne_FIELDS)
  const EventBossReward* data = nullptr;

 private:
  // With the default spacing of 10 and cells 100 wide, two rewards make the panel 10 + 110 x 2 =
  // 230 wide and put the cells at x -55 and 55.
  EventRewardRow<ProgressRewardReviewVO> row_;
};

#define EventBossRewardUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, btnClose) \
  F(engine::Ref<ButtonCtrl>, btnBG) \
  F(engine::Ref<engine::Text>, txtTitle) \
  F(engine::Ref<engine::RecyclingGridView>, mLoopList)

class EventBossRewardUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override {}
  void OnLanguageChange() override;
  void OnRefresh();

  PREFAB_FIELDS(EventBossRewardUICtrl, EventBossRewardUICtrl_FIELDS)
  std::vector<const EventBossReward*> listData;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
};
