// Registers what developer builds add to the game: the cheat panel's components, the tuning window (49),
// the test window (76) and the test scenes' components. The app calls it only with DORVELIN_DEVTOOLS.
#pragma once

struct Registries;

void RegisterTools(Registries& registries);
