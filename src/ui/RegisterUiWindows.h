// Registers the window mediator classes of the window system itself (the mask and loading overlays) with
// the class registry the window manager makes mediators from. Called by RegisterUi.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

void RegisterUiWindows(engine::ClassRegistry<WindowMediator>& registry);

// The window classes of the shared widgets: the currency bars, the reward and the selection pop-ups.
void RegisterCurrencyWindows(engine::ClassRegistry<WindowMediator>& registry);
void RegisterRewardWindows(engine::ClassRegistry<WindowMediator>& registry);
