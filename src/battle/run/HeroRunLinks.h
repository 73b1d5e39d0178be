// Hands the battle run, the tables and the save the hero's answers: the hero built from its template,
// its position, absorb switch, room hooks, skills, MP, experience and attributes, the equipment upgrade
// bonus of the running attribute set, a worn piece's numbers and the resumed run's hero steps.
#pragma once

void InstallHeroRunLinks();
