// Hands the battle run the monster side of its links: the registry's enemy count and clearing for the run.
// Called by InstallBattleLinks.
#pragma once

void InstallMonsterRunLinks();
