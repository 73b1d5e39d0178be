// The bullet behaviour bases as prefab component types: a template may carry one directly, its fields
// set on the template.
#include "src/battle/weapon/BulletBombBase.h"
#include "src/battle/weapon/BulletBombDodge.h"
#include "src/battle/weapon/BulletBomberman.h"
#include "src/battle/weapon/BulletCallBase.h"
#include "src/battle/weapon/BulletDivideBase.h"
#include "src/battle/weapon/BulletDivideRangeBase.h"
#include "src/battle/weapon/BulletFastSlowBase.h"
#include "src/battle/weapon/BulletFireLineBase.h"
#include "src/battle/weapon/BulletFlyDivideBase.h"
#include "src/battle/weapon/BulletFlyOffsetBase.h"
#include "src/battle/weapon/BulletFlySwordBase.h"
#include "src/battle/weapon/BulletHitOnceBase.h"
#include "src/battle/weapon/BulletParabolaBase.h"
#include "src/battle/weapon/BulletSlopeBase.h"
#include "src/battle/weapon/BulletSlopeCreateBase.h"
#include "src/battle/weapon/BulletSlopeCurveBase.h"
#include "src/battle/weapon/BulletUpWaitBase.h"
#include "src/battle/weapon/BulletWaitBase.h"
#include "src/battle/weapon/BulletWaitFly2Self.h"
#include "src/battle/weapon/BulletWaitMove4.h"
#include "src/battle/weapon/BulletWaitOverBase.h"
#include "src/battle/weapon/BulletBombDodge_effect.h"
#include "src/battle/weapon/BulletLineCtrl.h"
#include "src/battle/weapon/BulletRedLineCtrl.h"
#include "src/battle/weapon/WeaponClassNames.h"

// Ties the bullet behaviour bases to the component names that prefab templates use, so that a
// template naming one of them gets that class. The calls through RegisterBulletClass pair a class
// with its name constant as template arguments; the last three go straight to
// engine::ComponentTypes::Register with the name as text, since they are drawing helpers and not
// bullets. RegisterWeapon calls this after registering BulletBase and before the numbered bullet
// groups. The calls only add entries and pass nothing to one another.
void RegisterBulletBases() {
  // The two halves of a pair must belong together: the constant is the name a template asks for,
  // the class is what that name yields. Mixing two lines up would give templates the wrong
  // behaviour under a valid name.
  RegisterBulletClass<BulletWaitBase, kBulletWaitBase>();
  RegisterBulletClass<BulletUpWaitBase, kBulletUpWaitBase>();
  RegisterBulletClass<BulletWaitFly2Self, kBulletWaitFly2Self>();
  RegisterBulletClass<BulletWaitMove4, kBulletWaitMove4>();
  RegisterBulletClass<BulletWaitOverBase, kBulletWaitOverBase>();
  RegisterBulletClass<BulletHitOnceBase, kBulletHitOnceBase>();
  RegisterBulletClass<BulletFlySwordBase, kBulletFlySwordBase>();
  RegisterBulletClass<BulletFireLineBase, kBulletFireLineBase>();
  RegisterBulletClass<BulletFastSlowBase, kBulletFastSlowBase>();
  RegisterBulletClass<BulletFlyOffsetBase, kBulletFlyOffsetBase>();
  RegisterBulletClass<BulletParabolaBase, kBulletParabolaBase>();
  RegisterBulletClass<BulletDivideBase, kBulletDivideBase>();
  RegisterBulletClass<BulletDivideRangeBase, kBulletDivideRangeBase>();
  RegisterBulletClass<BulletFlyDivideBase, kBulletFlyDivideBase>();
  RegisterBulletClass<BulletSlopeBase, kBulletSlopeBase>();
  RegisterBulletClass<BulletSlopeCreateBase, kBulletSlopeCreateBase>();
  RegisterBulletClass<BulletSlopeCurveBase, kBulletSlopeCurveBase>();
  RegisterBulletClass<BulletCallBase, kBulletCallBase>();
  RegisterBulletClass<BulletBombBase, kBulletBombBase>();
  RegisterBulletClass<BulletBomberman, kBulletBomberman>();
  // This is the bullet alone. The look of its beams is a component with its own name, registered
  // next, so renaming one does not rename the other.
  RegisterBulletClass<BulletBombDodge, kBulletBombDodge>();
  // Not a bullet: the look of the dodge bomb's beams.
  engine::ComponentTypes::Register<BulletBombDodge_effect>("BulletBombDodge_effect");
  // The link line between consecutive bullets.
  engine::ComponentTypes::Register<BulletLineCtrl>("BulletLineCtrl");
  // One segment of a warning line.
  engine::ComponentTypes::Register<BulletRedLineCtrl>("BulletRedLineCtrl", &BulletRedLineCtrl::ReadFields);
}
