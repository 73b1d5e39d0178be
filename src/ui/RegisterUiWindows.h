// Registers the window mediator classes of the window system itself (the mask and loading overlays) with
// the class registry the window manager makes mediators from. Safe to call more than once.
#pragma once

void RegisterUiWindows();

// The window classes of the shared widgets: the currency bars, the reward and the selection pop-ups.
void RegisterCurrencyWindows();
void RegisterRewardWindows();
