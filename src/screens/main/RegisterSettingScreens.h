// The settings window, its side windows and the settings page: their mediators and view components.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterSettingScreens(engine::ClassRegistry<WindowMediator>& registry);
