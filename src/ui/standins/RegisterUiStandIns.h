// Stand-ins for the windows of screens not built yet, so that every start path can be played: the main
// screen (title, background and the currency bar it opens) and the currency bar when no real one is
// registered. Each issue that builds the real window replaces its stand-in.
#pragma once

// Registers the stand-ins whose names no real window class has taken. Call after the real registrations.
void RegisterUiStandIns();
