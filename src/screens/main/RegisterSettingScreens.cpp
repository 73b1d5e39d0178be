/*
 * Makes the settings windows known under their names: the view components go into ComponentTypes,
 * the mediators into the registry the caller passes in. The mediators are thin subclasses that
 * hand MediatorBase a mediator name and a panel name and leave the rest to it; only the settings
 * one also lists notifications. They sit in the anonymous namespace, so other files can reach them
 * only through the names registered here. RegisterMainScreens calls the one public function with
 * its own registry.
 */
#include "src/screens/main/RegisterSettingScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "src/screens/main/GiftCodeUICtrl.h"
#include "src/screens/main/LanguageUICtrl.h"
#include "src/screens/main/MainUIPage4Ctrl.h"
#include "src/screens/main/ReportUICtrl.h"
#include "src/screens/main/SettingRows.h"
#include "src/screens/main/SettingUICtrl.h"
#include "src/screens/main/SideWindows.h"
#include "src/screens/main/SocialPageCtrl.h"
#include "src/screens/main/ZendeskManager.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/NotifyConst.h"

using engine::ComponentTypes;

namespace {

class SettingMediator : public MediatorBase {
 public:
  SettingMediator() : MediatorBase("SettingMediator", "SettingUIPanel") {}

 protected:
  // Names the two notifications this mediator is interested in. It is the only mediator here that
  // overrides the list, so the others keep whatever MediatorBase returns. The vector is built anew
  // on each call.
  std::vector<std::string> OnListNotificationInterests() override {
    return {NotifyConst::MainUI::SettingsUpdate, NotifyConst::MainUI::SocialLinkReward};
  }
};
class LanguageMediator : public MediatorBase {
 public:
  LanguageMediator() : MediatorBase("LanguageMediator", "LanguageUIPanel") {}
};
class GiftCodeMediator : public MediatorBase {
 public:
  GiftCodeMediator() : MediatorBase("GiftCodeMediator", "GiftCodeUIPanel") {}
};
class ReportMediator : public MediatorBase {
 public:
  ReportMediator() : MediatorBase("ReportMediator", "ReportUIPanel") {}
};
class ProducterMediator : public MediatorBase {
 public:
  ProducterMediator() : MediatorBase("ProducterMediator", "ProducterUIPanel") {}
};
class ForceUpdateMediator : public MediatorBase {
 public:
  ForceUpdateMediator() : MediatorBase("ForceUpdateMediator", "ForceUpdateUIPanel") {}
};
class TestNoticeMediator : public MediatorBase {
 public:
  TestNoticeMediator() : MediatorBase("TestNoticeMediator", "TestNoticeUIPanel") {}
};

// Shares its name with the function in RegisterMainScreens.cpp. Both are in anonymous namespaces,
// so they don't clash at link time, and each file calls its own.
void RegisterComponents() {
  ComponentTypes::Register<SettingMusicCtrl>("SettingMusicCtrl", &SettingMusicCtrl::ReadFields);
  ComponentTypes::Register<SettingSoundCtrl>("SettingSoundCtrl", &SettingSoundCtrl::ReadFields);
  ComponentTypes::Register<SettingQualityCtrl>("SettingQualityCtrl", &SettingQualityCtrl::ReadFields);
  ComponentTypes::Register<SettingLanguageCtrl>("SettingLanguageCtrl", &SettingLanguageCtrl::ReadFields);
  ComponentTypes::Register<SettingFacebookCtrl>("SettingFacebookCtrl", &SettingFacebookCtrl::ReadFields);
  ComponentTypes::Register<SettingGoogleCtrl>("SettingGoogleCtrl", &SettingGoogleCtrl::ReadFields);
  ComponentTypes::Register<SettingProducterCtrl>("SettingProducterCtrl", &SettingProducterCtrl::ReadFields);
  ComponentTypes::Register<SettingReportCtrl>("SettingReportCtrl", &SettingReportCtrl::ReadFields);
  // The spelling Gifcode is part of the registered name, as Producter is further down. Correcting
  // the class name alone would leave the string behind, and correcting the string would break
  // lookups by the old name.
  ComponentTypes::Register<SettingGifcodeCtrl>("SettingGifcodeCtrl", &SettingGifcodeCtrl::ReadFields);
  ComponentTypes::Register<SocialPageCtrl>("SocialPageCtrl", &SocialPageCtrl::ReadFields);
  ComponentTypes::Register<SettingUICtrl>("SettingUICtrl", &SettingUICtrl::ReadFields);
  ComponentTypes::Register<MainUIPage4Ctrl>("MainUIPage4Ctrl", &MainUIPage4Ctrl::ReadFields);
  ComponentTypes::Register<LanguageOneCtrl>("LanguageOneCtrl", &LanguageOneCtrl::ReadFields);
  ComponentTypes::Register<LanguageInfinity>("LanguageInfinity", &LanguageInfinity::ReadFields);
  ComponentTypes::Register<LanguageUICtrl>("LanguageUICtrl", &LanguageUICtrl::ReadFields);
  ComponentTypes::Register<GiftCodeUICtrl>("GiftCodeUICtrl", &GiftCodeUICtrl::ReadFields);
  ComponentTypes::Register<ProducterOneCtrl>("ProducterOneCtrl", &ProducterOneCtrl::ReadFields);
  ComponentTypes::Register<ProducterUICtrl>("ProducterUICtrl", &ProducterUICtrl::ReadFields);
  ComponentTypes::Register<ForceUpdateUICtrl>("ForceUpdateUICtrl", &ForceUpdateUICtrl::ReadFields);
  ComponentTypes::Register<TestNoticeUICtrl>("TestNoticeUICtrl", &TestNoticeUICtrl::ReadFields);
  ComponentTypes::Register<ReportUICtrl>("ReportUICtrl", &ReportUICtrl::ReadFields);
  // The class lives in the namespace Scenes, but its registered name leaves the namespace out. A
  // second ZendeskManager from another namespace would need a different string.
  ComponentTypes::Register<Scenes::ZendeskManager>("ZendeskManager", &Scenes::ZendeskManager::ReadFields);
}

}  // namespace

// Components first, then mediators. Each string below equals the first one the mediator's
// constructor gives to MediatorBase; the compiler can't check that the two agree, so a new
// mediator needs the same text in both places.
void RegisterSettingScreens(engine::ClassRegistry<WindowMediator>& registry) {
  RegisterComponents();
  registry.Register<SettingMediator>("SettingMediator");
  registry.Register<LanguageMediator>("LanguageMediator");
  registry.Register<GiftCodeMediator>("GiftCodeMediator");
  registry.Register<ReportMediator>("ReportMediator");
  registry.Register<ProducterMediator>("ProducterMediator");
  registry.Register<ForceUpdateMediator>("ForceUpdateMediator");
  registry.Register<TestNoticeMediator>("TestNoticeMediator");
}
