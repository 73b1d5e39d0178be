// The registration functions of the monster folder's family files (one per file, one line per id).
#pragma once

namespace monster_families {

void RegisterEntityBoss5004_5060();
void RegisterEntitySoldier3002_3128();
void RegisterEntityPartBody1801_1804();
void RegisterEntityTower8001_8005();

}  // namespace monster_families
