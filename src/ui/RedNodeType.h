// The notification badge's styles: red or green, with a count, a dot, an icon or a gem.
#pragma once
#include <cstdint>

enum class RedNodeType : int32_t {
  eInvalid = 0,
  eRedCount = 100,
  eRedEmpty = 110,
  eRedWear = 120,
  eRedNew = 130,
  eRedUp = 140,
  eGreenCount = 200,
  eGreenEmpty = 210,
  eGreenUp = 220,
  eWarning = 240,
  eGem = 300,
};
