// The sweep: its first box slides from the bullet to centerz ahead in playtime seconds, switches off at
// full reach, and the bullet ends when playtime has passed.
#pragma once
#include <optional>

#include "src/battle/weapon/BulletBase.h"
#include "src/core/ConditionBase.h"

class Bullet1031 : public BulletBase {
 public:
  float playtime = 0.25f;
  float centerz = 11.8f;
  float starttime = 0.0f;
  std::optional<ConditionTime> mCondition1;

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
