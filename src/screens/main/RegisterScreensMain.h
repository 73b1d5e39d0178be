// The home screen folder's one registration: the home screen's windows and view components, the battle
// page with its chapter and key windows, the tutorial's window and overlay, and the events folder's
// windows (the login calendar), which the home screen opens.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;
struct Registries;

void RegisterScreensMain(Registries& registries);

// The home screen's own windows (main, level-up) and the view components of its templates.
void RegisterMainScreens(engine::ClassRegistry<WindowMediator>& windows);
