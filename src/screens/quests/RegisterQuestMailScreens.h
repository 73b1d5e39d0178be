// The quest, achievement and mail windows and the wheel ticket shop: their mediators and view components.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterQuestMailScreens(engine::ClassRegistry<WindowMediator>& registry);
