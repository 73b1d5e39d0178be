// The card level-up window (41): the drawn card rises with its name, then one row per attribute (the
// unlocked value of a new card, or the value before and after), then the tap-to-close hint. The first
// idle-reward card unlocks the idle rewards as the window opens.
#pragma once
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Card.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"
#include "src/ui/TapToCloseCtrl.h"

class CardOneCtrl;

class CardLevelUpProxy : public Proxy {
 public:
  static constexpr const char* NAME = "CardLevelUpProxy";
  // Data: the drawn card (LocalSave::CardOne*); Event_Para0: run when the window closes.
  CardLevelUpProxy(LocalSave::CardOne* card, std::function<void()> onClose) : Proxy(NAME, card) {
    Event_Para0 = std::move(onClose);
  }
};

#define CardLevelUpAttCtrl_FIELDS(F)            \
  /* Set in the row template. */                \
  F(engine::Ref<engine::Text>, Text_Name)       \
  F(engine::Ref<engine::Text>, Text_Before)     \
  F(engine::Ref<engine::Text>, Text_After)      \
  F(engine::Ref<engine::Image>, Image_Arrow)

// A change row: the attribute's name, its value before and after.
class CardLevelUpAttCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIPanel/CardLevelUpUI/AttributeOne";
  void Init(LocalSave::CardOne* card, int32_t index);
  engine::Tween GetTweener();

  PREFAB_FIELDS(CardLevelUpAttCtrl, CardLevelUpAttCtrl_FIELDS)
};

#define CardLevelUpAtt2Ctrl_FIELDS(F) \
  /* Set in the row template. */      \
  F(engine::Ref<engine::Text>, Text_Value)

// An unlock row: "name + value" of a new card.
class CardLevelUpAtt2Ctrl : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIPanel/CardLevelUpUI/AttributeUnLock";
  void Init(LocalSave::CardOne* card, int32_t index);
  engine::Tween GetTweener();

  PREFAB_FIELDS(CardLevelUpAtt2Ctrl, CardLevelUpAtt2Ctrl_FIELDS)
};

#define CardLevelUpUICtrl_FIELDS(F)                    \
  /* Set in the template. */                           \
  F(engine::Ref<engine::Text>, Text_CardName)          \
  F(engine::Ref<TapToCloseCtrl>, mCloseCtrl)           \
  F(engine::Ref<engine::Transform>, CardParent)        \
  F(engine::Ref<engine::Transform>, AttributeParent)

class CardLevelUpUICtrl : public MediatorCtrlBase {
 public:
  void OnOpen() override;
  void OnClose() override;

  PREFAB_FIELDS(CardLevelUpUICtrl, CardLevelUpUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  CardOneCtrl* _cardctrl = nullptr;
  std::vector<CardLevelUpAttCtrl*> mAttList;
  std::vector<CardLevelUpAtt2Ctrl*> mAtt2List;
  LocalSave::CardOne* mData = nullptr;
  std::function<void()> onEventClose;

 protected:
  void OnDestroy() override { mSeq.Kill(); }

 private:
  void OnClickClose();
  engine::Sequence mSeq;
};
