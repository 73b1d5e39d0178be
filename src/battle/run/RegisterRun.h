// The run folder's one registration: the run's scene components (the room control and its gate) for
// prefabs.
#pragma once

struct Registries;

void RegisterRun(Registries& registries);
