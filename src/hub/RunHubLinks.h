// Hands the holder's run data, drop rules, preloading, sounds and tutorial to the battle run's links.
// Called by InstallHubLinks.
#pragma once

void InstallRunHubLinks();
