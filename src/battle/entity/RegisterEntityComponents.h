// Makes the entity folder's component types known to prefabs by name: the entity root, the body mask
// (and its two kinds), the HP bar, the hit-reaction component and the timed despawn. Called once at
// start-up with the other folders.
#pragma once

void RegisterEntityComponents();
