// The kit's answers from the engine's physics: ray casts against the physics world and an object's
// collider components. The battle owns the physics world, so it hands these to the kit; start-up calls
// the install once (InstallGameLinks), a battle test whose rays must meet walls calls it in its set-up.
#pragma once

void InstallEngineLinks();
