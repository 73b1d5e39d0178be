// Monster and boss weapons 5050 to 5088, and 5131: fans, spirals, shots over consecutive frames, strikes on
// the room's cells, fans with warning lines, and fans of free bullets around the heading to the target.
#include <string>

#include "engine/tween/Tween.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/battle/weapon/RedLinesCtrl.h"
#include "src/battle/weapon/Weapon1003.h"
#include "src/battle/weapon/Weapon1012.h"
#include "src/battle/weapon/Weapon1013.h"
#include "src/battle/weapon/Weapon1024.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/battle/weapon/WeaponMonsterBase.h"
#include "src/battle/weapon/WeaponMonsterShots.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"
#include "src/core/SequencePool.h"
#include "src/core/Utils.h"

namespace {

using namespace monster_shots;

class Weapon5050 : public WeaponMonsterVolley {
 public:
  Weapon5050() { SetVolley(0, {{-30}, {0}, {30}}); }
};

class Weapon5052 : public WeaponMonsterVolley {
 public:
  Weapon5052() { SetVolley(0, {{0}}, 7, 0.2f, false); }
};

// Strikes on random empty cells of the room.
class Weapon5054 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    Burst(23, 0.05f, [this](int32_t) {
      if (Entity() != nullptr) PlaceAt(RandomCell(Entity()));
    }, false);
  }
};

class Weapon5055 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    PlaySound(kCry);
    for (float a : {-75.0f, -37.5f, 0.0f, 37.5f, 75.0f}) SetRebound(Shot(a), 6);
  }
};

// A thrown weapon: the default volley on a wider landing spread, the hand hidden for a second after
// the throw.
class Weapon5057 : public Weapon1003 {};

// A spiral: eight shots turning 45 degrees to the left each.
class Weapon5063 : public Weapon1012 {};

class Weapon5067 : public WeaponMonsterVolley {
 public:
  Weapon5067() { SetVolley(kCry, {{0, 0.5f}, {0, -0.5f}}, 5, 0.12f); }
};

class Weapon5071 : public WeaponMonsterVolley {
 public:
  Weapon5071() { SetFan(5, 150.0f); }
};

// Warning lines along the coming fan while the attack winds up, then the fan; the hand glows meanwhile.
class Weapon5073 : public Weapon1024 {
 public:
  RedLinesCtrl ctrl;
  int32_t angle = 45;
  int32_t percount = 3;

 protected:
  void OnInstall() override {
    AttackEffect = "WeaponHand1066Effect";
    ctrl.Init(Entity(), false, 0, percount, static_cast<float>(angle));
    Weapon1024::OnInstall();
  }
  void OnAttack(const std::vector<float>&) override {
    ctrl.DeInit();
    for (int32_t i = 0; i < percount; ++i) CreateBulletOverride(engine::Vector3(), Fan(i, percount, 90.0f));
  }
  void OnUnInstall() override {
    ctrl.DeInit();
    Weapon1024::OnUnInstall();
  }
};

// The same, its glow on the body's first bullet anchor.
class Weapon5074 : public Weapon5073 {
 protected:
  void OnInit() override {
    BodyMask* body = Entity() != nullptr ? Entity()->m_Body : nullptr;
    if (body != nullptr && !body->BulletList.empty()) effectparent = body->BulletList.front();
  }
};

class Weapon5079 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    Burst(8, 0.037f, [this](int32_t i) { ShotOut(-45.0f * i); });
  }
};

// A fan fired one shot a frame.
template <int32_t Count, int32_t AllAngle>
class WeaponFanFrames : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    Burst(Count, 0.0f, [this](int32_t i) { Shot(Fan(i, Count, static_cast<float>(AllAngle))); }, false);
  }
};
class Weapon5080 : public WeaponFanFrames<3, 90> {};
class Weapon5081 : public WeaponFanFrames<4, 120> {};

class Weapon5083 : public WeaponMonsterVolley {
 public:
  Weapon5083() { SetFan(2, 60.0f); }
};

// A fan of count free bullets of the weapon's id around the heading to the entity's target, two units
// out; nothing without a living entity with a target. With full the plain payload becomes the full one.
void FanAroundTarget(WeaponBase& weapon, int32_t count, bool full) {
  EntityBase* entity = weapon.m_Entity.get();
  if (entity == nullptr || entity->GetIsDead()) return;
  EntityBase* target = entity->m_HatredTarget();
  ReleaseManager* release = GameLogic::Release();
  if (target == nullptr || release == nullptr || release->Bullet() == nullptr) return;
  const engine::Vector3 from = entity->position(), to = target->position();
  const float h = Utils::getAngle(to.x - from.x, to.z - from.z);
  for (int32_t i = 0; i < count; ++i) {
    const float a = h + Fan(i, count, 180.0f);
    const engine::Vector3 at = from + engine::Vector3(MathQor::Sin(a), 0.0f, MathQor::Cos(a)) * 2.0f;
    BulletBase* b = release->Bullet()->CreateBullet(entity, weapon.BulletID, at, a);
    if (b != nullptr && full) b->SetBulletAttribute(std::make_unique<BulletTransmit>(entity, weapon.BulletID, false, true, true));
  }
}

class Weapon5085 : public WeaponMonsterBase {
 public:
  int32_t bulletCount = 7;

 protected:
  void OnAttack(const std::vector<float>&) override { FanAroundTarget(*this, bulletCount, false); }
};

// The same fan with the full payload, the heavy shooters' skill held while installed.
class Weapon5131 : public Weapon1013 {
 public:
  int32_t bulletCount = 7;

 protected:
  void OnAttack(const std::vector<float>&) override { FanAroundTarget(*this, bulletCount, true); }
};

// A fan turned as a whole by one random offset an attack.
class Weapon5088 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    const float offset = GameLogic::Random(-20.0f, 20.0f);
    for (int32_t i = 0; i < 5; ++i) Shot(Fan(i, 5, 120.0f) + offset);
  }
};

}  // namespace

namespace monster_shots {

float Fan(int32_t i, int32_t count, float allangle) { return Utils::GetBulletAngle(i, count, allangle); }

engine::Vector3 RandomCell(EntityBase* entity) {
  MapCreator* map = MapCreator::Current();
  return map != nullptr && map->HasGrid() ? map->GetQueries().RandomPosition() : entity->position();
}

}  // namespace monster_shots

void RegisterWeapon5050_5131(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon5050>(registry, "Weapon5050");
  RegisterWeaponClass<Weapon5052>(registry, "Weapon5052");
  RegisterWeaponClass<Weapon5054>(registry, "Weapon5054");
  RegisterWeaponClass<Weapon5055>(registry, "Weapon5055");
  RegisterWeaponClass<Weapon5050>(registry, "Weapon5056");
  RegisterWeaponClass<Weapon5057>(registry, "Weapon5057");
  RegisterWeaponClass<Weapon5063>(registry, "Weapon5063");
  RegisterWeaponClass<Weapon5067>(registry, "Weapon5067");
  RegisterWeaponClass<Weapon5071>(registry, "Weapon5071");
  RegisterWeaponClass<Weapon5073>(registry, "Weapon5073");
  RegisterWeaponClass<Weapon5074>(registry, "Weapon5074");
  RegisterWeaponClass<Weapon5063>(registry, "Weapon5078");
  RegisterWeaponClass<Weapon5079>(registry, "Weapon5079");
  RegisterWeaponClass<Weapon5080>(registry, "Weapon5080");
  RegisterWeaponClass<Weapon5081>(registry, "Weapon5081");
  RegisterWeaponClass<Weapon5083>(registry, "Weapon5083");
  RegisterWeaponClass<Weapon5085>(registry, "Weapon5085");
  RegisterWeaponClass<Weapon5088>(registry, "Weapon5088");
  RegisterWeaponClass<Weapon5131>(registry, "Weapon5131");
}
