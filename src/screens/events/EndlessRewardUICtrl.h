// The endless mode's reward steps (101): one row per step with its stage and rewards, claimable once the
// season's best stage has reached it; rows not yet claimed come first at each opening.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/screens/events/EventRewardRow.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"
#include "src/ui/RewardUICtrls.h"

struct EndlessReward;

class EndLessRewardProxy : public Proxy {
 public:
  struct Transfer {
    std::function<void()> callback;  // run when the window's buttons close it
  };
  static constexpr const char* NAME = "EndLessRewardProxy";
  explicit EndLessRewardProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

#define EndlessRewardVO_FIELDS(F) \
  F(engine::Ref<engine::Text>, txtStage) \
  F(engine::Ref<ProgressRewardReviewVO>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(float, defaultSpacing, 10.0f) \
  F(engine::Ref<engine::GameObject>, objClaimed) \
  F(engine::Ref<engine::GameObject>, objCanClaim) \
  F(engine::Ref<ButtonCtrl>, btnClaim)

class EndlessRewardVO : public engine::Behaviour {
 public:
  void Init();
  void SetData(const EndlessReward& row, std::function<void()> callBack);
  void OnClaim();

  PREFAB_FIELDS(EndlessRewardVO, EndlessRewardVO_FIELDS)
  const EndlessReward* data = nullptr;
  bool isCanClamp = false;
  bool initialised = false;
  std::function<void()> callBack;

 private:
  EventRewardRow<ProgressRewardReviewVO> row_;
};

#define EndlessRewardUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, txtTitle) \
  F(engine::Ref<engine::Text>, txtDesc) \
  F(engine::Ref<ButtonCtrl>, btnClose) \
  F(engine::Ref<ButtonCtrl>, btnBG) \
  F(engine::Ref<engine::RecyclingGridView>, mLoopList)

class EndlessRewardUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnRefresh();

  // Rows not claimed first, then the claimed ones, each in table order.
  static void SortByClaimed(std::vector<const EndlessReward*>& rows, const std::vector<int32_t>& claimed);

  PREFAB_FIELDS(EndlessRewardUICtrl, EndlessRewardUICtrl_FIELDS)
  std::vector<const EndlessReward*> listData;
  std::function<void()> closeCallBack;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
};
