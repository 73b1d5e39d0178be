// Hands the battle run's answers to the table and save links (the run data, the running generator and
// its mode rules, the resume path). Called by InstallBattleLinks.
#pragma once

void InstallRunLinks();
