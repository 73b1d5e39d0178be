// Hands the tables and the save the hero's answers: the equipment upgrade bonus of the running attribute
// set, a worn piece's numbers and the resumed run's hero steps. Called by InstallBattleLinks.
#pragma once

void InstallHeroSaveLinks();
