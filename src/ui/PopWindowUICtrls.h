// The view controllers of the two message windows, on their views' "offset" child: they show the
// arguments of the window's proxy and close the window from their buttons, running the caller's callback.
#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/PopWindowOneProxy.h"
#include "src/ui/PopWindowProxy.h"


class PopWindowOneUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override {}

  engine::Ref<engine::Text> Text_Title;
  engine::Ref<engine::Text> Text_Content;
  engine::Ref<engine::Text> Text_Sure;
  engine::Ref<ButtonCtrl> Button_Sure;
  engine::Ref<ButtonCtrl> Button_Close;
  PopWindowOneProxy::Transfer mTransfer;
};

class PopWindowUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;

  engine::Ref<engine::Text> Text_Title;
  engine::Ref<engine::Text> Text_Content;
  engine::Ref<engine::Text> Text_Sure;
  engine::Ref<engine::Text> Text_Refuse;
  engine::Ref<ButtonCtrl> Button_Sure;
  engine::Ref<ButtonCtrl> Button_Refuse;
  PopWindowProxy::Transfer mTransfer;
};
