// The bridge to the phone platform's native layer. This build has none: the platform game services
// count as unavailable, so the legacy platform sign-in reports failure at once.
#pragma once
#include "src/core/CInstance.h"

class App2AndroidHelper : public CInstance<App2AndroidHelper> {
 public:
  bool is_gp_avalible() const { return false; }

  // Handles to the native platform class and object; never filled here.
  void* jc = nullptr;
  void* jo = nullptr;
};
