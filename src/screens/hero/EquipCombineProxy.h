// The arguments of the workshop's windows: the craft window's opener close action (31), the fuse
// result's fused piece and refunds (38), and the pieces the quick fuse may group (114).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/Proxy.h"

class EquipCombineProxy : public Proxy {
 public:
  struct Transfer {
    std::function<void()> onClose;
  };
  static constexpr const char* NAME = "EquipCombineProxy";
  explicit EquipCombineProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class EquipCombineUpProxy : public Proxy {
 public:
  struct Transfer {
    LocalSave::EquipOne equip;  // the fused piece, already of its new quality
    std::function<void()> onClose;
    std::vector<std::string> mats;  // the consumed copies' unique ids, in slot order
    // What the copies' levels gave back; already granted, the window only shows it.
    std::vector<DropModel::DropData> refunds;
    void AddMatUniqueID(const std::string& id) { mats.push_back(id); }
  };
  static constexpr const char* NAME = "EquipCombineUpProxy";
  explicit EquipCombineUpProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class EquipQuickCombineProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<LocalSave::EquipOne> listEquip;  // copies, in the fuse screen's display order
    std::function<void()> onCombine;
  };
  static constexpr const char* NAME = "EquipQuickCombineProxy";
  explicit EquipQuickCombineProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
