// Registers the window mediator classes of the window system itself (the mask and loading overlays) with
// the class registry the window manager makes mediators from. Safe to call more than once.
#pragma once

void RegisterUiWindows();
