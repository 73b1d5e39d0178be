// The kind of platform account the player signed in with (none, two social kinds, game services).
// Stored in the account record as its number.
#pragma once
#include <cstdint>

enum class LoginType : int32_t {
  eInvalid = 0,
  eWeiXin = 1,
  eGP = 2,
  eGameCenter = 3,
};
