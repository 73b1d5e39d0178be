// The drop rules of the current run, in the thin form the holder needs until the rooms and drops are
// built: a reset per run.
#pragma once
#include <cstdint>

class DropManager {
 public:
  void Reset() { ++mResetCount; }
  int32_t mResetCount = 0;
};
