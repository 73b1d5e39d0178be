// The one place where start-up hands every library's answers to the links of the libraries below it,
// and the checks that the game's data can be used before anything is read.
#pragma once
#include <string>

// The hub's own answers: texts for the kit and the tables, sounds for the save.
void InstallHubLinks();
// The battle's calls up to the screens and the hub (BattleLinks): floating numbers, the holder's pool and
// sound player, the battle starts. Part of InstallHubLinks.
void InstallGameLogicLinks();
// Every install (online, save, UI, battle, hub); in debug builds then logs the links that still answer
// neutrally (what is not built yet).
void InstallGameLinks();
// InstallGameLinks, then the checks that the game can start at all: content that holds tables, a usable
// save cipher and save folder. Nothing is read yet: the launcher loads the tables and opens the save.
// Returns the line that says why the game cannot start, else "".
std::string StartGameData();
