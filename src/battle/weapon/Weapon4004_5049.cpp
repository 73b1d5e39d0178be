// Monster and boss weapons 4004 to 5029 and the later ids that repeat them: fixed fans and bursts, the
// default volleys with a glowing hand, and volleys fired with the heavy shooters' skill held.
#include "src/battle/weapon/Weapon1004.h"
#include "src/battle/weapon/Weapon1013.h"
#include "src/battle/weapon/Weapon1024.h"
#include "src/battle/weapon/WeaponClassNames.h"
#include "src/battle/weapon/WeaponMonsterBase.h"
#include "src/battle/weapon/WeaponMonsterShots.h"
#include "src/core/GameLogic.h"
#include "src/core/MathQor.h"

namespace {

using namespace monster_shots;

// The default volley, its hand glowing until the wind-up ends.
class Weapon4004 : public Weapon1024 {
 public:
  // Set at construction, so the name is in place before the inherited install builds the path from
  // it.
  Weapon4004() { AttackEffect = "WeaponHand4004Effect"; }
};

class Weapon4006 : public Weapon1004 {};

class Weapon5002 : public WeaponMonsterVolley {
 public:
  // Five headings 30 degrees apart, covering 120 degrees around the facing.
  Weapon5002() { SetVolley(kCry, {{-60}, {-30}, {0}, {30}, {60}}); }
};

class Weapon5003 : public WeaponMonsterVolley {
 public:
  // The last two arguments repeat the fan: two volleys 0.3 s apart, six bullets in all.
  Weapon5003() { SetVolley(kCry, {{-45}, {0}, {45}}, 2, 0.3f); }
};

class Weapon5004 : public WeaponMonsterVolley {
 public:
  Weapon5004() { SetVolley(kCry, {{0}}, 5, 0.2f); }
};

class Weapon5006 : public WeaponMonsterVolley {
 public:
  // Seven headings cover the half circle in front, and three volleys make 21 bullets.
  Weapon5006() { SetVolley(kBurst, {{-90}, {-60}, {-30}, {0}, {30}, {60}, {90}}, 3, 0.2f); }
};

// Five volleys whose bullets stand 0.2 apart on the even volleys and 0.4 apart on the odd ones.
class Weapon5007 : public WeaponMonsterVolley {
 public:
  // The shot list stays empty because Volley below computes its own shots; this call supplies the
  // sound, the count and the interval.
  Weapon5007() { SetVolley(kBurst, {}, 5, 0.15f); }

 protected:
  void Volley(int32_t v) override {
    // The override replaces the inherited volley step, so it has to play the sound itself, once
    // per volley.
    PlaySound(mSound);
    const float spacing = v % 2 == 0 ? 0.2f : 0.4f;
    // The angles run -40, -20, 0, 20, 40. The offsets are centred on the shooter: from -0.4 to 0.4
    // on volleys 0, 2 and 4, from -0.8 to 0.8 on volleys 1 and 3.
    for (int32_t i = 0; i < 5; ++i) Shot(20.0f * i - 40.0f, spacing * i - 2.0f * spacing);
  }
};

class Weapon5009 : public WeaponMonsterVolley {
 public:
  Weapon5009() {
    std::vector<Shot_> shots;
    // The step is 180 / 7 degrees and the start is three steps to the negative side, so shot 3
    // goes straight ahead and the outer two stand at about -77.14 and 77.14.
    for (int32_t i = 0; i < 7; ++i) shots.push_back({25.714285f * i - 77.14285f});
    SetVolley(0, shots);
  }
};

class Weapon5010 : public WeaponMonsterVolley {
 public:
  // A full circle in steps of 45 degrees, fired once.
  Weapon5010() { SetVolley(0, {{0}, {45}, {90}, {135}, {180}, {225}, {270}, {315}}); }
};

class Weapon5014 : public WeaponMonsterVolley {
 public:
  Weapon5014() { SetVolley(0, {{0}}, 3, 0.3f); }

 protected:
  // The skill is held on the entity from install to uninstall, not just during the attack;
  // OnUnInstall must release what is taken here.
  void OnInstall() override { mSkill.Hold(Entity(), kHeldSkill); }
  void OnUnInstall() override {
    mSkill.Release();
    WeaponMonsterVolley::OnUnInstall();
  }

 private:
  HeldSkill mSkill;
};

class Weapon5018 : public WeaponMonsterVolley {
 public:
  // Given as a count and a total angle, nine shots over 150 degrees, instead of a list of
  // headings.
  Weapon5018() { SetFan(9, 150.0f); }
};

class Weapon5021 : public WeaponMonsterVolley {
 public:
  // The headings step by 20 from -30 to 50, so the middle shot is at 10 degrees, not straight
  // ahead.
  Weapon5021() { SetVolley(kCry, {{-30}, {-10}, {10}, {30}, {50}}); }
};

class Weapon5022 : public WeaponMonsterVolley {
 public:
  // The second number of a shot is its offset: two parallel bullets 2 units apart, five times,
  // make ten.
  Weapon5022() { SetVolley(kCry, {{0, 1.0f}, {0, -1.0f}}, 5, 0.12f); }
};

class Weapon5023 : public WeaponMonsterVolley {
 public:
  Weapon5023() { SetVolley(kCry, {{-60}, {-30}, {0}, {30}, {60}}, 2, 0.3f); }
};

class Weapon5024 : public WeaponMonsterVolley {
 public:
  Weapon5024() { SetVolley(kCry, {{-10}, {10}}, 5, 0.2f); }
};

class Weapon5026 : public WeaponMonsterVolley {
 public:
  Weapon5026() { SetVolley(kBurst, {}, 5, 0.15f); }

 protected:
  void Volley(int32_t) override {
    PlaySound(mSound);
    // Each bullet draws its own deviation: i = 2 lands anywhere from 60 to 120 degrees. The
    // deviation exceeds half the 45-degree step, so neighbours can cross and gaps differ from
    // volley to volley.
    for (int32_t i = 0; i < 8; ++i) Shot(45.0f * i + GameLogic::Random(-30.0f, 30.0f));
  }
};

// A straight shot, then one a little to a random side.
class Weapon5028 : public WeaponMonsterVolley {
 public:
  // Two volleys of one shot each; Volley tells them apart by its index.
  Weapon5028() { SetVolley(0, {}, 2, 0.2f); }

 protected:
  void Volley(int32_t v) override {
    if (v == 0) {
      Shot(0.0f);
      return;
    }
    const float side = static_cast<float>(MathQor::RandomSymbol());
    // The deviation is drawn without its sign, which keeps the second shot at least 3 degrees off
    // the first: side -1 with 7 gives -7.
    Shot(side * GameLogic::Random(3.0f, 10.0f));
  }
};

class Weapon5029 : public WeaponMonsterVolley {
 public:
  Weapon5029() { SetVolley(0, {{-25}, {0}, {25}}); }
};

}  // namespace

// Classes here serve several ids, so editing one changes them all: Weapon5010 answers for 5010,
// 5035, 5123 and 5128, and Weapon5006 for 5006 and 5027.
void RegisterWeapon4004_5049(engine::ClassRegistry<WeaponBase>& registry) {
  RegisterWeaponClass<Weapon4004>(registry, "Weapon4004");
  RegisterWeaponClass<Weapon4006>(registry, "Weapon4006");
  RegisterWeaponClass<Weapon5002>(registry, "Weapon5002");
  RegisterWeaponClass<Weapon5003>(registry, "Weapon5003");
  RegisterWeaponClass<Weapon5004>(registry, "Weapon5004");
  RegisterWeaponClass<Weapon5006>(registry, "Weapon5006");
  RegisterWeaponClass<Weapon5007>(registry, "Weapon5007");
  RegisterWeaponClass<Weapon5009>(registry, "Weapon5009");
  RegisterWeaponClass<Weapon5010>(registry, "Weapon5010");
  RegisterWeaponClass<Weapon5014>(registry, "Weapon5014");
  RegisterWeaponClass<Weapon5018>(registry, "Weapon5018");
  RegisterWeaponClass<Weapon5021>(registry, "Weapon5021");
  RegisterWeaponClass<Weapon5022>(registry, "Weapon5022");
  RegisterWeaponClass<Weapon5023>(registry, "Weapon5023");
  RegisterWeaponClass<Weapon5024>(registry, "Weapon5024");
  RegisterWeaponClass<Weapon5026>(registry, "Weapon5026");
  RegisterWeaponClass<Weapon5006>(registry, "Weapon5027");
  RegisterWeaponClass<Weapon5028>(registry, "Weapon5028");
  RegisterWeaponClass<Weapon5029>(registry, "Weapon5029");
  RegisterWeaponClass<Weapon5010>(registry, "Weapon5035");
  // The same classes under the later ids that repeat them.
  RegisterWeaponClass<Weapon5021>(registry, "Weapon5066");
  RegisterWeaponClass<Weapon5023>(registry, "Weapon5068");
  RegisterWeaponClass<Weapon5024>(registry, "Weapon5069");
  RegisterWeaponClass<Weapon5010>(registry, "Weapon5123");
  RegisterWeaponClass<Weapon4006>(registry, "Weapon5124");
  RegisterWeaponClass<Weapon5010>(registry, "Weapon5128");
}
