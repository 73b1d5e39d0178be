// Hands the online services' answers to the links of the libraries below them (the kit's server clock,
// the save's analytics events and server time).
// Called once at start-up by InstallGameLinks.
#pragma once

void InstallOnlineLinks();
