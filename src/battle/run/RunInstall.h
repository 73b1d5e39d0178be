// Hands the battle run's answers to the table and save links (the run data, the running generator and
// its mode rules, the resume path) and registers the run's scene components. Called by InstallBattleLinks.
#pragma once

void InstallRunLinks();
