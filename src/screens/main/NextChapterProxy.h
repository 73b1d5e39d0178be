// The next-chapter pop-up's proxy; it carries nothing and the pop-up reads none.
#pragma once
#include "src/ui/Proxy.h"

class NextChapterProxy : public Proxy {
 public:
  struct Transfer {};
  static constexpr const char* NAME = "NextChapterProxy";
  NextChapterProxy() : Proxy(NAME, Transfer{}) {}
};
