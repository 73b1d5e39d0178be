// The arguments of the level-up skill choice (window 11): why it opens. Registered by the opener just
// before the window opens; it stays until the next registration replaces it.
#pragma once
#include <cstdint>

#include "src/ui/Proxy.h"

class ChooseSkillProxy : public Proxy {
 public:
  enum class ChooseSkillType : int32_t { eLevelUp = 0, eFirstJoin = 1 };
  struct Transfer {
    ChooseSkillType type = ChooseSkillType::eLevelUp;
    int32_t level = 0;  // the level a level-up choice was earned at; 0: the hero's level when it is drawn
  };
  static constexpr const char* NAME = "ChooseSkillProxy";
  explicit ChooseSkillProxy(Transfer data) : Proxy(NAME, data) {}

  // Registers a transfer of this type (0 level-up, 1 first join) earned at `level` (0: the hero's).
  static void Register(int32_t type, int32_t level = 0);
};
