// The home screen's window classes and view components, and its links.
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "src/core/SdkManager.h"
#include "src/screens/main/LevelUpPopupUICtrl.h"
#include "src/screens/main/LevelUpUICtrl.h"
#include "src/screens/main/MainBottomUICtrl.h"
#include "src/screens/main/MainDownCtrl.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/MainUIPage3Ctrl.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;
using engine::FieldReader;

namespace {

class LevelUpMediator : public MediatorBase {
 public:
  LevelUpMediator() : MediatorBase("LevelUpMediator", "LevelUpUIPanel") {}
};

class LevelUpPopupMediator : public MediatorBase {
 public:
  LevelUpPopupMediator() : MediatorBase("LevelUpPopupMediator", "LevelUPPopup") {}
};

void RegisterComponents() {
  ComponentTypes::Register<MainDownCtrl>("MainDownCtrl");
  ComponentTypes::Register<MainBottomUICtrl>("MainBottomUICtrl", [](MainBottomUICtrl& c, const FieldReader& f) {
    f.Ref("bottomline", c.bottomline);
  });
  ComponentTypes::Register<MainDownEquipRedCtrl>("MainDownEquipRedCtrl");
  ComponentTypes::Register<MainUIPage3Ctrl>("MainUIPage3Ctrl", [](MainUIPage3Ctrl& c, const FieldReader& f) {
    f.Ref("Text_Soon", c.Text_Soon);
  });
  ComponentTypes::Register<LevelUpUICtrl>("LevelUpUICtrl", [](LevelUpUICtrl& c, const FieldReader& f) {
    f.Ref("Text_LevelUp", c.Text_LevelUp);
    f.Ref("LevelUpItem", c.LevelUpItem);
    f.Ref("LevelItem", c.LevelItem);
    f.Ref("Text_Level", c.Text_Level);
    f.Ref("mLineCtrl", c.mLineCtrl);
    f.Ref("rewardparent", c.rewardparent);
    f.Ref("mCloseCtrl", c.mCloseCtrl);
    f.Ref("copyreward", c.copyreward);
  });
  ComponentTypes::Register<LevelUpPopupUICtrl>("LevelUpPopupUICtrl", [](LevelUpPopupUICtrl& c, const FieldReader& f) {
    f.Ref("mLevelCtrl", c.mLevelCtrl);
    c.startscale = f.Float("startscale", c.startscale);
  });
}

}  // namespace

MainScreenLinks& MainScreenLinks::Get() {
  static MainScreenLinks links;
  return links;
}

float MainScreenLinks::NoLevelBar(engine::GameObject* bar, int32_t addexp, engine::Sequence* parent) {
  SdkManager::Bugly_Report("MainScreenLinks", "no account-level bar to play " + std::to_string(addexp) + " experience");
  return 0.0f;
}

void InstallMainScreenLinks(MainScreenLinks links) { MainScreenLinks::Get() = std::move(links); }

void RegisterMainScreens(engine::ClassRegistry<WindowMediator>& registry) {
  RegisterComponents();
  registry.Register<MainModuleMediator>("MainModuleMediator");
  registry.Register<LevelUpMediator>("LevelUpMediator");
  registry.Register<LevelUpPopupMediator>("LevelUpPopupMediator");
}
