// Makes the presentation's component types known to prefabs by name (the sound manager and its pooled
// objects' self-return, the camera rig, the lightning line, the body-shaped aura, the ground wave, the
// fixed marker and the 3097 base): the presentation folder's one registration.
#pragma once

struct Registries;

void RegisterPresent(Registries& registries);
