/*
 * Makes template instances through Create; the fixed creators add a path, and those that want a
 * component go through Get, which calls Missing when the component is not there.
 */
#include "src/ui/UIResourceCreator.h"

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/UILineCtrl.h"

UIResourceCreator& UIResourceCreator::Instance() {
  static UIResourceCreator creator;
  return creator;
}

engine::GameObject* UIResourceCreator::Create(const std::string& path, engine::Transform* parent) {
  engine::GameObject* o = engine::Resources::Instantiate(path);
  if (o == nullptr) return nullptr;  // the store reported the missing template
  // Without a parent the instance keeps the place that Instantiate gave it.
  if (parent != nullptr) GameTools::SetParentNormal(o, parent);
  return o;
}

// Reports and destroys, so that no instance is left that the caller, who gets nullptr from Get,
// can't reach.
void UIResourceCreator::Missing(engine::GameObject* o, const std::string& path) {
  SdkManager::Bugly_Report("UIResourceCreator", path + " has not the component asked for");
  engine::Object::Destroy(o);
}

PropOneEquip* UIResourceCreator::GetPropOneEquip(engine::Transform* parent) {
  return Get<PropOneEquip>("UIPanel/CharUI/EquipPropOne", parent);
}

UILineCtrlOne* UIResourceCreator::GetUILineOne(engine::Transform* parent) {
  return Get<UILineCtrlOne>("UIPanel/ACommon/UILineOne", parent);
}

engine::GameObject* UIResourceCreator::GetEquipOne_UP(engine::Transform* parent) {
  return Create("UIPanel/CharUI/Equip_Up", parent);
}
