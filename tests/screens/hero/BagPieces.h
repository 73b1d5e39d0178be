// Putting a piece into the save's bag the way the game's rewards do, for the hero screens' tests.
#pragma once
#include <cstdint>
#include <string>

#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"

namespace herotest {

// Adds count of equipment id at level; returns the unique id the piece has in the bag (a stacking
// item joins the stack already there, and the stack's id comes back).
inline std::string AddPiece(LocalSave::EquipData* bag, int32_t id, int32_t level, int32_t count) {
  LocalSave::EquipOne one;
  one.UniqueID = Utils::GenerateUUID();
  one.EquipID = id;
  one.Level = level;
  one.Count = count;
  one.bNew = false;
  bag->AddEquipInternal(one);
  LocalSave::EquipOne* added = bag->GetEquipByUniqueID(one.UniqueID);
  return added != nullptr ? added->UniqueID : bag->GetPropByID(id)->UniqueID;
}

}  // namespace herotest
