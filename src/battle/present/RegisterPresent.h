// Makes the presentation's component types known to prefabs by name (the sound manager and its pooled
// objects' self-return, the camera rig, the lightning line, the body-shaped aura, the ground wave, the
// fixed marker and the 3097 base). Called once at start-up with the other folders.
#pragma once

void RegisterPresentComponents();
