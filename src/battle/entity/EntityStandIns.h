// A thin stand-in of a class the entity root calls that a later issue builds: the level-progress
// animator. It keeps its real name and only the operations the root calls, doing the neutral thing.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/skill/BuffCtrl.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/WeaponBase.h"

namespace engine {
class Transform;
}
class EntityBase;
class BulletBase;

// The level-progress animator of the battle screen: counts level-ups against the experience each level
// needs, carrying the remainder over.
class ProgressAniManager {
 public:
  void Init(int32_t level, float value, const std::map<int32_t, float>& levelToExp) {
    currentlevel = level;
    currentvalue = value;
    explist = levelToExp;
  }
  void Play(float gain) {
    currentvalue += gain;
    for (auto it = explist.find(currentlevel); it != explist.end() && it->second > 0 && currentvalue >= it->second;
         it = explist.find(currentlevel)) {
      currentvalue -= it->second;
      ++currentlevel;
    }
  }
  void Deinit() {}
  int32_t currentlevel = 1;
  float currentvalue = 0.0f;
  std::map<int32_t, float> explist;
};
