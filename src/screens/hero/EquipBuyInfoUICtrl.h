// The simpler in-battle information window of a mystery-shop offer (64): the piece's name, description,
// attribute lines and price, the shop cell itself and a buy button. The shop opens window 27 in its
// buy mode instead; this one stays reachable by its id.
#pragma once
#include <optional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/hero/EquipInfoModuleProxy.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define EquipBuyInfoUICtrl_FIELDS(F)                \
  /* Set in the template. */                        \
  F(engine::Ref<ButtonCtrl>, Button_Close)          \
  F(engine::Ref<ButtonCtrl>, Button_Buy)            \
  F(engine::Ref<engine::GameObject>, equipparent)   \
  F(engine::Ref<engine::Text>, Text_Info)           \
  F(engine::Ref<GoldTextCtrl>, mGoldTextCtrl)       \
  F(engine::Ref<ButtonCtrl>, Button_Mask)           \
  F(engine::Ref<engine::Text>, Text_SkillName)      \
  F(engine::Ref<engine::Text>, Text_Buy)            \
  F(engine::Ref<engine::GameObject>, attributeParent) \
  F(engine::Ref<engine::Text>, Text_Attribute)

class EquipBuyInfoUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  const std::vector<engine::Ref<engine::Text>>& mTexts() const { return texts_; }
  const LocalSave::EquipOne& mEquipData() const { return equip_; }

  PREFAB_FIELDS(EquipBuyInfoUICtrl, EquipBuyInfoUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

 private:
  void UpdateUI();
  void UpdatePrice();
  void UpdateAttributes();

  std::optional<EquipBuyInfoProxy::Transfer> transfer_;
  LocalSave::EquipOne equip_;  // the preview entry, never in the bag
  engine::Ref<BlackItemOnectrl> itemone_;
  engine::Ref<LocalObjctPool> mPool;
  std::vector<engine::Ref<engine::Text>> texts_;
};

class EquipBuyInfoMediator : public MediatorBase {
 public:
  static constexpr const char* NAME = "EquipBuyInfoMediator";
  EquipBuyInfoMediator() : MediatorBase(NAME, "EquipBuyInfoUIPanel") {}
};
