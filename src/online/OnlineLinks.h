// Hands the online services' answers to the links of the libraries below them (the kit's server clock).
// Called once at start-up by InstallGameLinks.
#pragma once

void InstallOnlineLinks();
