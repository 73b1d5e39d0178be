// Makes the few battle objects that are never pooled: a fresh copy of a template each time, parented
// with a zero local placement when a parent is given. One instance for the app's life; holds nothing.
#pragma once
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Entity3097BaseCtrl;

class BattleResourceCreator {
 public:
  static BattleResourceCreator& Instance();

  // The base's world height is set to 0 after parenting (x and z kept).
  Entity3097BaseCtrl* Get3097Base(engine::Transform* parent);
  engine::GameObject* GetFootCircle(engine::Transform* parent);
  engine::GameObject* GetHead_Pet(engine::Transform* parent);
  engine::GameObject* GetFoodEquipEffect_Equip(engine::Transform* parent);
  engine::GameObject* GetFoodEquipEffect_EquipExp(engine::Transform* parent);
  // A copy of the template at path (none when missing).
  engine::GameObject* Get(const std::string& path, engine::Transform* parent);
};
