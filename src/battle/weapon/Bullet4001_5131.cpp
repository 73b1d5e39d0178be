// Bullet classes of the monster weapons and monster actions.
#include "src/battle/weapon/Bullet1001.h"
#include "src/battle/weapon/WeaponClassNames.h"

void RegisterBullet4001_5131() {
  RegisterBulletClass<BulletBase, kBullet4001>();
  RegisterBulletClass<Bullet1001, kBullet4003>();
}
