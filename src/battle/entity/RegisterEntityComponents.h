// Makes the entity presentation components known to prefabs by name: the body mask (and its two
// kinds), the HP bar and the hit-reaction component. Called once at start-up with the other folders.
#pragma once

void RegisterEntityComponents();
