// The fuse result window (38): the copies shake and merge into the fused piece, the piece before and
// after is compared row by row, and the refunds the fusion already granted are shown in the reward
// window at the end. The fusion itself is done before this window opens; closing it stops the show.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SequencePool.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipCombineProxy.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"

#define EquipCombineAttCtrl_FIELDS(F)              \
  F(engine::Ref<engine::Text>, Text_Name)          \
  F(engine::Ref<engine::Text>, Text_Before)        \
  F(engine::Ref<engine::Text>, Text_After)         \
  F(engine::Ref<engine::Text>, Text_Down)          \
  F(engine::Ref<engine::GameObject>, baseatt)      \
  F(engine::Ref<engine::GameObject>, skills)

// One comparison row: a value (level cap or attribute) before and after, or a new ability.
class EquipCombineAttCtrl : public engine::Behaviour {
 public:
  static constexpr float kValueHeight = 100.0f;
  static constexpr float kSkillHeight = 80.0f;

  void UpdateMaxLevel(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after);
  // A value row for an index below the old row's attribute count, else the new-ability row (nothing
  // when the new row adds no ability).
  void UpdateUI(const LocalSave::EquipOne& before, const LocalSave::EquipOne& after, int32_t index);
  float GetHeight() const { return type == 0 ? kValueHeight : kSkillHeight; }

  PREFAB_FIELDS(EquipCombineAttCtrl, EquipCombineAttCtrl_FIELDS)
  int32_t type = 0;
};

#define EquipCombineUpUICtrl_FIELDS(F)                     \
  F(engine::Ref<engine::Text>, Text_Name)                  \
  F(engine::Ref<engine::Text>, Text_Quality)               \
  F(engine::Ref<engine::Text>, Text_Success)               \
  F(engine::Ref<engine::RectTransform>, iconparent)        \
  F(engine::Ref<engine::GameObject>, successparent)        \
  F(engine::Ref<engine::GameObject>, attributeparent)      \
  F(engine::Ref<engine::Transform>, beforeparent)          \
  F(engine::Ref<engine::Transform>, afterparent)           \
  F(engine::Ref<engine::Transform>, effect_thunder)        \
  F(engine::Ref<engine::Transform>, effect_rotate)         \
  F(engine::Ref<engine::Transform>, effect_bomb)           \
  F(engine::Ref<engine::Transform>, attparent)             \
  F(engine::Ref<engine::GameObject>, copyitems)            \
  F(engine::Ref<EquipCombineAttCtrl>, copyatt)             \
  F(engine::Ref<TapToCloseCtrl>, mCloseCtrl)

class EquipCombineUpUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kMoveCurve = 200001;
  static constexpr float kShakeStep = 0.1f;
  static constexpr int32_t kShakeLoops = 10;
  static constexpr float kShakeDegrees = 5.0f;
  static constexpr float kMergeAt = 1.0f;
  static constexpr float kMergeSeconds = 0.7f;
  static constexpr float kRiseAt = 2.4f;
  static constexpr float kRiseSeconds = 0.6f;
  static constexpr float kSuccessAt = 3.0f;
  static constexpr float kRowsAt = 3.3f;
  static constexpr float kRowStep = 0.3f;
  static constexpr float kIconX = 200.0f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();
  // When the rows have all shown and the refunds appear: 3.3 s plus 0.3 s a row.
  float EndTime() const { return kRowsAt + kRowStep * static_cast<float>(mAttList.size()); }

  PREFAB_FIELDS(EquipCombineUpUICtrl, EquipCombineUpUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  EquipCombineUpProxy::Transfer mTransfer;
  std::vector<engine::Ref<EquipCombineAttCtrl>> mAttList;
  std::vector<engine::Ref<EquipOneCtrl>> mIcons;  // the merging icons of this showing
  engine::Ref<EquipOneCtrl> mEquipBefore;
  engine::Ref<EquipOneCtrl> mEquipAfter;
  engine::Ref<EquipOneCtrl> mEquipFused;  // the icon the copies merge into
  LocalSave::EquipOne mOld;                // the piece as it was
  bool bEnded = false;

 private:
  EquipOneCtrl* TakeIcon(float x);
  void Animate();
  void End();
  LocalObjctPool* mPool = nullptr;
  engine::Ref<engine::GameObject> mIconTemplate;
  SequencePool mSeqPool;
  const engine::AnimationCurve* curve_move = nullptr;
  const engine::AnimationCurve* curve_sin = nullptr;
};
