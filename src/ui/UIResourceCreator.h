// Makes new instances of the shared item templates: by path, by path with a component wanted, and the
// fixed creators of the items whose classes are built. Every instance belongs to the caller.
#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class EquipOneCtrl;
class EquipWearCtrl;
class PropOneEquip;
class UILineCtrlOne;

class UIResourceCreator {
 public:
  static UIResourceCreator& Instance();

  // A new instance of the template, parented (normalised) when a parent is given; none when missing.
  engine::GameObject* Create(const std::string& path, engine::Transform* parent = nullptr);
  // The component of a new instance; none (and the instance destroyed) when it lacks it.
  template <typename T>
  T* Get(const std::string& path, engine::Transform* parent = nullptr) {
    engine::GameObject* o = Create(path, parent);
    if (o == nullptr) return nullptr;
    T* component = static_cast<T*>(engine::detail::FindComponent(o, &engine::detail::CastTo<T>,
                                                                  engine::detail::Reach::Self, true));
    if (component == nullptr) Missing(o, path);
    return component;
  }

  PropOneEquip* GetPropOneEquip(engine::Transform* parent = nullptr);
  UILineCtrlOne* GetUILineOne(engine::Transform* parent = nullptr);
  engine::GameObject* GetEquipOne_UP(engine::Transform* parent = nullptr);
  // The equipment cell and its "equipped" marker. Their classes belong to the screens above this
  // library, so the component is looked up where the caller knows the class.
  template <typename T = EquipOneCtrl>
  T* GetEquip(engine::Transform* parent = nullptr) {
    return Get<T>("UIPanel/CharUI/EquipOne", parent);
  }
  template <typename T = EquipWearCtrl>
  T* GetEquipWear(engine::Transform* parent = nullptr) {
    return Get<T>("UIPanel/CharUI/equipwear", parent);
  }

 private:
  static void Missing(engine::GameObject* o, const std::string& path);
};
