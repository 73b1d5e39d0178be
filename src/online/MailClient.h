// The save's mail calls on the game's backend (SaveLinks GetMailData, RemovePlayerMailData, ClaimMail).
#pragma once

void InstallMailLinks();
