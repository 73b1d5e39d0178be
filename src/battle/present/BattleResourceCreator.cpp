/*
 * Instantiates battle objects from fixed template paths, all through Get, which places the copy
 * under a parent if there is one. A missing template gives null, and the named getters pass that
 * on.
 */
#include "src/battle/present/BattleResourceCreator.h"

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/present/EffectCtrls.h"
#include "src/core/GameTools.h"

BattleResourceCreator& BattleResourceCreator::Instance() {
  // Built on the first call and shared by all later ones.
  static BattleResourceCreator instance;
  return instance;
}

engine::GameObject* BattleResourceCreator::Get(const std::string& path, engine::Transform* parent) {
  engine::GameObject* o = engine::Resources::Instantiate(path);
  if (o != nullptr && parent != nullptr) GameTools::SetParentNormal(o->transform(), parent);
  return o;
}

Entity3097BaseCtrl* BattleResourceCreator::Get3097Base(engine::Transform* parent) {
  engine::GameObject* o = Get("Effect/Monster/3097_base", parent);
  if (o == nullptr) return nullptr;
  engine::Vector3 p = o->transform()->position();
  // Zero local placement still inherits the parent's height: under a parent at height 2 the base
  // would sit at 2, so the world height is set afterwards.
  o->transform()->SetPosition(engine::Vector3(p.x, 0.0f, p.z));
  return o->GetComponent<Entity3097BaseCtrl>();
}

engine::GameObject* BattleResourceCreator::GetFootCircle(engine::Transform* parent) { return Get("Game/Player/FootCircle", parent); }
engine::GameObject* BattleResourceCreator::GetHead_Pet(engine::Transform* parent) { return Get("Game/UI/Head_Pet", parent); }
engine::GameObject* BattleResourceCreator::GetFoodEquipEffect_Equip(engine::Transform* parent) {
  return Get("Game/Food/effect_equip", parent);
}
engine::GameObject* BattleResourceCreator::GetFoodEquipEffect_EquipExp(engine::Transform* parent) {
  return Get("Game/Food/effect_equipexp", parent);
}
