// The application's facade of the window system. Made at the end of the start; making it opens the first
// window: Login, or the intro story until one has played to its end (the enciphered preference "first_cg",
// stored by the intro when its story ends).
#pragma once
#include <string>

#include "src/ui/Facade.h"

class AppFacade : public Facade {
 public:
  static constexpr const char* FirstStartKey = "first_cg";

 protected:
  friend class Facade;
  explicit AppFacade(std::string key) : Facade(std::move(key)) {}
  void InitializeView() override;
};
