// The entity side's answers to the links that wait for it: the buffs' entity port.
#pragma once

// Called by InstallBattleLinks.
void InstallEntitySkillRunLinks();
