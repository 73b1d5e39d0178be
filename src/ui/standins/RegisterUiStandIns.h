// The stand-in for a window of a screen not built yet: the currency bar when no real one is registered.
// The issue that builds the real window replaces it.
#pragma once

struct Registries;

// Registers the stand-ins whose names no real window class has taken: the app's list runs it after
// every folder with real windows.
void RegisterUiStandIns(Registries& registries);
