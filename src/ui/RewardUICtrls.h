// The reward pop-ups, shown for rewards already granted: the reward list (icons popping in one after
// the other; on closing, currencies fly to the bar and the caller's callback runs), the reward reveal
// (one reward at a time in the single-reward chest window, then all together), and the preview bubble
// that shows above a tapped chest what it would give.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SequencePool.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"
#include "src/ui/WindowProxies.h"

class LocalObjctPool;

// The small icon of a reward: equipment by its piece's icon, heroes by theirs, anything else as a
// currency of that id.
engine::SpritePtr RewardIconOf(PropType type, int32_t id);

class RewardSimpleUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t ColumCount = 4;
  static constexpr int32_t MaxLineCount = 4;
  static constexpr float OneWidth = 140.0f;
  static constexpr float OneHeight = 140.0f;
  static constexpr float playTime = 0.03f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();
  void PlayRewards(const std::vector<DropModel::DropData>& list);
  engine::Vector3 GetPosition() const { return transform()->position(); }

  engine::Ref<engine::RectTransform> child;
  engine::Ref<engine::Text> Text_Title;
  engine::Ref<engine::RectTransform> itemparent;
  engine::Ref<TapToCloseCtrl> mTapCloseCtrl;
  engine::Ref<engine::RectTransform> itembg;
  std::optional<RewardSimpleProxy::Transfer> mTransfer;
  SequencePool mSeqPool;
  LocalObjctPool* mPool = nullptr;
};

class RewardShowUICtrl : public MediatorCtrlBase {
 public:
  enum class EState { eDoing = 0, eDone = 1 };

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override {}
  void ExcuteEquips();
  void InitUI();
  void PlayCurrent();
  void OnOneUIClose();
  void PlayGet();
  void show_close(bool value);

  // The all-rewards panel of the chest screens.
  engine::Ref<engine::GameObject> mGetCtrl;
  engine::Ref<ButtonCtrl> mButtonClose;
  engine::Ref<TapToCloseCtrl> mTapCloseCtrl;
  engine::Ref<ButtonCtrl> Button_Shadow;
  engine::Ref<engine::GameObject> copyitems;
  std::optional<RewardShowProxy::Transfer> mTransfer;
  std::vector<DropModel::DropData> mEquipTransfer;
  int32_t currentIndex = 0;
  EState mState = EState::eDoing;
};

class ProgressRewardReviewVO : public engine::Behaviour {
 public:
  void Init(int32_t id, int32_t count, PropType propType);

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtCount;
  int32_t id = 0;
};

class ProgressRewardReviewUICtrl : public engine::Behaviour {
 public:
  void SetData(int32_t boxID, engine::Vector3 position);
  void SetData(const std::vector<DropModel::DropData>& list, engine::Vector3 position);

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> objArrow;
  engine::Ref<ProgressRewardReviewVO> baseReward;
  engine::Ref<engine::RectTransform> panelRewards;
  std::vector<engine::Ref<ProgressRewardReviewVO>> listRewards;
  float defaultSpacing = 20.0f;
  float width = 0.0f;
  float leftEnd = 0.0f;
  float rightEnd = 0.0f;
  engine::RectTransform* rootRect = nullptr;

 protected:
  void Awake() override;

 private:
  bool mEndsSet = false;
};
