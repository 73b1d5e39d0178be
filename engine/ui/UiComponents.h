// Registers the UI toolkit's components with the prefab loader (ComponentTypes), under their class
// names, with the readers of their prefab fields. The app calls it once at start-up, with the other
// folders' registration functions; calling it again does no harm.
#pragma once

namespace engine {

void RegisterUiComponents();

}  // namespace engine
