// The dismantle window (75): one piece's refund in gold and its upgrade material, and the confirm that
// destroys the piece and grants the refund.
#pragma once
#include <optional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/hero/EquipInfoModuleProxy.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define EquipDismantleUICtrl_FIELDS(F)          \
  /* Set in the template. */                    \
  F(engine::Ref<ButtonCtrl>, Button_Close)      \
  F(engine::Ref<ButtonCtrl>, Button_Mask)       \
  F(engine::Ref<ButtonCtrl>, ButtonDismantle)   \
  F(engine::Ref<engine::Text>, Text_Title)      \
  F(engine::Ref<engine::Text>, Text_Confirm)    \
  F(engine::Ref<engine::Image>, Coin)           \
  F(engine::Ref<engine::Text>, CoinRefund)      \
  F(engine::Ref<engine::Image>, Material)       \
  F(engine::Ref<engine::Text>, MaterialRefund)  \
  F(engine::Ref<engine::GameObject>, equipparent)

class EquipDismantleUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void InitUI();
  void OnClickDismantle();

  const std::optional<EquipDismantleProxy::Transfer>& mTransfer() const { return transfer_; }

  PREFAB_FIELDS(EquipDismantleUICtrl, EquipDismantleUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

 private:
  std::optional<EquipDismantleProxy::Transfer> transfer_;
  LocalSave::EquipOne mEquipData;  // the piece as the window was opened with it
  engine::Ref<EquipOneCtrl> icon_;
};

class EquipDismantleMediator : public MediatorBase {
 public:
  EquipDismantleMediator() : MediatorBase("EquipDismantleMediator", "equipdismantleui/DismantleUIPanel") {}
};
