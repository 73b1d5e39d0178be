// The battle screens' calls into the battle's presentation and hero, filled by the app, which sits above
// both: the battle music, the camera's opening zoom and size, the hero's level-up show.
#pragma once

void InstallBattleScreenProviders();
