// The one place where start-up hands every library's answers to the links of the libraries below it,
// and the start of the game's data: links, then the design tables, then the save.
#pragma once
#include <string>

// The hub's own answers: texts for the kit and the tables, sounds for the save.
void InstallHubLinks();
// The kit's answers from the engine's battle platform: ray casts and colliders.
void InstallEngineLinks();
// Every install (online, save, UI, battle, hub); in debug builds then logs the links that still answer
// neutrally (what is not built yet).
void InstallGameLinks();
// InstallGameLinks, then the table models built, then the save opened. The tables never read the save
// while they are built, so the order is only the natural one. Returns the line that says why the game
// cannot start (content without tables, an unusable save cipher or save folder), else "".
std::string StartGameData();
