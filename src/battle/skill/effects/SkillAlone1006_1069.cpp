// The effects that add to the owner what its attribute strings cannot say: a counted flag of its battle
// numbers, a share of a fractional attribute, a ratio, a weapon or a set of masteries; and the ids that
// only carry their rows' attribute strings.
#include <any>
#include <memory>
#include <string>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/skill/SkillMasteryBase.h"
#include "src/battle/skill/effects/SkillAloneFlags.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/skill/effects/SkillEffectParse.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

namespace {

using skill_effects::ArgsOf;
using skill_effects::TryParse;

// Adds to the owner's HP-loss attack ratio.
class SkillAlone1006 : public SkillAloneBase {
 protected:
  // The number from the row is kept in ratio, because removal has to take off exactly what was
  // added here.
  void OnInstall() override {
    TryParse(ArgsOf(m_Data()), 0, ratio);
    m_Entity->m_EntityData->Modify_HP2Attack(ratio);
  }
  void OnUninstall() override { m_Entity->m_EntityData->Modify_HP2Attack(-ratio); }

 private:
  float ratio = 0;
};

// Basis points added to the percentage of one fractional attribute.
template <auto Attribute, typename T>
class SkillAloneFractionPercent : public SkillAloneBase {
 protected:
  // The template argument is a pointer to member, so this one body serves whichever attribute the
  // alias names. A row value of 250 adds 250 to that attribute's percentage, and removal adds
  // -250, which leaves the shares of other sources in place.
  void OnInstall() override {
    TryParse(ArgsOf(m_Data()), 0, value);
    (m_Entity->m_EntityData->attribute.*Attribute).UpdateValuePercent(value);
  }
  void OnUninstall() override { (m_Entity->m_EntityData->attribute.*Attribute).UpdateValuePercent(-value); }

 private:
  T value = 0;
};
using SkillAlone1010 = SkillAloneFractionPercent<&EntityAttributeBase::KillVampirePercent, int32_t>;
using SkillAlone1011 = SkillAloneFractionPercent<&EntityAttributeBase::HitVampirePercent, int64_t>;

// The owner's weapon changes for good (until the next change).
class SkillAloneWeaponChange : public SkillAloneBase {
 public:
  // The weapon id comes from the registration, not from the skill's row, so the class has no
  // default constructor and needs the factory in Weapon().
  explicit SkillAloneWeaponChange(int32_t weaponId) : mWeaponId(weaponId) {}

 protected:
  void OnInstall() override { m_Entity->ChangeWeapon(mWeaponId); }

 private:
  int32_t mWeaponId;
};

// Bullets pass through enemies; the first source's ratio holds while any source is left.
class SkillAlone1021 : public SkillAloneBase {
 protected:
  // The row sets the ratio only when it holds exactly one string; with none or several the default
  // of 1.0 stays.
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.size() == 1) TryParse(s, 0, ratio);
    Through();
  }
  // Here the ratio comes from the install argument and the row is not read. any_cast matches the
  // exact stored type, so a float or a double is taken, while an int 1 is reported and the skill
  // still goes in with 1.0.
  void OnInstall(const SkillArgs& args) override {
    if (args.size() == 1) {
      const std::any& a = args.front();
      if (const float* f = std::any_cast<float>(&a)) {
        ratio = *f;
      } else if (const double* d = std::any_cast<double>(&a)) {
        ratio = static_cast<float>(*d);
      } else {
        SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} install argument is not a float.", SkillID()));
      }
    }
    Through();
  }
  void OnUninstall() override {
    // Without the flag, a removal that had no grant before it would lower the count that other
    // sources have raised.
    if (mGiven) m_Entity->m_EntityData->Modify_ThroughEnemy(-1, -ratio);
  }

 private:
  void Through() {
    m_Entity->m_EntityData->Modify_ThroughEnemy(1, ratio);
    mGiven = true;
  }
  float ratio = 1.0f;
  bool mGiven = false;
};

class SkillAlone1028 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    percent = ArgsS().Float(0);
    m_Entity->m_EntityData->Modify_HitCreate2(1, percent);
  }
  // Only the count changes sign; the percent is passed as it was at install, unlike in 1021 and
  // 1059, which negate theirs.
  void OnUninstall() override { m_Entity->m_EntityData->Modify_HitCreate2(-1, percent); }

 private:
  float percent = 0;
};

class SkillAlone1031 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    speedratio = s.Float(0);
    range = s.Float(1);
    m_Entity->m_EntityData->Modify_BulletSpeedRatio(speedratio, range);
  }
  // Removal passes the fixed pair 1.0 and 0.0, not the negated install numbers, so speedratio and
  // range play no part in it.
  void OnUninstall() override { m_Entity->m_EntityData->Modify_BulletSpeedRatio(1.0f, 0.0f); }

 private:
  float speedratio = 0;
  float range = 0;
};

class SkillAlone1059 : public SkillAloneBase {
 protected:
  // The numbers come from ArgsE, where the neighbouring effects read ArgsS. All three values are
  // negated again at removal, so both fields must keep what was installed.
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    speed = e.Float(0);
    time = e.Float(1);
    m_Entity->m_EntityData->Modify_BulletSpeedHitted(1, speed, time);
  }
  void OnUninstall() override { m_Entity->m_EntityData->Modify_BulletSpeedHitted(-1, -speed, -time); }

 private:
  float speed = 0;
  float time = 0;
};

// Masteries from texts "nnn?data": three digits, a separator, the mastery's data. They are not undone.
class SkillAlone1069 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    // Each text stands alone: a bad one is reported and the next is still tried.
    for (size_t i = 0; i < s.size(); ++i) {
      const std::string& text = s[i];
      int32_t n = 0;
      // TryParse reads from a list by index, hence the list of one. A text shorter than three
      // characters gives a shorter head and does not throw.
      const std::vector<std::string> head = {text.substr(0, 3)};
      // The length check demands at least one character of data and keeps substr(4) in range.
      // "105:abc" gives n = 105, the class "SkillMastery105" and the data "abc"; "105:" is
      // refused. The character at index 3 is skipped unchecked.
      if (text.size() > 4 && TryParse(head, 0, n)) {
        // The number is written back without padding, so "007" looks up "SkillMastery7".
        std::unique_ptr<SkillMasteryBase> mastery = SkillMasteryBase::Registry().Create("SkillMastery" + std::to_string(n));
        if (mastery != nullptr) {
          // The mastery object is destroyed as soon as this block ends, so whatever is to last
          // must be put on the entity during Init.
          mastery->Init(m_Entity, text.substr(4));
          continue;
        }
      }
      // Reached in three cases: the text is too short, its head is not a number, or no mastery is
      // registered under that name.
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} args[{1}]:{2} is invalid.", SkillID(), i, text));
    }
  }
};

// Builds the registered name from the id, 1007 becoming "SkillAlone1007", so a counter effect
// needs one lambda and no class. The lambda must pass n on with its sign.
void Flag(engine::ClassRegistry<SkillAloneBase>& r, int32_t id, SkillFlagChange change) {
  RegisterSkillAloneFlag(r, "SkillAlone" + std::to_string(id), change);
}

void Weapon(engine::ClassRegistry<SkillAloneBase>& r, const std::string& name, int32_t weaponId) {
  // The id is captured by value because the registry calls the factory after this function has
  // returned.
  r.Register(name, [weaponId] { return std::make_unique<SkillAloneWeaponChange>(weaponId); });
}

}  // namespace

void RegisterSkillAlone1006_1069(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone1006>("SkillAlone1006");
  Flag(r, 1007, [](EntityData& d, int32_t n) { d.Modify_FlyStone(n); });
  Flag(r, 1008, [](EntityData& d, int32_t n) { d.Modify_FlyWater(n); });
  Flag(r, 1009, [](EntityData& d, int32_t n) { d.Modify_BulletThroughCount(n); });
  r.Register<SkillAlone1010>("SkillAlone1010");
  r.Register<SkillAlone1011>("SkillAlone1011");
  // Their rows' attribute strings only.
  r.Register<SkillAloneBase>("SkillAlone1017");
  r.Register<SkillAloneBase>("SkillAlone1018");
  r.Register<SkillAloneBase>("SkillAlone1019");
  // Weapon ids do not run in step with skill ids: 1020 gives 8004, while 1024 to 1026 give 8001 to
  // 8003.
  Weapon(r, "SkillAlone1020", 8004);
  r.Register<SkillAlone1021>("SkillAlone1021");
  Weapon(r, "SkillAlone1024", 8001);
  Weapon(r, "SkillAlone1025", 8002);
  Weapon(r, "SkillAlone1026", 8003);
  r.Register<SkillAlone1028>("SkillAlone1028");
  r.Register<SkillAlone1031>("SkillAlone1031");
  Flag(r, 1040, [](EntityData& d, int32_t n) { d.Modify_BulletLineCount(n); });
  Flag(r, 1041, [](EntityData& d, int32_t n) { d.Modify_ButtetSputter(n); });
  // The plain base again, as for 1017 to 1019; 1068 below is the same.
  r.Register<SkillAloneBase>("SkillAlone1049");
  Flag(r, 1054, [](EntityData& d, int32_t n) { d.Modify_TurnTableCount(n); });
  Flag(r, 1058, [](EntityData& d, int32_t n) { d.Modify_BulletScale(n); });
  r.Register<SkillAlone1059>("SkillAlone1059");
  Flag(r, 1061, [](EntityData& d, int32_t n) { d.Modify_OnlyDemon(n); });
  Flag(r, 1063, [](EntityData& d, int32_t n) { d.Modify_FrontShield(n); });
  r.Register<SkillAloneBase>("SkillAlone1068");
  r.Register<SkillAlone1069>("SkillAlone1069");
}
