// What the monster kinds ask of parts of the battle still in their thin form: the drop scatter that
// takes a monster's list, and the emitter of the strengthened look. Each member holds its neutral
// answer; tests set them to watch what a monster hands over. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/battle/entity/BattleDropData.h"

class EntityBase;
namespace engine {
class GameObject;
}

struct MonsterLinks {
  // ReleaseModeManager.CreateGoods(position, list, radius in cells): the mode driver scatters the list.
  std::function<void(EntityBase* monster, engine::Vector3 position, const std::vector<BattleDropData>& list,
                     int32_t radius)>
      CreateGoods = [](EntityBase*, engine::Vector3 position, const std::vector<BattleDropData>& list, int32_t radius) {
        ModeCreateGoods(position, list, radius);
      };
  // StrenghEffectCtrl.InitMesh(entity) on the effect object. Neutral: the emitter keeps its own shape.
  std::function<void(engine::GameObject* effect, EntityBase* entity)> StrenghInitMesh = [](engine::GameObject*,
                                                                                             EntityBase*) {};

  static MonsterLinks& Get();
  static void Reset() { Get() = {}; }
  static void ModeCreateGoods(engine::Vector3 position, const std::vector<BattleDropData>& list, int32_t radius);
};
