/*
 * Applies fusions and dismantlings to the bag in the save and returns what they gave back, so that
 * screens only have to show it. Fuse first checks every piece against the bag and then makes all
 * its changes inside one OneChange scope, which keeps a refused fusion free of side effects.
 * DismantleAll uses the same kind of scope but passes over pieces that are gone. Neither method
 * opens a window, and the event for a fusion is left to the caller through LogFuse.
 */
#include "src/screens/hero/EquipCombineRule.h"

#include <set>

#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"

namespace {
constexpr const char* kCombineSource = "EEquip_Combine";  // EquipSource 5
}  // namespace

std::optional<EquipCombineRule::Fused> EquipCombineRule::Fuse(const std::string& mainUniqueID, int32_t mainEquipID,
                                                              const std::vector<std::string>& mats, const char* tag) {
  LocalSave* save = LocalSave::Instance();
  LocalSave::EquipOne* main = save->GetEquipByUniqueID(mainUniqueID);
  // Both ids must match, so a piece that is still in the bag but no longer has the chosen EquipID
  // is refused too.
  if (main == nullptr || main->EquipID != mainEquipID) {
    SdkManager::Bugly_Report(tag, "fuse: main piece " + mainUniqueID + " of " + std::to_string(mainEquipID) +
                                      " is no longer in the bag as chosen; nothing fused");
    return std::nullopt;
  }
  // Starting the set with the main piece keeps it from serving as its own material. With main A
  // and materials B, B the second insert fails and the fusion is refused.
  std::set<std::string> seen{mainUniqueID};
  for (const std::string& uid : mats) {
    const LocalSave::EquipOne* mat = save->GetEquipByUniqueID(uid);
    if (mat == nullptr || mat->EquipID != mainEquipID || !seen.insert(uid).second) {
      SdkManager::Bugly_Report(tag, "fuse: material " + uid + " is no longer in the bag as chosen; nothing fused");
      return std::nullopt;
    }
  }
  // This is the last check before the first write; a new condition belongs above the change scope
  // too.
  if (!main->QualityCanUp()) {
    SdkManager::Bugly_Report(tag, "fuse: " + std::to_string(mainEquipID) + " has no next quality; nothing fused");
    return std::nullopt;
  }

  Fused result;
  {
    // The raised piece, the copies gone and the gold given back reach the disk together or not at all.
    LocalSave::OneChange change(save);
    main->QualityUp();
    // Copied after QualityUp, so the result carries the raised piece and not the chosen one.
    result.equip = *main;
    for (const std::string& uid : mats) {
      // The refund is worked out from the bag entry, so it has to be collected before Equip_Remove
      // takes that entry away.
      if (const LocalSave::EquipOne* mat = save->GetEquipByUniqueID(uid)) mat->CombineReturn(result.refunds);
      save->Equip_Remove(uid);
    }
    if (save->mEquip()) save->mEquip()->Refresh();  // also with no materials the raised piece is saved
    save->AddProps(result.refunds);
  }
  return result;
}

void EquipCombineRule::MergeById(const std::vector<DropModel::DropData>& source,
                                 std::vector<DropModel::DropData>& target) {
  // For example, a target holding 5 of id 1 merged with 3 of id 1 and 4 of id 2 ends as 8 of id 1
  // and 4 of id 2.
  for (const DropModel::DropData& entry : source) DropModel::MergeInto(target, entry, false);
}

int64_t EquipCombineRule::GoldRefund(const LocalSave::EquipOne& one) {
  // The flag selects the refund: true asks for gold here, false for material in MaterialRefund.
  return LocalModelManager::Instance().EquipUpgradeModel().GetQuantityRefund(one.Level, true, one.Quality());
}

int64_t EquipCombineRule::MaterialRefund(const LocalSave::EquipOne& one) {
  return LocalModelManager::Instance().EquipUpgradeModel().GetQuantityRefund(one.Level, false, one.Quality());
}

std::vector<DropModel::DropData> EquipCombineRule::DismantleAll(const std::vector<LocalSave::EquipOne>& chosen) {
  LocalSave* save = LocalSave::Instance();
  std::vector<DropModel::DropData> granted;
  {
    LocalSave::OneChange change(save);
    for (const LocalSave::EquipOne& piece : chosen) {
      if (LocalSave::EquipOne* owned = save->GetEquipByUniqueID(piece.UniqueID)) {
        const LocalSave::EquipOne copy = *owned;  // the entry goes with the dismantling
        std::vector<DropModel::DropData> refund = copy.DismantleRefund(copy, true);
        granted.insert(granted.end(), refund.begin(), refund.end());
      }
      LogDismantle(piece.EquipID);
    }
  }
  std::vector<DropModel::DropData> merged;
  // Merging happens after the change is complete and shapes only the returned list, not what was
  // granted.
  MergeById(granted, merged);
  return merged;
}

void EquipCombineRule::LogFuse(const LocalSave::EquipOne& fused) {
  AnalyticsManager::LogEventEquipment("GET", fused.EquipID, 1, fused.Level, kCombineSource, 0);
  AnalyticsManager::LogEventFuse("end", fused.EquipID, "success", "");
}

void EquipCombineRule::LogDismantle(int32_t equipID) { AnalyticsManager::LogEventDismantle(std::to_string(equipID)); }
