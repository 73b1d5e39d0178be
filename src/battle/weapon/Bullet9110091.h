// The second group of cone strikes, behaving as Bullet9110011 (9110092 to 9110094 under their ids).
#pragma once
#include "src/battle/weapon/Bullet9110011.h"

class Bullet9110091 : public Bullet9110011 {
 public:
  explicit Bullet9110091(int32_t ownId = 9110091) : Bullet9110011(ownId) {}
};
