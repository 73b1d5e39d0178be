// Registers the animation components (Animation, Animator) with the prefab loader, with the readers
// of their prefab fields ("clips", "controller", "updateMode", ...). Called once at start-up.
#pragma once

namespace engine {

void RegisterAnimComponents();

}  // namespace engine
