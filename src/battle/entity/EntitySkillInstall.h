// The entity side's answers to the links that wait for it: the buffs' entity port; and the prefab names
// of the line effects with the super-skill classes.
#pragma once

// Called by InstallBattleLinks.
void InstallEntitySkillRunLinks();
// Called once at start-up, before any prefab loads.
void RegisterEntitySkillComponents();
