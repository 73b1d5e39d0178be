// The workshop's changes of the bag, shared by the fuse screen, the quick fuse and the bulk dismantle:
// one fusion (the main piece one quality up, each copy's level cost given back, the copies removed, the
// refunds granted, all of it one change of the save), the quick fuse's grouping by threes, the merge of
// reward entries by id, and a dismantled batch. Screens hold copies of the pieces they show; every rule
// finds the pieces in the bag again by unique id and acts only on what is still there.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/models/DropModel.h"

class EquipCombineRule {
 public:
  struct Fused {
    LocalSave::EquipOne equip;                     // the main piece as it is now, one quality up
    std::vector<DropModel::DropData> refunds;      // what the copies' levels cost, merged by kind and id
  };

  // One fusion, applied whole or not at all: the main piece must still be in the bag with the id it was
  // chosen with, and every material must be a different piece of that id still in the bag. Otherwise
  // nothing changes, the reason is reported under tag, and nothing is returned. The refunds are granted
  // here; the caller only shows them.
  static std::optional<Fused> Fuse(const std::string& mainUniqueID, int32_t mainEquipID,
                                   const std::vector<std::string>& mats, const char* tag);

  // Adds each entry of source to the first entry of target with the same id (the kind is not compared),
  // or appends it when target has none.
  static void MergeById(const std::vector<DropModel::DropData>& source, std::vector<DropModel::DropData>& target);

  // The gold and material a dismantling of the piece would give, as whole numbers.
  static int64_t GoldRefund(const LocalSave::EquipOne& one);
  static int64_t MaterialRefund(const LocalSave::EquipOne& one);

  // Dismantles the chosen pieces still in the bag, in order, as one change of the save; pieces gone are
  // skipped. The dismantle event is logged for every chosen piece. Returns the granted entries, merged by id.
  static std::vector<DropModel::DropData> DismantleAll(const std::vector<LocalSave::EquipOne>& chosen);

  // The analytics events of a fusion and of a dismantling.
  static void LogFuse(const LocalSave::EquipOne& fused);
  static void LogDismantle(int32_t equipID);
};
