#include "src/launch/RegisterLaunch.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/Registries.h"
#include "src/hub/HoldManager.h"
#include "src/launch/AccountFlow.h"
#include "src/launch/ApplicationEvent.h"
#include "src/launch/GameLauncher.h"
#include "src/launch/NotificationManager.h"
#include "src/launch/StartScreens.h"
#include "src/online/IAPManager.h"
#include "src/online/IronSourceManager.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/ui/ButtonCtrl.h"

void RegisterLaunch(Registries& registries) {
  using engine::ComponentTypes;
  ComponentTypes::Register<ApplicationEvent>("ApplicationEvent");
  ComponentTypes::Register<GameNotificationsManager>("GameNotificationsManager");
  ComponentTypes::Register<NotificationManager>("NotificationManager");
  ComponentTypes::Register<AccountFlow>("AccountFlow");
  ComponentTypes::Register<GameLauncher>("GameLauncher", &GameLauncher::ReadFields);
  RegisterStartScreens(registries.windows);
}

void AddHolders(engine::GameObject* scene) {
  if (scene == nullptr) return;
  // The holders own their services and have no copies: they are added to the scene's instance, not
  // cloned from the template.
  engine::Transform* hold = scene->transform()->Find("HoldManager");
  engine::Transform* release = scene->transform()->Find("ReleaseManager");
  (hold ? hold->gameObject() : scene)->AddComponent<HoldManager>();
  (release ? release->gameObject() : scene)->AddComponent<ReleaseManager>();
  // The store wrapper and the purchase coordinator live as long as the app, beside the services.
  engine::GameObject* services = hold ? hold->gameObject() : scene;
  services->AddComponent<IronSourceManager>();
  services->AddComponent<IAPManager>();
  services->AddComponent<PurchaseManager>();
}
