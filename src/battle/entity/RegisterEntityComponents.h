// The entity folder's one registration: its component types for prefabs by name (the entity root, the
// body mask and its two kinds, the HP bar, the hit-reaction component, the timed despawn, the hero, the
// monster kinds, the joystick and the line effects).
#pragma once

struct Registries;

void RegisterEntity(Registries& registries);
