// The skill folder's answers to the run's links: the skill-object registry emptied at a battle's start,
// its room change and its end.
#pragma once

// Called by InstallRunLinks.
void InstallSkillRunLinks();
