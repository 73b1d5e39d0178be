// The progression windows reached from the battle page: the tower window and its two pop-ups.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterProgressionScreens(engine::ClassRegistry<WindowMediator>& windows);
