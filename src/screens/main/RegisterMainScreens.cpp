// The home screen's window classes and view components, and its links.
#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "src/core/SdkManager.h"
#include "src/screens/main/LevelUpPopupUICtrl.h"
#include "src/screens/main/LevelUpUICtrl.h"
#include "src/screens/main/MainBottomUICtrl.h"
#include "src/screens/main/MainDownCtrl.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/MainUIPage3Ctrl.h"
#include "src/screens/main/RegisterAccountScreens.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/main/RegisterSettingScreens.h"
#include "src/ui/MediatorBase.h"

using engine::ComponentTypes;

namespace {

// Adds nothing to MediatorBase but two strings, the mediator's name and its panel's. The first is
// the same text RegisterMainScreens registers it under, so change both together.
class LevelUpMediator : public MediatorBase {
 public:
  LevelUpMediator() : MediatorBase("LevelUpMediator", "LevelUpUIPanel") {}
};

class LevelUpPopupMediator : public MediatorBase {
 public:
  // The panel name is spelled with a capital UP, unlike the class name. It is a key of its own and
  // must not be adjusted to match the class.
  LevelUpPopupMediator() : MediatorBase("LevelUpPopupMediator", "LevelUPPopup") {}
};

// MainDownCtrl and MainDownEquipRedCtrl are entered without a field reader, the others with
// theirs. A prefab field added to one of those two needs the second argument as well.
void RegisterComponents() {
  ComponentTypes::Register<MainDownCtrl>("MainDownCtrl");
  ComponentTypes::Register<MainBottomUICtrl>("MainBottomUICtrl", &MainBottomUICtrl::ReadFields);
  ComponentTypes::Register<MainDownEquipRedCtrl>("MainDownEquipRedCtrl");
  ComponentTypes::Register<MainUIPage3Ctrl>("MainUIPage3Ctrl", &MainUIPage3Ctrl::ReadFields);
  ComponentTypes::Register<LevelUpUICtrl>("LevelUpUICtrl", &LevelUpUICtrl::ReadFields);
  ComponentTypes::Register<LevelUpPopupUICtrl>("LevelUpPopupUICtrl", &LevelUpPopupUICtrl::ReadFields);
}

}  // namespace

// The links are built on the first call, so code that runs early can use them without depending on
// the order in which globals are set up.
MainScreenLinks& MainScreenLinks::Get() {
  static MainScreenLinks links;
  return links;
}

// Assigns a fresh set into the same object, so references taken from Get stay valid and see the
// defaults.
void MainScreenLinks::Reset() { Get() = {}; }

// Leaves the bar and the parent sequence untouched, reports the experience that had nowhere to
// play and returns 0.
float MainScreenLinks::NoLevelBar(engine::GameObject* bar, int32_t addexp, engine::Sequence* parent) {
  SdkManager::Bugly_Report("MainScreenLinks", "no account-level bar to play " + std::to_string(addexp) + " experience");
  return 0.0f;
}

// Pairs of code and own name. EN is also the code SettingLanguageCtrl::GetLanguageName falls back
// to. The list is static because a reference to it is returned.
const std::vector<std::pair<std::string, std::string>>& MainScreenLinks::EnglishOnly() {
  static const std::vector<std::pair<std::string, std::string>> list = {{"EN", "English"}};
  return list;
}

// Replaces the whole set and merges nothing: a link the caller didn't fill in overwrites one
// installed before.
void InstallMainScreenLinks(MainScreenLinks links) { MainScreenLinks::Get() = std::move(links); }

void RegisterMainScreens(engine::ClassRegistry<WindowMediator>& registry) {
  RegisterComponents();
  registry.Register<MainModuleMediator>("MainModuleMediator");
  registry.Register<LevelUpMediator>("LevelUpMediator");
  registry.Register<LevelUpPopupMediator>("LevelUpPopupMediator");
  RegisterSettingScreens(registry);
  RegisterAccountScreens(registry);
}
