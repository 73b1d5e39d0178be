// The reward pop-ups, shown for rewards already granted: the reward list (icons popping in one after
// the other; on closing, currencies fly to the bar and the caller's callback runs), the reward reveal
// (one reward at a time in the single-reward chest window, then all together), and the preview bubble
// that shows above a tapped chest what it would give.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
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

// Appends to seq, for each reward in order, the placing of its icon (taken from pool, put under parent
// in rows of `columns` centred on x = 0, the first row at y = top, growing from 0.3 of its size) and a
// wait of interval seconds.
void AppendRewardIcons(engine::Sequence& seq, LocalObjctPool* pool, engine::RectTransform* parent,
                       const std::vector<DropModel::DropData>& list, int32_t columns, float top, float cell,
                       float interval);

#define RewardSimpleUICtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, child) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::RectTransform>, itemparent) \
  F(engine::Ref<TapToCloseCtrl>, mTapCloseCtrl) \
  F(engine::Ref<engine::RectTransform>, itembg)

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

  PREFAB_FIELDS(RewardSimpleUICtrl, RewardSimpleUICtrl_FIELDS)
  std::optional<RewardSimpleProxy::Transfer> mTransfer;
  SequencePool mSeqPool;
  LocalObjctPool* mPool = nullptr;
};

#define RewardShowUICtrl_FIELDS(F) \
  /* The all-rewards panel of the chest screens. */ \
  F(engine::Ref<engine::GameObject>, mGetCtrl) \
  F(engine::Ref<ButtonCtrl>, mButtonClose) \
  F(engine::Ref<TapToCloseCtrl>, mTapCloseCtrl) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<engine::GameObject>, copyitems)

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

  PREFAB_FIELDS(RewardShowUICtrl, RewardShowUICtrl_FIELDS)
  std::optional<RewardShowProxy::Transfer> mTransfer;
  std::vector<DropModel::DropData> mEquipTransfer;
  int32_t currentIndex = 0;
  EState mState = EState::eDoing;
};

#define ProgressRewardReviewVO_FIELDS(F) \
  F(engine::Ref<engine::Image>, imgIcon) \
  F(engine::Ref<engine::Text>, txtCount)

class ProgressRewardReviewVO : public engine::Behaviour {
 public:
  void Init(int32_t id, int32_t count, PropType propType);

  PREFAB_FIELDS(ProgressRewardReviewVO, ProgressRewardReviewVO_FIELDS)
  int32_t id = 0;
};

#define ProgressRewardReviewUICtrl_FIELDS(F) \
  F(engine::Ref<engine::CanvasGroup>, canvasGroup) \
  F(engine::Ref<engine::GameObject>, objArrow) \
  F(engine::Ref<ProgressRewardReviewVO>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(float, defaultSpacing, 20.0f)

class ProgressRewardReviewUICtrl : public engine::Behaviour {
 public:
  void SetData(int32_t boxID, engine::Vector3 position);
  void SetData(const std::vector<DropModel::DropData>& list, engine::Vector3 position);

  PREFAB_FIELDS(ProgressRewardReviewUICtrl, ProgressRewardReviewUICtrl_FIELDS)
  std::vector<engine::Ref<ProgressRewardReviewVO>> listRewards;
  float width = 0.0f;
  float leftEnd = 0.0f;
  float rightEnd = 0.0f;
  engine::RectTransform* rootRect = nullptr;

 protected:
  void Awake() override;

 private:
  bool mEndsSet = false;
};
