// The events folder's windows (the daily login calendar) and the view components of their templates.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class WindowMediator;

void RegisterEventScreens(engine::ClassRegistry<WindowMediator>& windows);
