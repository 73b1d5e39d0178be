// Hands the holder's run data, drop rules, preloading and tutorial to the battle's links (BattleLinks).
// Called by InstallHubLinks.
#pragma once

void InstallRunHubLinks();
