// Hands the battle run the monster side of its links: the registry's enemy count and clearing for the run, the room builder's entity set-up (flags, room type, Init, the summoned entry), the split
// groups and the room generator told of each death. Called by InstallBattleLinks.
#pragma once

void InstallMonsterRunLinks();
