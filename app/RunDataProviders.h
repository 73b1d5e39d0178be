// The entity code's questions about the running battle (its game mode, the run's gold, the monsters' extra
// HP, the challenge's rules, the room number), answered from the run data and the room generator. Filled
// by the app, which sits above both.
#pragma once

void InstallRunDataProviders();
