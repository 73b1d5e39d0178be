// The stand-in for a window of a screen not built yet: the currency bar when no real one is registered.
// The issue that builds the real window replaces it.
#pragma once

// Registers the stand-ins whose names no real window class has taken. Call after the real registrations.
void RegisterUiStandIns();
