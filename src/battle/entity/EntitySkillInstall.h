// The entity side's answers to the links that wait for it: the map-effect pool's room change and end of
// battle in the run's links and the buffs' entity port; and the prefab names of the line effects with the
// super-skill classes.
#pragma once

// Called by InstallRunLinks.
void InstallEntitySkillRunLinks();
// Called once at start-up, before any prefab loads.
void RegisterEntitySkillComponents();
