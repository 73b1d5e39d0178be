// The quest, achievement and mail windows: their mediators and view components.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterQuestMailScreens(engine::ClassRegistry<WindowMediator>& registry);
