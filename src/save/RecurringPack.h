// One pack of the recurring season's day: a Shop row, bought at most once a day.
#pragma once
#include <cstdint>

struct RecurringPack {
  int32_t ID = 0;
  bool IsAvailable = true;

  template <class V>
  void Fields(V& v) {
    v("ID", ID);
    v("IsAvailable", IsAvailable);
  }
};
