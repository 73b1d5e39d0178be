// Hands the room run, the tables and the save the hero's answers: its presence, position, learnt skills and
// MP for the run, the equipment upgrade bonus of the running attribute set, a worn piece's numbers and the
// resumed run's hero steps. Called by InstallBattleLinks.
#pragma once

void InstallHeroRunLinks();
