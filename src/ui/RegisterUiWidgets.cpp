/*
 * Binds the class names used in view templates to the C++ types behind them, one Register call per
 * type. A type whose template sets fields also passes its ReadFields, while one without such
 * fields registers by name alone. The infrastructure, currency and reward types are added first
 * through RegisterWindowWidgets. A new shared widget needs its header included above and a line
 * here, and its string has to match the name the templates use.
 */
#include "src/ui/RegisterUiWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ButtonGoldCtrl.h"
#include "src/ui/ButtonSwitchCtrl.h"
#include "src/ui/CountDownCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/GrayColor.h"
#include "src/ui/InfinityScrollContent.h"
#include "src/ui/InfinityScrollGroup.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/OutLineQor.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/ProgressTextCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/RedNodeOneCtrl.h"
#include "src/ui/ScrollRectBase.h"
#include "src/ui/TextColorQor.h"
#include "src/ui/TextCounter.h"
#include "src/ui/TiledImage.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/TipsUICtrl.h"
#include "src/ui/TipsWindowUICtrl.h"
#include "src/ui/AutoApplySafeArea.h"
#include "src/ui/EventSystemCtrl.h"
#include "src/ui/FrontEventCtrl.h"
#include "src/ui/NetDoingUICtrl.h"
#include "src/ui/ConfirmPopupUICtrl.h"
#include "src/ui/PopWindowUICtrls.h"
#include "src/ui/DragUI.h"
#include "src/ui/PowerUpdateCtrl.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/TapToCloseCtrl.h"
#include "src/ui/TextColorCtrl.h"
#include "src/ui/ToggleCtrl.h"
#include "src/ui/UpgradeNodeCtrl.h"

using engine::ComponentTypes;

// Declared by hand because the function has no header; its definition is in
// RegisterWindowWidgets.cpp. A changed name or parameter list has to be repeated here, or the
// program will not link.
void RegisterWindowWidgets();

void RegisterUiWidgets() {
  RegisterWindowWidgets();
  ComponentTypes::Register<FrontEventCtrl>("FrontEventCtrl");
  ComponentTypes::Register<EventSystemCtrl>("EventSystemCtrl");
  ComponentTypes::Register<AutoApplySafeArea>("AutoApplySafeArea");
  ComponentTypes::Register<PopWindowOneUICtrl>("PopWindowOneUICtrl", &PopWindowOneUICtrl::ReadFields);
  ComponentTypes::Register<NetDoingUICtrl>("NetDoingUICtrl", &NetDoingUICtrl::ReadFields);
  ComponentTypes::Register<ConfirmPopupUICtrl>("ConfirmPopupUICtrl", &ConfirmPopupUICtrl::ReadFields);
  ComponentTypes::Register<PopWindowUICtrl>("PopWindowUICtrl", &PopWindowUICtrl::ReadFields);
  ComponentTypes::Register<ButtonCtrl>("ButtonCtrl", &ButtonCtrl::ReadFields);
  ComponentTypes::Register<ButtonGoldCtrl>("ButtonGoldCtrl", &ButtonGoldCtrl::ReadFields);
  ComponentTypes::Register<ButtonSwitchCtrl>("ButtonSwitchCtrl", &ButtonSwitchCtrl::ReadFields);
  ComponentTypes::Register<TipsUICtrl>("TipsUICtrl", &TipsUICtrl::ReadFields);
  ComponentTypes::Register<TipsWindowUICtrl>("TipsWindowUICtrl", &TipsWindowUICtrl::ReadFields);
  ComponentTypes::Register<TipsCtrl>("TipsCtrl");
  ComponentTypes::Register<GoldTextCtrl>("GoldTextCtrl", &GoldTextCtrl::ReadFields);
  // No reader is passed, since the holder has no template fields: it looks up "child" by name in
  // its Awake.
  ComponentTypes::Register<RedNodeCtrl>("RedNodeCtrl");
  // The reader fills the Refs to the images, text, animator and gem. The badge's methods test
  // those Refs before use, so without the reader the badge would ignore changes of style and count
  // without any error.
  ComponentTypes::Register<RedNodeOneCtrl>("RedNodeOneCtrl", &RedNodeOneCtrl::ReadFields);
  ComponentTypes::Register<CountDownCtrl>("CountDownCtrl", &CountDownCtrl::ReadFields);
  ComponentTypes::Register<TextCounter>("TextCounter", &TextCounter::ReadFields);
  ComponentTypes::Register<ProgressCtrl>("ProgressCtrl");
  ComponentTypes::Register<ProgressTextCtrl>("ProgressTextCtrl");
  // The types from Qor::UI are registered under the bare class name, so the namespace is not part
  // of the string.
  ComponentTypes::Register<Qor::UI::TextColorQor>("TextColorQor", &Qor::UI::TextColorQor::ReadFields);
  ComponentTypes::Register<Qor::UI::OutLineQor>("OutLineQor", &Qor::UI::OutLineQor::ReadFields);
  ComponentTypes::Register<Qor::UI::GrayColor>("GrayColor", &Qor::UI::GrayColor::ReadFields);
  ComponentTypes::Register<Qor::UI::TiledImage>("TiledImage", &Qor::UI::TiledImage::ReadFields);
  ComponentTypes::Register<Qor::UI::InfinityScrollGroup>("InfinityScrollGroup", &Qor::UI::InfinityScrollGroup::ReadFields);
  ComponentTypes::Register<Qor::UI::InfinityScrollContent>("InfinityScrollContent", &Qor::UI::InfinityScrollContent::ReadFields);
  ComponentTypes::Register<ScrollRectBase>("ScrollRectBase", &ScrollRectBase::ReadFields);
  ComponentTypes::Register<MainUIScrollRectInsideCtrl>("MainUIScrollRectInsideCtrl", &MainUIScrollRectInsideCtrl::ReadFields);
  // The base is registered in its own right as well as its subclass, so a template can name
  // either. The plain base stores its data and handles clicks but draws nothing, as its OnInit is
  // empty.
  ComponentTypes::Register<PropOneBase>("PropOneBase", &PropOneBase::ReadFields);
  // PropOneEquip declares no template fields of its own, so ReadFields here is the one inherited
  // from PropOneBase. Fields added to the subclass would need their own list and reader, which
  // would also have to cover the base's fields.
  ComponentTypes::Register<PropOneEquip>("PropOneEquip", &PropOneEquip::ReadFields);
  ComponentTypes::Register<PowerUpdateCtrl>("PowerUpdateCtrl", &PowerUpdateCtrl::ReadFields);
  ComponentTypes::Register<TextColorCtrl>("TextColorCtrl");
  ComponentTypes::Register<ToggleCtrl>("ToggleCtrl", &ToggleCtrl::ReadFields);
  ComponentTypes::Register<TapToCloseCtrl>("TapToCloseCtrl", &TapToCloseCtrl::ReadFields);
  ComponentTypes::Register<UpgradeNodeCtrl>("UpgradeNodeCtrl", &UpgradeNodeCtrl::ReadFields);
  ComponentTypes::Register<DragUI>("DragUI");
}
