// The weapon folder's one registration: the weapon classes by name ("Weapon" + id) in the weapon registry
// and every bullet class as a prefab component type.
#pragma once

struct Registries;

void RegisterWeapon(Registries& registries);
