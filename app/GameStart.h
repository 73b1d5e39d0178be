// The game's own start-up, attached to the app host: the component types, the links, the checks that the
// game can run, then the one scene, whose launcher starts the game. Attaches once a process.
#pragma once

inline constexpr const char* GameScenePath = "Scene/Game";
// Developer builds only: the cheat panel put under the UI root.
inline constexpr const char* CheatPanelPath = "Scene/CheatPanel";

void AttachGameStart();
