// The encounter objects' and windows' classes by name: the mediators under their window rows' class
// names and the components their templates and views use.
#pragma once
#include "engine/base/ClassRegistry.h"

class WindowMediator;

void RegisterEncounters(engine::ClassRegistry<WindowMediator>& windows);
