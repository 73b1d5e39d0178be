// The arguments of the windows the window manager opens with a typed call. Each record travels in its
// window's proxy, registered under the proxy's name just before the window opens (a later opening
// replaces it). The windows themselves belong to the screens that build them.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/tables/models/DropModel.h"
#include "src/ui/Proxy.h"

class CRespUserLoginPacket;

// Who asks the gold purchase for the gold still missing (reported with the purchase).
enum class CoinExchangeSource : int32_t {
  EKEY = 0,
  EEQUIP_UPGRADE = 1,
  ETALENT = 2,
  EBLACK_SHOP = 3,
  EFIRST_SHOP = 4,
  EHERO_UPGRADE = 5,
  EHERO_BUY = 6,
  EHERO_ASCEND = 7,
};

class RewardSimpleProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<DropModel::DropData> list;
    std::function<void()> callBack;
  };
  static constexpr const char* NAME = "RewardSimpleProxy";
  explicit RewardSimpleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class RewardShowProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<DropModel::DropData> list;
  };
  static constexpr const char* NAME = "RewardShowProxy";
  explicit RewardShowProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class PushNotiRewardProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<DropModel::DropData> list;
    std::string text;   // language id of the description
    std::string title;  // language id of the title
  };
  static constexpr const char* NAME = "PushNotiRewardProxy";
  explicit PushNotiRewardProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class GoldBuyModuleProxy : public Proxy {
 public:
  struct Transfer {
    CoinExchangeSource buytype = CoinExchangeSource::EEQUIP_UPGRADE;
    int64_t gold = 0;  // the gold still needed
    std::function<void(int32_t)> callback;
  };
  static constexpr const char* NAME = "GoldBuy";
  explicit GoldBuyModuleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class ShopSingleProxy : public Proxy {
 public:
  enum class SingleType : int32_t { eDiamond = 0 };
  struct Transfer {
    SingleType type = SingleType::eDiamond;
  };
  static constexpr const char* NAME = "ShopSingleProxy";
  explicit ShopSingleProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class ServerAssertProxy : public Proxy {
 public:
  struct Transfer {
    int64_t assertendtime = 0;
  };
  static constexpr const char* NAME = "ServerAssertProxy";
  explicit ServerAssertProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class AdInsideProxy : public Proxy {
 public:
  enum class EnterSource : int32_t { eKey = 0, eGameTurn = 1 };
  struct Transfer {
    EnterSource source = EnterSource::eKey;
    std::function<void()> finish_callback;
  };
  static constexpr const char* NAME = "AdInsideProxy";
  explicit AdInsideProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class ChangeAccountProxy : public Proxy {
 public:
  struct Transfer {
    std::function<void()> callback_sure;     // take the server's account
    std::function<void()> callback_confirm;  // keep the local one
  };
  static constexpr const char* NAME = "ChangeAccountProxy";
  explicit ChangeAccountProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};
