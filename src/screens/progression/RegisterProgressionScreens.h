// The progression windows reached from the battle page: the layer chests and the tower window with its two pop-ups.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterProgressionScreens(engine::ClassRegistry<WindowMediator>& windows);
