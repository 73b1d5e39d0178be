// Hands the window system's answers to the links of the libraries below it (the kit's input mask, the
// save's windows and notifications). Called once at start-up by InstallGameLinks.
#pragma once

void InstallUiLinks();
