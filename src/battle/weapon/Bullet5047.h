// The wide weave: a period of 2.4 s, a swing of 2.5 and the curve its creator names in its first
// argument (5049 and 5130 are the same).
#pragma once
#include "src/battle/weapon/Bullet5046.h"

class Bullet5047 : public Bullet5046 {
 protected:
  void OnSetArgs() override;
};
