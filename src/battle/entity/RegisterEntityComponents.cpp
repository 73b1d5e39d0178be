/*
 * Fills the engine's component type table with the battle entities' types, some directly and the
 * rest through the register functions of their own units.
 */
#include "src/battle/entity/RegisterEntityComponents.h"

#include "src/battle/entity/ScrollCircle.h"  // battleui

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/entity/EntityHeroAI.h"
#include "src/battle/entity/monster/RegisterMonsterComponents.h"

namespace {
using engine::ComponentTypes;
}  // namespace

// The argument is unused, since the types go into ComponentTypes and not into the registries
// passed in.
void RegisterEntity(Registries&) {
  // The string is the name under which a prefab finds the type, and ReadFields loads its fields.
  // Renaming a class must leave the string alone, or prefabs that carry the old name no longer
  // match.
  ComponentTypes::Register<EntityBase>("EntityBase", &EntityBase::ReadFields);
  ComponentTypes::Register<BodyMask>("BodyMask", &BodyMask::ReadFields);
  ComponentTypes::Register<BodyMask5001>("BodyMask5001", &BodyMask5001::ReadFields);
  ComponentTypes::Register<BodyMaskPartBody>("BodyMaskPartBody", &BodyMaskPartBody::ReadFields);
  ComponentTypes::Register<HitEdit>("HitEdit", &HitEdit::ReadFields);
  ComponentTypes::Register<HpSlider>("HpSlider", &HpSlider::ReadFields);
  ComponentTypes::Register<AutoDespawn>("AutoDespawn", &AutoDespawn::ReadFields);
  // The hero's component
  RegisterHeroComponents();
  RegisterEntityHeroAI();
  // The monster kinds and per-id classes
  RegisterMonsterComponents();
  // The joystick of the battle screens
  RegisterScrollCircle();
  RegisterLineEffects();
}
