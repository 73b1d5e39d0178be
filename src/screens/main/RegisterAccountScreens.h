// The account windows, the push-reward window and the server notice: their mediators and view components.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterAccountScreens(engine::ClassRegistry<WindowMediator>& registry);
