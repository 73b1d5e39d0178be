// The AI folder's one registration: every attack controller and behaviour class by name.
#pragma once

struct Registries;

void RegisterAI(Registries& registries);
