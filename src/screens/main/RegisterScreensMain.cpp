/*
 * Passes the window registry of one Registries object to the registration of each screen group in
 * turn, so one call covers the home screen and what opens from it.
 */
#include "src/screens/main/RegisterScreensMain.h"

#include "src/core/Registries.h"
#include "src/screens/events/RegisterEventScreens.h"
#include "src/screens/main/GuideScreens.h"
#include "src/screens/main/RegisterBattlePage.h"
#include "src/screens/shop/RegisterShopScreens.h"

void RegisterScreensMain(Registries& registries) {
  RegisterMainScreens(registries.windows);
  RegisterBattlePage(registries.windows);
  RegisterGuideScreens(registries.windows);
  RegisterEventScreens(registries.windows);
  RegisterShopScreens(registries.windows);
}
