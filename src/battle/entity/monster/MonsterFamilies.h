// The registration functions of the monster folder's family files (one per file, one line per id) and
// the field reader every entity component of a template shares.
#pragma once
#include "engine/assets/FieldReader.h"
#include "src/battle/entity/EntityBase.h"

namespace monster_families {

// The entity root's template fields: its class name, bar name and the two line-of-fire markers.
template <typename T>
void ReadEntity(T& e, const engine::FieldReader& f) {
  e.ClassName = f.String("ClassName", e.ClassName);
  e.HPSliderName = f.String("HPSliderName", e.HPSliderName);
  f.Ref("CantHitTarget", e.CantHitTarget);
  f.Ref("HitTarget", e.HitTarget);
}

void RegisterEntityBoss5004_5060();
void RegisterEntitySoldier3002_3128();
void RegisterEntityPartBody1801_1804();
void RegisterEntityTower8001_8005();

}  // namespace monster_families
