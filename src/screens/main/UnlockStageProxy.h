// The argument of the chapter-unlocked window: the chapter it presents.
#pragma once
#include <cstdint>

#include "src/ui/Proxy.h"

class UnlockStageProxy : public Proxy {
 public:
  struct Transfer {
    int32_t StageID = 0;
  };
  static constexpr const char* NAME = "UnlockStageProxy";
  explicit UnlockStageProxy(Transfer data) : Proxy(NAME, data) {}
};
