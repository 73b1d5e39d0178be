// Registers the reward reveal windows (43, 40), the battle pass windows (94, 96), the funding windows
// (115 to 118) and the personal offer windows (121 to 123): their controllers, widgets and mediators.
// Called by RegisterShopScreens.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

void RegisterOfferScreens(engine::ClassRegistry<WindowMediator>& windows);
