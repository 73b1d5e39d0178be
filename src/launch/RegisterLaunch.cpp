/*
 * Connects the launch layer to the rest of the game: component types are registered by name for
 * the prefab loader, OnlineLinks gets callbacks that forward to the launcher, and the long-lived
 * managers are attached to a scene. RegisterLaunch finishes by installing the links itself, while
 * AddHolders is a separate step because it works on a scene object. The callbacks look the
 * launcher up on each call instead of keeping a pointer, so they can be installed before a
 * launcher exists.
 */
#include "src/launch/RegisterLaunch.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/Registries.h"
#include "src/core/SdkManager.h"
#include "src/hub/HoldManager.h"
#include "src/launch/ApplicationEvent.h"
#include "src/launch/AuthenticationLoadingUI.h"
#include "src/launch/GameLauncher.h"
#include "src/launch/LoginVideoCtrl.h"
#include "src/launch/NotificationManager.h"
#include "src/launch/StartScreens.h"
#include "src/online/ErrorLog.h"
#include "src/online/FirebaseManager.h"
#include "src/online/IAPManager.h"
#include "src/online/IronSourceManager.h"
#include "src/online/OnlineLinks.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/ui/ButtonCtrl.h"

void RegisterLaunch(Registries& registries) {
  using engine::ComponentTypes;
  ComponentTypes::Register<ApplicationEvent>("ApplicationEvent");
  ComponentTypes::Register<GameNotificationsManager>("GameNotificationsManager");
  ComponentTypes::Register<NotificationManager>("NotificationManager");
  ComponentTypes::Register<FirebaseManager>("FirebaseManager");
  ComponentTypes::Register<ErrorLog>("ErrorLog");
  // The types registered with ReadFields take values from the prefab; those above are registered
  // by name alone.
  ComponentTypes::Register<GameLauncher>("GameLauncher", &GameLauncher::ReadFields);
  ComponentTypes::Register<AuthenticationLoadingUI>("AuthenticationLoadingUI", &AuthenticationLoadingUI::ReadFields);
  ComponentTypes::Register<LoginVideoCtrl>("LoginVideoCtrl", &LoginVideoCtrl::ReadFields);
  RegisterStartScreens(registries.windows);
  InstallLauncherLinks();
}

void InstallLauncherLinks() {
  // The account flow's answers come in frames after every scene component's start, the launcher's
  // among them; without a launcher (a bare test scene) they are reported.
  auto launcher = [](const char* what) {
    // A missing launcher is reported and null is returned, so each caller has to test the result
    // before using it.
    GameLauncher* instance = GameLauncher::Instance();
    if (instance == nullptr) SdkManager::Bugly_Report("RegisterLaunch", std::string("no launcher for ") + what);
    return instance;
  };
  OnlineLinks& links = OnlineLinks::Get();
  // The helper is captured by value because the links outlive this function; a reference to the
  // local would dangle once it returns.
  links.LauncherGame = [launcher](const std::string& reason, const std::string& localVersion,
                                  const std::string& cloudVersion) {
    if (GameLauncher* l = launcher("LauncherGame")) l->LauncherGame(reason, localVersion, cloudVersion);
  };
  links.BannedGame = [launcher](const std::string& reason, const std::string& time) {
    if (GameLauncher* l = launcher("BannedGame")) l->BannedGame(reason, time);
  };
  links.SetUIDShow = [launcher](const std::string& id) {
    if (GameLauncher* l = launcher("SetUIDShow")) l->SetUIDShow(id);
  };
  links.StopTimeout = [launcher] {
    if (GameLauncher* l = launcher("StopTimeout")) l->StopTimeout();
  };
  // This one is a question, not an answer to deliver, so a missing launcher simply gives false and
  // is not reported.
  links.bInit = [] { return GameLauncher::Instance() != nullptr && GameLauncher::Instance()->bInit(); };
}

void AddHolders(engine::GameObject* scene) {
  if (scene == nullptr) return;
  // The holders own their services and have no copies: they are added to the scene's instance, not
  // cloned from the template.
  engine::Transform* hold = scene->transform()->Find("HoldManager");
  // Either child may be absent. Its component then goes on the scene object itself, so both
  // holders exist after this call for any non-null scene.
  engine::Transform* release = scene->transform()->Find("ReleaseManager");
  (hold ? hold->gameObject() : scene)->AddComponent<HoldManager>();
  (release ? release->gameObject() : scene)->AddComponent<ReleaseManager>();
  // The store wrapper and the purchase coordinator live as long as the app, beside the services.
  engine::GameObject* services = hold ? hold->gameObject() : scene;
  services->AddComponent<IronSourceManager>();
  services->AddComponent<IAPManager>();
  services->AddComponent<PurchaseManager>();
}
