// Makes the monster folder's component types known to prefabs by name: the call entity's kinds (monster,
// strengthened monster, boss, tower, part body), every per-id class, and the two small components that
// mark a shield piece's owner and report a charge's collisions. Called once with the entity folder.
#pragma once

void RegisterMonsterComponents();
