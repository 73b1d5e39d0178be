/*
 * Registers what the battle page and the windows around it are built from, and installs the links
 * through which other UI code reaches them. RegisterBattlePage enters the widgets and page
 * controllers, calls the two functions that add the window controllers, then enters the mediators
 * and passes the same registry on to the progression screens. InstallBattlePageLinks is a separate
 * step that RegisterBattlePage does not run, so start-up code has to call both.
 */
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
#include "src/screens/shop/BoxRevealUICtrls.h"
#include "src/screens/progression/RegisterProgressionScreens.h"
#include "src/screens/shop/KeyBuyUICtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/UiLinks.h"

using engine::ComponentTypes;

// The controllers of the chapter and key windows and of the activity and challenge windows, registered
// in RegisterBattlePageWindows.cpp so that neither file builds every class of the page.
void RegisterBattlePageChapterWindows();
// Like the chapter function above it, this takes no registry: component types go into the shared
// ComponentTypes table, while mediators go into the registry passed to RegisterBattlePage.
void RegisterBattlePageActivityWindows();

namespace {

// The mediators here are local to this file, so other code gets at them through the registry and
// the string key, not through the class.
class StageListMediator : public MediatorBase {
 public:
  StageListMediator() : MediatorBase("StageListMediator", "StageListUIPanel") {}
};
class UnlockStageMediator : public MediatorBase {
 public:
  UnlockStageMediator() : MediatorBase("UnlockStageMediator", "UnlockStageUIPanel") {}
};
// The view holds the banner that NextChapterUICtrl runs; that controller closes the window by
// itself, so the mediator needs nothing beyond the two names.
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
  // The one mediator here that names a notification of its own; the others keep what the base
  // class returns. The string has to match the sender's exactly, or the window is not told of the
  // shop's change.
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

// The parts that sit inside the page, each entered under its class name with its own field reader.
// A widget added to the page needs a line here as well as its include.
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

// Both battle page controllers are entered, each under its own name, so a template may carry
// either one. MainUIPageBattle finds whichever it is through the common MediatorCtrlBase.
void RegisterPages() {
  ComponentTypes::Register<MainUIPageBattleCtrl>("MainUIPageBattleCtrl", &MainUIPageBattleCtrl::ReadFields);
  ComponentTypes::Register<MainUIPageBattlePlusCtrl>("MainUIPageBattlePlusCtrl", &MainUIPageBattlePlusCtrl::ReadFields);
}

}  // namespace

// Component types are entered before the mediators, so the controllers are known by the time a
// window can be asked for by name.
void RegisterBattlePage(engine::ClassRegistry<WindowMediator>& windows) {
  RegisterWidgets();
  RegisterPages();
  RegisterBattlePageChapterWindows();
  RegisterBattlePageActivityWindows();
  // The keys repeat the names given to the MediatorBase constructors above. They are written out
  // twice, so a rename has to change both places.
  windows.Register<ActiveMediator>("ActiveMediator");
  windows.Register<ChallengeMediator>("ChallengeMediator");
  windows.Register<StageListMediator>("StageListMediator");
  windows.Register<UnlockStageMediator>("UnlockStageMediator");
  windows.Register<NextChapterMediator>("NextChapterMediator");
  windows.Register<KeyBuyMediator>("KeyBuyMediator");
  windows.Register<GoldBuyMediator>("GoldBuyMediator");
  windows.Register<ShopSingleMediator>("ShopSingleMediator");
  windows.Register<PurChaseOKMediator>("PurChaseOKMediator");
  // Takes the same registry, since the progression screens add mediators of their own to it.
  RegisterProgressionScreens(windows);
}

// The link carries the source as a plain int32_t, so a caller needs no knowledge of KeyBuySource;
// the number has to be one of that enum's values, as the cast does not check it. The lambda
// captures nothing and calls a static method, so it stays valid without any window being open.
// Until this has run, the link is not set from here.
void InstallBattlePageLinks() {
  // The currency bar's key button names its source through the link.
  UiLinks::Get().SetKeyBuySource = [](int32_t source) { KeyBuyUICtrl::SetSource(static_cast<KeyBuySource>(source)); };
  // The reward grid of window 34 and the chest window's arguments.
  InstallBoxRevealLinks();
}
