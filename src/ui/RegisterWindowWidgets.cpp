// The component types of the infrastructure components, the currency bar and the reward and selection
// pop-ups (called by RegisterUiWidgets).
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "src/ui/CurrencyUICtrl.h"
#include "src/ui/HUDTouchFeedBack.h"
#include "src/ui/HighLightMask.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/SimpleTab.h"
#include "src/ui/UIBlur.h"
#include "src/ui/UICameraCtrl.h"
#include "src/ui/UILineCtrl.h"
#include "src/ui/UIWidthScaler.h"

using engine::ComponentTypes;

// RegisterUiWidgets calls this before its own registrations, through a declaration written out in
// that file, so the signature has to stay the same in both places.
void RegisterWindowWidgets() {
  ComponentTypes::Register<HUDTouchFeedBack>("HUDTouchFeedBack", &HUDTouchFeedBack::ReadFields);
  ComponentTypes::Register<UIBlur>("UIBlur", &UIBlur::ReadFields);
  ComponentTypes::Register<UICameraCtrl>("UICameraCtrl");
  ComponentTypes::Register<UIWidthScaler>("UIWidthScaler");
  ComponentTypes::Register<UILineCtrl>("UILineCtrl");
  ComponentTypes::Register<UILineCtrlOne>("UILineCtrlOne", &UILineCtrlOne::ReadFields);
  ComponentTypes::Register<SimpleTabButton>("SimpleTabButton", &SimpleTabButton::ReadFields);
  ComponentTypes::Register<SimpleTabGroup>("SimpleTabGroup", &SimpleTabGroup::ReadFields);
  // The reader is named through engine::Graphic, so what it reads from the template is the fields
  // of a Graphic.
  ComponentTypes::Register<HighLightMask>("HighLightMask", &engine::Graphic::ReadFields);

  ComponentTypes::Register<CurrencyLevelCtrl>("CurrencyLevelCtrl", &CurrencyLevelCtrl::ReadFields);
  ComponentTypes::Register<CurrencyKeyCtrl>("CurrencyKeyCtrl");
  ComponentTypes::Register<CurrencyExpCtrl>("CurrencyExpCtrl");
  ComponentTypes::Register<CurrencyUICtrl>("CurrencyUICtrl", &CurrencyUICtrl::ReadFields);

  // Only members in the class's field list come from the template. Running state such as mTransfer
  // and mPool is outside that list and is not filled here.
  ComponentTypes::Register<RewardSimpleUICtrl>("RewardSimpleUICtrl", &RewardSimpleUICtrl::ReadFields);
  ComponentTypes::Register<RewardShowUICtrl>("RewardShowUICtrl", &RewardShowUICtrl::ReadFields);
  // The entry and the bubble that holds it are separate component types, and both must be
  // registered: the bubble's baseReward field refers to a ProgressRewardReviewVO.
  ComponentTypes::Register<ProgressRewardReviewVO>("ProgressRewardReviewVO", &ProgressRewardReviewVO::ReadFields);
  // Besides object references, this field list has a plain number, defaultSpacing, listed with the
  // value 20.
  ComponentTypes::Register<ProgressRewardReviewUICtrl>("ProgressRewardReviewUICtrl", &ProgressRewardReviewUICtrl::ReadFields);
  ComponentTypes::Register<PropOneItemSelection>("PropOneItemSelection", &PropOneItemSelection::ReadFields);
  ComponentTypes::Register<ItemSelectionUIPanel>("ItemSelectionUIPanel", &ItemSelectionUIPanel::ReadFields);
  ComponentTypes::Register<RewardSelectionItemVO>("RewardSelectionItemVO", &RewardSelectionItemVO::ReadFields);
  ComponentTypes::Register<RewardSelectionUICtrl>("RewardSelectionUICtrl", &RewardSelectionUICtrl::ReadFields);
  ComponentTypes::Register<ItemOneShowInfo>("ItemOneShowInfo", &ItemOneShowInfo::ReadFields);
}
