// The battle-loading window's arguments: what to run while loading and after it, and the kind of loading
// it shows. Registered by WindowUI::ShowLoading just before the window opens.
#pragma once
#include <cstdint>
#include <functional>

#include "src/ui/Proxy.h"

class BattleLoadProxy : public Proxy {
 public:
  enum class LoadingType : int32_t { eMiss = 0, eFirstBattle = 1 };
  struct BattleLoadData {
    std::function<void()> LoadingDo;
    std::function<void()> LoadEnd1Do;
    std::function<void()> LoadEnd2Do;
    LoadingType loadingType = LoadingType::eMiss;
  };
  static constexpr const char* NAME = "BattleLoadProxy";
  explicit BattleLoadProxy(BattleLoadData data) : Proxy(NAME, std::move(data)) {}
};
