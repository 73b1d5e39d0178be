// Registers the battle page's components (its widgets, both battle pages, the chapter windows' and the
// key window's controllers) and the mediators of the chapter list, chapter-unlocked, next-chapter and
// key windows. Call once at start, before the stand-ins.
#pragma once

void RegisterBattlePage();
