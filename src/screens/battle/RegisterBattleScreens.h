// The battle screens folder's one registration: the view components of their templates with the prefab
// loader and the mediators of the battle (3), battle loading (20), resume-battle (52) and the flow's
// windows with the window registry.
#pragma once

struct Registries;

void RegisterScreensBattle(Registries& registries);
