// The arguments of the personal offer pop-up (122) and of the selection window (123).
#pragma once
#include <cstdint>
#include <functional>

namespace engine {
class Transform;
}

class PersonalOfferPopupProxy {
 public:
  static constexpr const char* NAME = "PersonalOfferPopupProxy";
  struct Transfer {
    int32_t OfferID = 0;
    std::function<void()> onRefresh;
    engine::Transform* UIdestinationPos = nullptr;  // where the dismissed pop-up flies to
  };
};

class PersonalOfferItemSelectProxy {
 public:
  static constexpr const char* NAME = "PersonalOfferItemSelectProxy";
  struct Transfer {
    int32_t OfferID = 0;
    int32_t Pos = -1;  // the basket index of the slot to start with; -1 the first slot
    std::function<void()> onRefresh;
  };
};
