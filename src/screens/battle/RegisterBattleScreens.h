// Registers the battle screens: the view components of their templates with the prefab loader and the
// mediators of the battle (3), battle loading (20) and resume-battle (52) windows with the window
// registry. Call before the stand-ins are registered; safe to call more than once.
#pragma once

void RegisterBattleScreens();
