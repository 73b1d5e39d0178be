// Registers the shop page, its sections and cards and the chest-opening windows' controllers, and the
// mediators of those windows. Called by RegisterScreensMain.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

void RegisterShopScreens(engine::ClassRegistry<WindowMediator>& windows);
