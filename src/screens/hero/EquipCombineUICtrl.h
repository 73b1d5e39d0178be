// The fuse page of the craft window: every owned piece that has a next quality in a grid, a main piece
// chosen by tap and its copies flown into the slot row, the result previewed, and the fuse button that
// sends the combine request and, in its answer, fuses the pieces and opens the fuse result window. The
// page shows copies of the bag's pieces; the answer fuses only when the chosen pieces are still in the
// bag as they were chosen, and a second tap while a request is out sends nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SequencePool.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/InfinityBase.h"
#include "src/ui/ScrollRectBase.h"

class EquipCombineChooseOne;

#define EquipCombineOne_FIELDS(F)                  \
  F(engine::Ref<ButtonCtrl>, mButton)              \
  F(engine::Ref<engine::Transform>, equiparent)    \
  F(engine::Ref<engine::GameObject>, mLock)        \
  F(engine::Ref<engine::GameObject>, mChoose_First) \
  F(engine::Ref<engine::GameObject>, mChoose_Second) \
  F(engine::Ref<engine::Transform>, child_ani)

// One grid cell.
class EquipCombineOne : public engine::Behaviour {
 public:
  void Init(int32_t index, LocalSave::EquipOne* data);
  // Plays or stops the looping candidate animation (stopped: the animated child back at rest).
  void PlayAni(bool play);
  void ShowLock(bool value);
  // Links the cell to a slot (its marker shows: the main one for slot 0) or clears the link.
  void SetChoose(EquipCombineChooseOne* choose);
  EquipOneCtrl* Equip();

  PREFAB_FIELDS(EquipCombineOne, EquipCombineOne_FIELDS)
  std::function<void(EquipCombineOne*)> OnButtonClick;
  int32_t mIndex = -1;
  LocalSave::EquipOne* mData = nullptr;  // the page's copy; not owned
  EquipCombineChooseOne* mChoose = nullptr;  // the slot widget linked; pooled on the same page

 protected:
  void Awake() override;

 private:
  engine::Ref<EquipOneCtrl> mEquip;
  engine::Tween mAni;
};

#define EquipCombineChooseOne_FIELDS(F)        \
  F(engine::Ref<ButtonCtrl>, mButton)          \
  F(engine::Ref<engine::Transform>, child)     \
  F(engine::Ref<engine::GameObject>, mMask)

// One slot widget of the slot row.
class EquipCombineChooseOne : public engine::Behaviour {
 public:
  void Init(int32_t index, LocalSave::EquipOne* data, bool mask);
  void ShowMask(bool value);
  EquipOneCtrl* Equip();

  PREFAB_FIELDS(EquipCombineChooseOne, EquipCombineChooseOne_FIELDS)
  std::function<void(EquipCombineChooseOne*)> OnButtonClick;
  int32_t mIndex = 0;
  LocalSave::EquipOne* mEquipData = nullptr;  // not owned
  engine::Ref<EquipCombineOne> mEquipChoose;
  bool bMask = false;

 protected:
  void Awake() override;

 private:
  engine::Ref<EquipOneCtrl> mEquip;
};

#define EquipCombineParent_FIELDS(F)                                   \
  F(std::vector<engine::Ref<engine::RectTransform>>, mCombineBG)       \
  F(engine::Ref<engine::GameObject>, copychoose)

// The slot row: one background per possible copy, slot widgets taken from a pool.
class EquipCombineParent : public engine::Behaviour {
 public:
  // Empties the row (value false) or prepares it for count slots of equipid with the main index.
  void Show(bool value, int32_t count = 0, int32_t equipid = 0, int32_t mainIndex = -1);
  // Builds the slot widgets once the main piece landed: slot 0 shows it, the others its masked silhouette.
  void BuildSlots(EquipCombineOne* mainCell);
  // The first slot without a piece, or -1.
  int32_t FirstEmpty() const;
  // The slot holding a list index, or -1.
  int32_t SlotOf(int32_t listIndex) const;
  bool Full() const { return FirstEmpty() < 0 && mCount > 0; }
  EquipCombineChooseOne* Choose(int32_t slot) const;

  PREFAB_FIELDS(EquipCombineParent, EquipCombineParent_FIELDS)
  std::function<void(EquipCombineChooseOne*)> OnCombineDown;
  int32_t mCount = 0;
  int32_t equipid = 0;
  int32_t mIdleCount = 3;  // backgrounds shown with nothing chosen: the largest copy count of the table
  std::vector<engine::Ref<EquipCombineChooseOne>> mChooses;
  std::vector<int32_t> mChooseIndexs;
  LocalObjctPool* mPool = nullptr;
};

#define EquipCombineResultOne_FIELDS(F)        \
  F(engine::Ref<ButtonCtrl>, mButton)          \
  F(engine::Ref<engine::Transform>, child)     \
  F(engine::Ref<engine::GameObject>, mMask)

// The preview of the fused piece; a tap on it does nothing.
class EquipCombineResultOne : public engine::Behaviour {
 public:
  void InitResultEquip(const LocalSave::EquipOne& piece);
  void Hide(bool value);
  void ShowMask(bool value);

  PREFAB_FIELDS(EquipCombineResultOne, EquipCombineResultOne_FIELDS)
  LocalSave::EquipOne mEquipData;

 private:
  engine::Ref<EquipOneCtrl> mEquip;
};

class EquipCombineInfinity : public InfinityBase<EquipCombineOne> {};

#define EquipCombineUICtrl_FIELDS(F)                                \
  F(engine::Ref<engine::RectTransform>, titletransform)             \
  F(engine::Ref<engine::Text>, Text_Title)                          \
  F(engine::Ref<engine::Text>, Text_Guide)                          \
  F(engine::Ref<engine::GameObject>, copyitems)                     \
  F(engine::Ref<EquipCombineOne>, copyone)                          \
  F(engine::Ref<ScrollRectBase>, mScrollRect)                       \
  F(engine::Ref<EquipCombineInfinity>, mInfinity)                   \
  F(engine::Ref<EquipCombineParent>, mCombineParent)                \
  F(engine::Ref<ButtonCtrl>, Button_Combine)                        \
  F(engine::Ref<engine::Text>, Text_Combine)                        \
  F(engine::Ref<engine::GameObject>, mMaskparent)                   \
  F(engine::Ref<EquipCombineResultOne>, mEquipResult)               \
  F(engine::Ref<ButtonCtrl>, ButtonQuickCombine)                    \
  F(engine::Ref<engine::Text>, Text_QuickCombine)

class EquipCombineUICtrl : public engine::Behaviour {
 public:
  static constexpr int32_t LineCount = 5;
  static constexpr int32_t height = 140;
  static constexpr int32_t BottomHeight = 200;
  static constexpr float kFlySeconds = 0.3f;
  static constexpr float kPopSeconds = 0.3f;
  static constexpr int32_t kCombineTip = 3006;  // Tips_CombineError

  void OnInit();
  void OnOpen();
  void OnClose();
  void OnLanguageChange();
  void InitUI();

  void OnClickOne(EquipCombineOne* cell);
  void OnCombineDown(EquipCombineChooseOne* slot);
  void OnClickCombine();
  void OnClickQuickCombine();
  // The answer to the fuse request: the chosen pieces fused when they are still as chosen.
  void OnCombineAnswer(const std::string& mainUniqueID, int32_t mainEquipID, const std::vector<std::string>& mats);

  PREFAB_FIELDS(EquipCombineUICtrl, EquipCombineUICtrl_FIELDS)
  engine::Vector2 scrollsize;
  std::vector<LocalSave::EquipOne> mList;  // copies of the pieces shown; grid index = list index
  std::vector<engine::Ref<EquipCombineOne>> mItemList;
  engine::Ref<EquipCombineOne> mChoose;
  bool bLock = false;
  bool bSent = false;  // a fuse request is out: the button takes no tap
  engine::Ref<EquipCombineOne> mPlayOne;
  LocalObjctPool* mPool = nullptr;
  SequencePool mSeqPool;
  std::function<void()> onClose;

 private:
  void UpdateChildCallBack(int32_t index, EquipCombineOne* cell);
  void ApplyLock(EquipCombineOne* cell, bool value);
  void ApplyLockAll(bool value);
  void Guide(int32_t step);
  void ShowButtonRow(bool value);
  void DropSelection();
  void play_combine(int32_t slot, EquipCombineOne* cell, std::function<void()> onArrive);
  void FillSlot(EquipCombineOne* cell);
  bool bInited = false;
  bool bButtonShown = false;
};
