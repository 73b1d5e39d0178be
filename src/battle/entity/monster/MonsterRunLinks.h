// Hands the battle run the monster side of its links: the registry's enemy count, clearing and teardown
// for the run, the room builder's entity set-up (flags, room type, Init, the summoned entry), the split
// groups and the room generator told of each death. Called once from the run's install.
#pragma once

void InstallMonsterRunLinks();
