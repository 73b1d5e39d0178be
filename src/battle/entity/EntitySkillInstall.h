// The entity side's answers to the links that wait for it: the map-effect pool's room change and end of
// battle in the run's links, the entity rows of the weapons' links and the buffs' entity port.
#pragma once

// Called by InstallRunLinks.
void InstallEntitySkillRunLinks();
