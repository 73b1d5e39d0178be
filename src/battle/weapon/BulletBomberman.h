// The bomb of the Bomberman modes: while it lies, its map cell holds a bomb of blast length 5 on the
// room's danger grid; its end clears that cell.
#pragma once
#include "src/battle/weapon/BulletBombBase.h"

class BulletBomberman : public BulletBombBase {
 public:
  static constexpr int32_t kBlastLength = 5;

 protected:
  void OnInit() override;
  void OnOverDistance() override;

 private:
  engine::Vector3 mCell;  // where its record was made
  bool mMarked = false;
};
