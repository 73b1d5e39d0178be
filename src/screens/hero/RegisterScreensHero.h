// The hero and equipment screens' one registration: the view components of the equipment widgets.
#pragma once

struct Registries;

void RegisterScreensHero(Registries& registries);
