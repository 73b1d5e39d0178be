// The hero, artifact and talent screens' classes: their window mediators and view components. Called by
// the folder's registration.
#pragma once

struct Registries;

void RegisterHeroCardScreens(Registries& registries);
