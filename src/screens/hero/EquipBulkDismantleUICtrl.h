// The bulk dismantle page of the craft window: the unworn pieces of the three lowest qualities in a
// grid, chosen one by one or a whole quality at once, the gold and material they would give back, and
// one button that dismantles them all with one reward window.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SequencePool.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/InfinityBase.h"
#include "src/ui/ScrollRectBase.h"

#define EquipDismantleOne_FIELDS(F)                \
  F(engine::Ref<ButtonCtrl>, mButton)              \
  F(engine::Ref<engine::Transform>, equiparent)    \
  F(engine::Ref<engine::GameObject>, mChoose)      \
  F(engine::Ref<engine::Transform>, child_ani)

// One grid cell.
class EquipDismantleOne : public engine::Behaviour {
 public:
  // Keeps both pointers and copies nothing, so the piece and the chosen list must stay in place
  // for as long as the cell is bound to them.
  void Init(int32_t index, LocalSave::EquipOne* data, const std::vector<LocalSave::EquipOne>* chosen);
  // Also false before the first Init, while the pointers are null.
  bool isChoose() const;
  // The cell does not notice changes of the chosen list, so whoever edits the list calls this
  // afterwards.
  void UpdateChoose();

  PREFAB_FIELDS(EquipDismantleOne, EquipDismantleOne_FIELDS)
  std::function<void(EquipDismantleOne*)> OnButtonClick;
  const std::vector<LocalSave::EquipOne>* listSelected = nullptr;  // the page's chosen list
  int32_t mIndex = -1;
  LocalSave::EquipOne* mData = nullptr;  // the page's copy; not owned

 protected:
  void Awake() override;

 private:
  // Empty until the first Init, which creates it under equiparent.
  engine::Ref<EquipOneCtrl> mEquip;
};

#define EquipDismantleOption_FIELDS(F)              \
  F(engine::Ref<engine::GameObject>, childObj)      \
  F(engine::Ref<engine::Animation>, ani)            \
  F(engine::Ref<ButtonCtrl>, deselectButton)        \
  F(engine::Ref<engine::Toggle>, EpicChoose)        \
  F(engine::Ref<engine::Text>, txtEpic)             \
  F(engine::Ref<engine::Toggle>, RareChoose)        \
  F(engine::Ref<engine::Text>, txtRare)             \
  F(engine::Ref<engine::Toggle>, CommonChoose)      \
  F(engine::Ref<engine::Text>, txtCommon)

// The by-quality panel: one toggle for each of qualities 3, 2 and 1.
class EquipDismantleOption : public engine::Behaviour {
 public:
  static constexpr const char* kShowClip = "Card_InfoShow";
  // Attaches the toggle listeners once, however often it is called. They look up OnInvokeOption
  // when a toggle changes, so the page can set it after this call.
  void Init();
  // Opens or closes the panel without touching the toggles or the choice.
  void Show(bool value);
  // Null for a quality outside 1 to 3, and for a toggle the template leaves unset.
  engine::Toggle* ToggleOf(int32_t quality) const;

  PREFAB_FIELDS(EquipDismantleOption, EquipDismantleOption_FIELDS)
  std::function<void(int32_t quality, bool on)> OnInvokeOption;

 private:
  bool bInit = false;
};

#define EquipDismantleResult_FIELDS(F)              \
  F(engine::Ref<engine::GameObject>, GoldGO)        \
  F(engine::Ref<engine::GameObject>, EnhanceGO)     \
  F(engine::Ref<engine::Text>, GoldNum)             \
  F(engine::Ref<engine::Text>, EnhanceNum)

// The refund preview: both numbers count from what they last showed to the new sums.
class EquipDismantleResult : public engine::Behaviour {
 public:
  static constexpr float kCountSeconds = 0.5f;
  // Both sums are expected together, as the gold sum alone decides whether the preview is visible.
  void SetRewardValue(int64_t gold, int64_t material);

  PREFAB_FIELDS(EquipDismantleResult, EquipDismantleResult_FIELDS)
  int64_t goldTW = 0;
  // The last material sum asked for, from which the next count starts; goldTW does the same for
  // gold.
  int64_t enhanceTW = 0;

 private:
  // Each running count is kept so that a new sum can stop it; otherwise two counts would write to
  // the same label at once.
  engine::Tween mGoldTween;
  engine::Tween mEnhanceTween;
};

// Adds nothing to InfinityBase but the cell type; the page supplies the behaviour through
// updatecallback.
class EquipDismantleInfinity : public InfinityBase<EquipDismantleOne> {};

#define EquipBulkDismantleUICtrl_FIELDS(F)                     \
  F(engine::Ref<engine::RectTransform>, titletransform)        \
  F(engine::Ref<engine::Text>, Text_Title)                     \
  F(engine::Ref<engine::Text>, Text_Guide)                     \
  F(engine::Ref<EquipDismantleResult>, mResult)                \
  F(engine::Ref<engine::GameObject>, copyitems)                \
  F(engine::Ref<EquipDismantleOne>, copyone)                   \
  F(engine::Ref<ScrollRectBase>, mScrollRect)                  \
  F(engine::Ref<EquipDismantleInfinity>, mInfinity)            \
  F(engine::Ref<ButtonCtrl>, Button_Dismantle)                 \
  F(engine::Ref<engine::Text>, Text_Dismantle)                 \
  F(engine::Ref<engine::GameObject>, mMaskparent)              \
  F(engine::Ref<ButtonCtrl>, BtnOption)                        \
  F(engine::Ref<engine::Text>, textByRarity)                   \
  F(engine::Ref<EquipDismantleOption>, mOptionCtrl)

// Owns the shown pieces and the choice. Cells and panel only report taps through callbacks; the
// page edits mListChosen and then refreshes the marks, the button and the sums, and any new way of
// choosing has to do the same.
class EquipBulkDismantleUICtrl : public engine::Behaviour {
 public:
  // Cells in one row. Together with height, the height of one row, it decides how many cells
  // OnInit asks for, so both must agree with the grid's layout.
  static constexpr int32_t LineCount = 5;
  static constexpr int32_t height = 140;
  static constexpr int32_t BottomHeight = 200;
  static constexpr float kPopSeconds = 0.3f;

  // InitUI calls this itself, so calling it beforehand is allowed but not required.
  void OnInit();
  void OnOpen() { InitUI(); }
  // Fills the page from the save, on opening and again after a dismantle.
  void InitUI();
  void OnClose();
  void OnLanguageChange();

  // Flips the choice of the cell's piece; a cell not bound to a piece is ignored.
  void OnClickOne(EquipDismantleOne* cell);
  // Opens the by-quality panel and brings its toggles in line with pieces tapped away since.
  void OnClickOption();
  void OnInvokeOption(int32_t quality, bool on);
  void OnClickDismantle();
  bool IsChosen(const std::string& uniqueID) const;

  PREFAB_FIELDS(EquipBulkDismantleUICtrl, EquipBulkDismantleUICtrl_FIELDS)
  engine::Vector2 scrollsize;
  // Only InitUI may change this, because the cells point into it and need binding again
  // afterwards.
  std::vector<LocalSave::EquipOne> mList;        // copies of the pieces shown
  std::vector<LocalSave::EquipOne> mListChosen;  // in the order chosen, each piece once
  // The cells bound since the last InitUI, each once; RefreshCells updates their marks after a
  // whole quality changes.
  std::vector<engine::Ref<EquipDismantleOne>> mItemList;
  LocalObjctPool* mPool = nullptr;
  SequencePool mSeqPool;

 private:
  void UpdateChildCallBack(int32_t index, EquipDismantleOne* cell);
  void RefreshCells();
  void UpdateButton();
  void ShowReward();
  bool bInited = false;
  // The row's state at the last UpdateButton, which tells a row just appearing from one already
  // visible.
  bool bButtonShown = false;
};
