// What the equipment information window is opened with: the entry shown, the mode, and the opener's
// callbacks (the character page's refreshes, or the mystery shop's purchase).
#pragma once
#include <cstdint>
#include <functional>

#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/ui/Proxy.h"

class BlackItemOnectrl;

class EquipInfoModuleProxy : public Proxy {
 public:
  enum class InfoType : int32_t { eNormal = 0, eBuy = 1 };
  struct Transfer {
    // An owned entry (eNormal: the window works on the bag's entry of this unique id) or the shop's
    // preview entry (eBuy), never put into the bag.
    LocalSave::EquipOne one;
    InfoType type = InfoType::eNormal;
    BlackItemOnectrl* buy_itemone = nullptr;
    std::function<void(BlackItemOnectrl*)> buy_callback;
    // The character page's refreshes after a level-up, a wear or take-off, and a dismantle.
    std::function<void()> updatecallback;
    std::function<void()> wearcallback;
    std::function<void()> dismantlecallback;
  };
  static constexpr const char* NAME = "EquipInfoModuleProxy";
  explicit EquipInfoModuleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class EquipDismantleProxy : public Proxy {
 public:
  struct Transfer {
    LocalSave::EquipOne one;
    std::function<void()> onClose;              // the information window's close
    std::function<void()> onDismantleComplete;  // the opener's refresh, after onClose
  };
  static constexpr const char* NAME = "EquipDismantleProxy";
  explicit EquipDismantleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class EquipBuyInfoProxy : public Proxy {
 public:
  struct Transfer {
    BlackItemOnectrl* itemone = nullptr;
    std::function<void(BlackItemOnectrl*)> callback;
  };
  static constexpr const char* NAME = "EquipBuyInfoProxy";
  explicit EquipBuyInfoProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
