#include "src/screens/main/RegisterBattlePage.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/BodyMask.h"
#include "src/screens/main/ActiveUICtrl.h"
#include "src/screens/main/ChallengeUICtrl.h"
#include "src/screens/main/AfkChestUICtrl.h"
#include "src/screens/main/AutoRotate.h"
#include "src/screens/main/BulletUICtrl.h"
#include "src/screens/main/CharUIMobCtrl.h"
#include "src/screens/main/GoldDropFake3D.h"
#include "src/screens/main/MainChapterCtrl.h"
#include "src/screens/main/MainUIBattleLayerCtrl.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/screens/main/MainUIGoldAddCtrl.h"
#include "src/screens/main/MainUILevelItem.h"
#include "src/screens/main/MainUIPageBattleCtrl.h"
#include "src/screens/main/MainUIButtonGroup.h"
#include "src/screens/main/MainUIPageBattlePlusCtrl.h"
#include "src/screens/main/NextChapterUICtrl.h"
#include "src/screens/main/ScrollIntStageListCtrl.h"
#include "src/screens/main/StageListUICtrl.h"
#include "src/screens/shop/BoxRevealUICtrls.h"
#include "src/screens/shop/GoldBuyUICtrl.h"
#include "src/screens/shop/PurChaseOKUICtrl.h"
#include "src/screens/shop/ShopOneDiamond.h"
#include "src/screens/shop/ShopSingleUICtrl.h"
#include "src/screens/progression/RegisterProgressionScreens.h"
#include "src/screens/main/UnlockStageLevelCtrl.h"
#include "src/screens/main/UnlockStageSkillCtrl.h"
#include "src/screens/main/UnlockStageUICtrl.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/UiLinks.h"

using engine::ComponentTypes;

namespace {

class StageListMediator : public MediatorBase {
 public:
  StageListMediator() : MediatorBase("StageListMediator", "StageListUIPanel") {}
};
class UnlockStageMediator : public MediatorBase {
 public:
  UnlockStageMediator() : MediatorBase("UnlockStageMediator", "UnlockStageUIPanel") {}
};
class NextChapterMediator : public MediatorBase {
 public:
  NextChapterMediator() : MediatorBase("NextChapterMediator", "battleui/PopupNextChapter") {}
};
class KeyBuyMediator : public MediatorBase {
 public:
  KeyBuyMediator() : MediatorBase("KeyBuyMediator", "KeyBuyUIPanel") {}
};
class ShopSingleMediator : public MediatorBase {
 public:
  ShopSingleMediator() : MediatorBase("ShopSingleMediator", "ShopSingleUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override { return {"ShopUI_Update"}; }
};
class PurChaseOKMediator : public MediatorBase {
 public:
  PurChaseOKMediator() : MediatorBase("PurChaseOKMediator", "PurChaseOKUIPanel") {}
};
class GoldBuyMediator : public MediatorBase {
 public:
  GoldBuyMediator() : MediatorBase("GoldBuyMediator", "GoldBuyUIPanel") {}
};

class ActiveMediator : public MediatorBase {
 public:
  ActiveMediator() : MediatorBase("ActiveMediator", "ActiveUIPanel") {}
};
class ChallengeMediator : public MediatorBase {
 public:
  ChallengeMediator() : MediatorBase("ChallengeMediator", "ChallengeUIPanel") {}
};

void RegisterWidgets() {
  ComponentTypes::Register<MainUIButtonGroup>("MainUIButtonGroup", &MainUIButtonGroup::ReadFields);
  ComponentTypes::Register<MainUIBattleLevelCtrl>("MainUIBattleLevelCtrl", &MainUIBattleLevelCtrl::ReadFields);
  ComponentTypes::Register<MainUIBattleLayerCtrl>("MainUIBattleLayerCtrl", &MainUIBattleLayerCtrl::ReadFields);
  ComponentTypes::Register<MainUILevelItem>("MainUILevelItem", &MainUILevelItem::ReadFields);
  ComponentTypes::Register<MainChapterCtrl>("MainChapterCtrl", &MainChapterCtrl::ReadFields);
  ComponentTypes::Register<AfkChestUICtrl>("AfkChestUICtrl", &AfkChestUICtrl::ReadFields);
  ComponentTypes::Register<MainUIGoldAddCtrl>("MainUIGoldAddCtrl", &MainUIGoldAddCtrl::ReadFields);
  ComponentTypes::Register<CharUIMobCtrl>("CharUIMobCtrl", &CharUIMobCtrl::ReadFields);
  ComponentTypes::Register<BulletUICtrl>("BulletUICtrl", &BulletUICtrl::ReadFields);
  ComponentTypes::Register<AutoRotate>("AutoRotate", &AutoRotate::ReadFields);
  ComponentTypes::Register<GoldDropFake3D>("GoldDropFake3D", &GoldDropFake3D::ReadFields);
}

void RegisterActivityWindows() {
  ComponentTypes::Register<ActiveOneCtrl>("ActiveOneCtrl", &ActiveOneCtrl::ReadFields);
  ComponentTypes::Register<ScrollIntActiveCtrl>("ScrollIntActiveCtrl", &ScrollIntActiveCtrl::ReadFields);
  ComponentTypes::Register<ActiveDiffCtrl>("ActiveDiffCtrl", &ActiveDiffCtrl::ReadFields);
  ComponentTypes::Register<ActiveInfoCtrl>("ActiveInfoCtrl", &ActiveInfoCtrl::ReadFields);
  ComponentTypes::Register<ActiveUICtrl>("ActiveUICtrl", &ActiveUICtrl::ReadFields);
  ComponentTypes::Register<ChallengeOneCtrl>("ChallengeOneCtrl", &ChallengeOneCtrl::ReadFields);
  ComponentTypes::Register<ChallengeConditionOneCtrl>("ChallengeConditionOneCtrl", &ChallengeConditionOneCtrl::ReadFields);
  ComponentTypes::Register<ChallengeConditionUICtrl>("ChallengeConditionUICtrl", &ChallengeConditionUICtrl::ReadFields);
  ComponentTypes::Register<ChallengeInfoCtrl>("ChallengeInfoCtrl", &ChallengeInfoCtrl::ReadFields);
  ComponentTypes::Register<ChallengeUICtrl>("ChallengeUICtrl", &ChallengeUICtrl::ReadFields);
}

void RegisterPages() {
  ComponentTypes::Register<MainUIPageBattleCtrl>("MainUIPageBattleCtrl", &MainUIPageBattleCtrl::ReadFields);
  ComponentTypes::Register<MainUIPageBattlePlusCtrl>("MainUIPageBattlePlusCtrl", &MainUIPageBattlePlusCtrl::ReadFields);
}

void RegisterChapterWindows() {
  ComponentTypes::Register<StageListOneCtrl>("StageListOneCtrl", &StageListOneCtrl::ReadFields);
  ComponentTypes::Register<ScrollIntStageListCtrl>("ScrollIntStageListCtrl", &ScrollIntStageListCtrl::ReadFields);
  ComponentTypes::Register<StageListUICtrl>("StageListUICtrl", &StageListUICtrl::ReadFields);
  ComponentTypes::Register<UnlockStageLevelCtrl>("UnlockStageLevelCtrl", &UnlockStageLevelCtrl::ReadFields);
  ComponentTypes::Register<UnlockStageSkillOneCtrl>("UnlockStageSkillOneCtrl", &UnlockStageSkillOneCtrl::ReadFields);
  ComponentTypes::Register<UnlockStageSkillCtrl>("UnlockStageSkillCtrl", &UnlockStageSkillCtrl::ReadFields);
  ComponentTypes::Register<UnlockStageUICtrl>("UnlockStageUICtrl", &UnlockStageUICtrl::ReadFields);
  ComponentTypes::Register<NextChapterUICtrl>("NextChapterUICtrl", &NextChapterUICtrl::ReadFields);
  ComponentTypes::Register<KeyBuyUICtrl>("KeyBuyUICtrl", &KeyBuyUICtrl::ReadFields);
  ComponentTypes::Register<GoldBuyUICtrl>("GoldBuyUICtrl", &GoldBuyUICtrl::ReadFields);
  ComponentTypes::Register<ShopSingleUICtrl>("ShopSingleUICtrl", &ShopSingleUICtrl::ReadFields);
  ComponentTypes::Register<PurChaseOKUICtrl>("PurChaseOKUICtrl", &PurChaseOKUICtrl::ReadFields);
  ComponentTypes::Register<ShopOneDiamond>("ShopOneDiamond", &ShopOneDiamond::ReadFields);
  ComponentTypes::Register<ShopItemDiamond>("ShopItemDiamond", &ShopItemDiamond::ReadFields);
}

}  // namespace

void RegisterBattlePage(engine::ClassRegistry<WindowMediator>& windows) {
  RegisterWidgets();
  RegisterPages();
  RegisterChapterWindows();
  RegisterActivityWindows();
  windows.Register<ActiveMediator>("ActiveMediator");
  windows.Register<ChallengeMediator>("ChallengeMediator");
  windows.Register<StageListMediator>("StageListMediator");
  windows.Register<UnlockStageMediator>("UnlockStageMediator");
  windows.Register<NextChapterMediator>("NextChapterMediator");
  windows.Register<KeyBuyMediator>("KeyBuyMediator");
  windows.Register<GoldBuyMediator>("GoldBuyMediator");
  windows.Register<ShopSingleMediator>("ShopSingleMediator");
  windows.Register<PurChaseOKMediator>("PurChaseOKMediator");
  RegisterProgressionScreens(windows);
}

void InstallBattlePageLinks() {
  // The currency bar's key button names its source through the link.
  UiLinks::Get().SetKeyBuySource = [](int32_t source) { KeyBuyUICtrl::SetSource(static_cast<KeyBuySource>(source)); };
  // The reward grid of window 34 and the chest window's arguments.
  InstallBoxRevealLinks();
}
