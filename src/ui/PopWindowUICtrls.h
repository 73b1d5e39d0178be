// The view controllers of the two message windows, on their views' "offset" child: they show the
// arguments of the window's proxy and close the window from their buttons, running the caller's callback.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/PopWindowOneProxy.h"
#include "src/ui/PopWindowProxy.h"


#define PopWindowOneUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Sure) \
  F(engine::Ref<ButtonCtrl>, Button_Sure) \
  F(engine::Ref<ButtonCtrl>, Button_Close)

class PopWindowOneUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override {}

  PREFAB_FIELDS(PopWindowOneUICtrl, PopWindowOneUICtrl_FIELDS)
  PopWindowOneProxy::Transfer mTransfer;
};

#define PopWindowUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Sure) \
  F(engine::Ref<engine::Text>, Text_Refuse) \
  F(engine::Ref<ButtonCtrl>, Button_Sure) \
  F(engine::Ref<ButtonCtrl>, Button_Refuse)

class PopWindowUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  PREFAB_FIELDS(PopWindowUICtrl, PopWindowUICtrl_FIELDS)
  PopWindowProxy::Transfer mTransfer;
};
