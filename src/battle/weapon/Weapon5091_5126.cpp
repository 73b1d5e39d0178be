// Monster and boss weapons 5091 to 5126: shots on sequences of their own, rebounding streams, free bullets
// on the room's cells and from its border, sweeps, and strikes on the target and the corners around it.
#include <string>

#include "engine/tween/Tween.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/weapon/BulletBase.h"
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

// The constructor only hands the base its entries, -30 and 30; the firing is inherited. The name
// Weapon5101 uses this class too, so a change here alters both ids.
class Weapon5091 : public WeaponMonsterVolley {
 public:
  Weapon5091() { SetVolley(0, {{-30}, {30}}); }
};

// Two shots 0.4 s apart on a sequence of its own.
class Weapon5093 : public WeaponMonsterBase {
 public:
  engine::Sequence seq;

 protected:
  void OnInstall() override { Kill(); }
  void OnUnInstall() override {
    Kill();
    WeaponMonsterBase::OnUnInstall();
  }
  void OnAttack(const std::vector<float>&) override {
    // An attack that comes before the last one has run out drops its rest: one started 0.3 s after
    // another cancels that one's second shot, due at 0.4 s.
    Kill();
    // Taken from the base's pool, which WeaponBase clears on uninstall and in its destructor,
    // because the callbacks hold a bare this.
    seq = mSeqPool.Get();
    for (int32_t i = 0; i < 2; ++i) seq.AppendCallback([this] { Shot(0.0f); }).AppendInterval(0.4f);
  }

 private:
  void Kill() {
    if (seq.IsActive()) seq.Kill(false);
  }
};

class Weapon5094 : public WeaponMonsterVolley {
 public:
  Weapon5094() { SetFan(2, 120.0f); }
};

class Weapon5096 : public WeaponMonsterVolley {
 public:
  Weapon5096() { SetVolley(0, {{-40}, {0}, {40}}); }
};

class Weapon5104 : public WeaponMonsterVolley {
 public:
  Weapon5104() { SetFan(3, 240.0f); }
};

// Five to seven rebounding shots at random headings.
class Weapon5105 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    PlaySound(kCry);
    const int32_t n = GameLogic::Random(5, 8);
    // Each shot draws its own heading within 75 degrees to either side, so the shots of one attack
    // can bunch up or leave gaps.
    for (int32_t i = 0; i < n; ++i) SetRebound(Shot(GameLogic::Random(-75.0f, 75.0f)), 2);
  }
};

// Three streams of four rebounding shots, side by side.
class Weapon5108 : public WeaponMonsterBase {
 public:
  // Separate from mSeqPool, which WeaponBase clears by itself. This one has to be cleared here on
  // install, on uninstall and in the destructor, since its callbacks hold a bare this.
  SequencePool mPool;
  ~Weapon5108() override { mPool.Clear(); }

 protected:
  void OnInstall() override { mPool.Clear(); }
  void OnUnInstall() override {
    mPool.Clear();
    WeaponMonsterBase::OnUnInstall();
  }
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    PlaySound(kCry);
    const float bases[] = {-45.0f, 0.0f, 45.0f};
    for (float base : bases) {
      // Drawn once per stream and captured by value, so its four shots share one heading. The
      // ranges are -65 to -25, -20 to 20 and 25 to 65, so no two streams get the same heading.
      const float a = base + GameLogic::Random(-20.0f, 20.0f);
      engine::Sequence seq = mPool.Get();
      for (int32_t step = 0; step < 4; ++step) {
        // No wait before the first shot: each stream fires at 0, 0.2, 0.4 and 0.6 s, and the three
        // run at once because each has its own sequence.
        if (step > 0) seq.AppendInterval(0.2f);
        seq.AppendCallback([this, a] { SetRebound(ShotOut(a), 2); });
      }
    }
  }
};

// Ten free bullets dropping onto random empty cells.
class Weapon5111 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    for (int32_t i = 0; i < 10; ++i) FreeShot(BulletID, RandomCell(Entity()) + engine::Vector3(0.0f, 1.0f, 0.0f), 0.0f);
  }
};

// A sweep of seven over 150 degrees, from a random side.
class Weapon5112 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    if (Entity() == nullptr) return;
    engine::Sequence seq = mSeqPool.Get();
    // Drawn once for the whole sweep; a draw inside the loop would mix both directions.
    const bool reverse = MathQor::RandomBool();
    for (int32_t i = 0; i < 7; ++i) {
      if (i > 0) seq.AppendInterval(0.07f);
      // Reversed, steps 0, 1, 2 take fan places 6, 5, 4, and place 0 comes last, 0.42 s after the
      // first shot.
      const int32_t index = reverse ? 6 - i : i;
      seq.AppendCallback([this, index] { ShotOut(Fan(index, 7, 150.0f)); });
    }
  }
};

// Up to seven free bullets from the room's border toward the shooter.
class Weapon5113 : public WeaponMonsterBase {
 protected:
  void OnAttack(const std::vector<float>&) override {
    MapCreator* map = MapCreator::Current();
    if (Entity() == nullptr || map == nullptr || !map->HasGrid()) return;
    const std::vector<engine::Vector3> cells = map->GetQueries().RandomOutPositions(7);
    const engine::Vector3 self = Entity()->position();
    for (size_t i = 0; i < cells.size() && i < 7; ++i) {
      const engine::Vector3& p = cells[i];
      // Shooter minus border point gives the inward heading; the other way round the bullets would
      // fly outward. With the shooter at x 0 and a cell at x -5 on the same z, the difference is
      // 5, 0.
      FreeShot(BulletID, p + engine::Vector3(0.0f, 1.0f, 0.0f), Utils::getAngle(self.x - p.x, self.z - p.z));
    }
  }
};

class Weapon5115 : public WeaponMonsterVolley {
 public:
  Weapon5115() { SetFan(3, 90.0f); }
};

class Weapon5116 : public WeaponMonsterVolley {
 public:
  Weapon5116() { SetFan(7, 180.0f); }
};

class Weapon5118 : public WeaponMonsterVolley {
 public:
  Weapon5118() { SetFan(4, 90.0f); }
};

class Weapon5125 : public WeaponMonsterVolley {
 public:
  Weapon5125() { SetFan(6, 180.0f); }
};

// Strikes on the target and on the four corners of a square around it.
class Weapon5126 : public WeaponMonsterBase {
 public:
  std::vector<engine::Vector3> mPosList;
  // Half the side of the square, not the side: with 3, a target at x 2, z 5 gets corners at x -1
  // and 5, z 2 and 8.
  float length = 3.0f;

 protected:
  void OnAttack(const std::vector<float>&) override {
    // Emptied before the target check, so an attack without a target leaves no positions of an
    // earlier one behind.
    mPosList.clear();
    EntityBase* target = Target.get();
    if (target == nullptr) return;
    const engine::Vector3 t = target->position();
    mPosList = {t,
                {t.x - length, t.y, t.z + length},
                {t.x - length, t.y, t.z - length},
                {t.x + length, t.y, t.z + length},
                {t.x + length, t.y, t.z - length}};
    for (const engine::Vector3& p : mPosList) PlaceAt(p);
  }
};

}  // namespace

void RegisterWeapon5091_5126(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon5091>(registry, "Weapon5091");
  RegisterWeaponClass<Weapon5093>(registry, "Weapon5093");
  RegisterWeaponClass<Weapon5094>(registry, "Weapon5094");
  RegisterWeaponClass<Weapon5096>(registry, "Weapon5096");
  // InitWeapon looks a class up as "Weapon" plus the id, so an id that shares a class still needs
  // its own entry. Init gives it its own BulletID and table row; only the firing pattern is
  // common.
  RegisterWeaponClass<Weapon5091>(registry, "Weapon5101");
  RegisterWeaponClass<Weapon5093>(registry, "Weapon5103");
  RegisterWeaponClass<Weapon5104>(registry, "Weapon5104");
  RegisterWeaponClass<Weapon5105>(registry, "Weapon5105");
  RegisterWeaponClass<Weapon5108>(registry, "Weapon5108");
  RegisterWeaponClass<Weapon5111>(registry, "Weapon5111");
  RegisterWeaponClass<Weapon5112>(registry, "Weapon5112");
  RegisterWeaponClass<Weapon5113>(registry, "Weapon5113");
  RegisterWeaponClass<Weapon5115>(registry, "Weapon5115");
  RegisterWeaponClass<Weapon5116>(registry, "Weapon5116");
  RegisterWeaponClass<Weapon5115>(registry, "Weapon5117");
  RegisterWeaponClass<Weapon5118>(registry, "Weapon5118");
  RegisterWeaponClass<Weapon5125>(registry, "Weapon5125");
  RegisterWeaponClass<Weapon5126>(registry, "Weapon5126");
}
