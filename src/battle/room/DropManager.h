// The drop rules of the current run, in the thin form the holder needs until the rooms and drops are
// built: the drops counted in the run, back to none at each reset.
#pragma once
#include <cstdint>

class DropManager {
 public:
  void Reset() { mDropCount = 0; }
  void SetDropCount(int32_t count) { mDropCount = count; }
  int32_t GetDropCount() const { return mDropCount; }

 private:
  int32_t mDropCount = 0;
};
