// The UI folder's one registration: the shared widgets with the prefab loader, under their class names,
// and the window system's own mediators (the overlays, the currency bars, the reward and selection
// pop-ups) with the window registry.
#pragma once

struct Registries;

void RegisterUi(Registries& registries);
