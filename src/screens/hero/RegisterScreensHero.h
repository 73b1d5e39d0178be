// The hero and equipment screens' one registration: the view components of the equipment widgets
// and of the information window's material line.
#pragma once

struct Registries;

void RegisterScreensHero(Registries& registries);
