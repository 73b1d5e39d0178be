// The season's lucky wheel (124): one spin or five for tickets, or the day's free spin for a video; the
// drawn parts are granted at once and the wheel turns to each in turn, the result window at the end.
// Every spin counts toward chests that open at fixed spin counts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/SeasonModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SelectionUICtrls.h"

class RecurringEventData;

#define WheelPartVO_FIELDS(F) F(engine::Ref<PropOneItemSelection>, Item)

class WheelPartVO : public engine::Behaviour {
 public:
  void SetData(const std::string& productID);
  // An item-selection part whose item is not chosen yet.
  bool NeedsSelection() const;

  PREFAB_FIELDS(WheelPartVO, WheelPartVO_FIELDS)
  DropModel::DropData data;
};

#define LuckyWheelChestVO_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonChest) \
  F(engine::Ref<engine::Image>, chestSprite) \
  F(engine::Ref<engine::Animation>, shakeAnim)

class LuckyWheelChestVO : public engine::Behaviour {
 public:
  void Init(ProgressRewardReviewUICtrl* review);
  void SetData(const WheelChestData& chest, int32_t totalSpin);
  void OnClick();
  void Reset();

  PREFAB_FIELDS(LuckyWheelChestVO, LuckyWheelChestVO_FIELDS)
  WheelChestData mData;
  bool bReady = false;
  bool bSet = false;

 private:
  engine::Ref<ProgressRewardReviewUICtrl> mReview;
};

#define LuckyWheelUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Ticket) \
  F(engine::Ref<ButtonCtrl>, Button_Spin) \
  F(engine::Ref<ButtonCtrl>, Button_Spin5) \
  F(engine::Ref<engine::GameObject>, objSpinFree) \
  F(engine::Ref<engine::GameObject>, objSpinNormal) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Ticket) \
  F(engine::Ref<engine::Text>, Text_TotalSpin) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::Text>, Text_Free) \
  F(engine::Ref<engine::Text>, Text_FreeTime) \
  F(engine::Ref<engine::RectTransform>, wheel) \
  F(engine::Ref<engine::RectTransform>, partsParent) \
  F(engine::Ref<WheelPartVO>, partTemplate) \
  F(engine::Ref<engine::GameObject>, spinCover) \
  F(engine::Ref<engine::Image>, highlight) \
  F(engine::Ref<engine::Slider>, ProgressSlider) \
  F(std::vector<engine::Ref<LuckyWheelChestVO>>, listChest) \
  F(engine::Ref<ProgressRewardReviewUICtrl>, mReview) \
  F(int32_t, speedMultiplier, 3) \
  F(float, time, 5.0f) \
  F(std::string, curve) \
  F(float, rewardWaitTime, 0.8f) \
  F(float, lightTweenTime, 0.25f) \
  F(engine::Color, lightFromColor, 1.0f, 1.0f, 1.0f, 0.3f) \
  F(engine::Color, lightToColor, 1.0f, 0.9f, 0.3f, 1.0f)

class LuckyWheelUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* FreePlacement = "WheelFree";
  static constexpr int32_t kTickSound = 1000005;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void Update() override;
  void LateUpdate() override;

  void Refresh();
  void OnClickSpin();
  void OnClickSpin5();
  void OnAdReward(const std::string& placement);
  void Spin(int32_t count, bool isFree);
  bool AllSelected() const;

  // Where part i of n stands (whole degrees, truncated) and where the wheel stops for it.
  static int32_t PartAngle(int32_t i, int32_t n);
  static float TargetAngle(int32_t index, int32_t n, int32_t speedMultiplier);

  PREFAB_FIELDS(LuckyWheelUICtrl, LuckyWheelUICtrl_FIELDS)
  std::vector<engine::Ref<WheelPartVO>> mParts;
  std::vector<WheelPartData> mPartList;
  std::vector<WheelChestData> mChestList;
  bool bSpinning = false;
  // What the last spin drew (part indexes) and granted.
  std::vector<int32_t> lastDraws;
  std::vector<DropModel::DropData> lastResult;

 private:
  // The turn toward one target: its start, the turn, the time run and the last sound tick.
  struct Turn {
    float start = 0.0f;
    float turn = 0.0f;
    float timer = 0.0f;
    float lastTick = 0.0f;
    float wait = -1.0f;  // seconds left on the result; below 0 while turning
  };
  void StartTurn();
  void EndSpin();
  float WheelAngle() const;
  void SetWheelAngle(float angle);
  void OnDestroy() override;

  engine::AnimationCurve mCurve;
  std::vector<float> mTargets;
  size_t mTurnIndex = 0;
  Turn mTurn;
  engine::Tween mLightTween;
  uint64_t mRewardToken = 0;
  int32_t mSeasonParts = 0;
};
