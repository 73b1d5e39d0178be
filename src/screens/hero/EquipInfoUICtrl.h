// The equipment information window (27): one piece or one stack with its name in its quality colour,
// its quality, description, icon, level or amount, attributes with the next level's gain and the four
// rarity lines of its family. Opened from the character page it wears or takes off the piece, levels it
// up (the only place a piece gains a level) and leads to the dismantle window; opened from the mystery
// shop it shows the offer and its price and buys it.
#pragma once
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/hero/EquipInfoModuleProxy.h"
#include "src/screens/hero/EquipInfoNeedCtrl.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define EquipInfoUICtrl_FIELDS(F)                                 \
  /* Set in the template. */                                      \
  F(engine::Ref<ButtonCtrl>, Button_Close)                        \
  F(engine::Ref<ButtonCtrl>, Button_Mask)                         \
  F(engine::Ref<ButtonCtrl>, Button_Upgrade)                      \
  F(engine::Ref<engine::Text>, Text_Upgrade)                      \
  F(engine::Ref<GoldTextCtrl>, mGoldTextCtrl)                     \
  F(engine::Ref<ButtonCtrl>, Button_Wear)                         \
  F(engine::Ref<engine::Text>, Text_Wear)                         \
  F(engine::Ref<ButtonCtrl>, Button_LockClass)                    \
  F(engine::Ref<engine::Text>, Text_WrongClass)                   \
  F(engine::Ref<ButtonCtrl>, Button_Buy)                          \
  F(engine::Ref<engine::Text>, Text_Buy)                          \
  F(engine::Ref<GoldTextCtrl>, mBuyGold)                          \
  F(engine::Ref<ButtonCtrl>, Button_Dismantle)                    \
  F(engine::Ref<engine::Text>, textDismantle)                     \
  F(engine::Ref<engine::Text>, mTitleCtrl)                        \
  F(engine::Ref<engine::Text>, Text_Quality)                      \
  F(engine::Ref<engine::Text>, Text_Info)                         \
  F(engine::Ref<engine::Text>, Text_EquipInfo)                    \
  F(engine::Ref<engine::Text>, Text_IsMax)                        \
  F(engine::Ref<engine::Text>, Text_AttributeTitle)               \
  F(engine::Ref<engine::Text>, Text_MaterialTitle)                \
  F(engine::Ref<engine::RectTransform>, bg)                       \
  F(engine::Ref<engine::GameObject>, equipparent)                 \
  F(engine::Ref<engine::GameObject>, equipattparent)              \
  F(std::vector<engine::Ref<engine::GameObject>>, typeparent)     \
  F(engine::Ref<EquipInfoNeedCtrl>, mNeedCtrl)                    \
  F(engine::Ref<ItemInfoAttributes>, aTexts)                      \
  F(engine::Ref<engine::Animation>, mAni)

class EquipInfoUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kOpenSound = 1000013;
  static constexpr float kBuyHeight = 840.0f;
  static constexpr float kNormalHeight = 1010.0f;
  static constexpr float kItemHeight = 480.0f;
  static constexpr const char* kLevelUpClip = "CharEquipInfoMove";

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  void UpdateUI();
  void InitNormalButton();
  void InitAttributes();
  void UpdateButtonUpgrade();
  void OnClickUpgrade();
  // The common line: every attribute of the piece, one a line, each with its next level's gain in
  // green while the piece can level up now.
  std::string GetAttributeBase() const;
  std::string GetAttributeBase(int32_t index) const;

  // The entry shown: the bag's entry in the normal mode (looked up anew, so a dismantled piece reads as
  // gone), the preview entry in the buy mode; none before an opening.
  LocalSave::EquipOne* mEquipData();
  const std::optional<EquipInfoModuleProxy::Transfer>& mTransfer() const { return transfer_; }
  EquipOneCtrl* mEquipCtrl() const { return equipCtrl_.get(); }
  bool Buying() const { return transfer_ && transfer_->type == EquipInfoModuleProxy::InfoType::eBuy; }

  engine::Vector2 wearbuttonstartpos;
  int32_t diamondforcoin = 0;
  bool bGoldBuy = false;

  PREFAB_FIELDS(EquipInfoUICtrl, EquipInfoUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

 protected:
  void OnDestroy() override;

 private:
  void update_equipinfo();
  void PlayLevelUp();
  void OnClickWear();
  void OnClickBuy();
  void OnClickDismantle();
  void Close();
  engine::RectTransform* WearParent() const;
  void ShowParentOf(const engine::Ref<ButtonCtrl>& button, bool value) const;

  std::optional<EquipInfoModuleProxy::Transfer> transfer_;
  LocalSave::EquipOne preview_;  // the buy mode's entry, never in the bag
  engine::Ref<EquipOneCtrl> equipCtrl_;
  engine::Sequence levelUpSeq_;
};

class EquipInfoModuleMediator : public MediatorBase {
 public:
  EquipInfoModuleMediator() : MediatorBase("EquipInfoModuleMediator", "EquipInfoUIPanel") {}
};
