// The effects that add to the owner what its attribute strings cannot say: a counted flag of its battle
// numbers, a share of a fractional attribute, a ratio, a weapon or a set of masteries; and the ids that
// only carry their rows' attribute strings.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/skill/SkillAloneBabyBase.h"
#include "src/battle/skill/SkillAlonePartBase.h"
#include "src/battle/skill/SkillMasteryBase.h"
#include "src/battle/skill/effects/SkillAloneFlags.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/skill/effects/SkillEffectParse.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Equip.h"

namespace {

using skill_effects::ArgsOf;
using skill_effects::TryParse;

// Adds to the owner's HP-loss attack ratio.
class SkillAlone1006 : public SkillAloneBase {
 protected:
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
  explicit SkillAloneWeaponChange(int32_t weaponId) : mWeaponId(weaponId) {}

 protected:
  void OnInstall() override { m_Entity->ChangeWeapon(mWeaponId); }

 private:
  int32_t mWeaponId;
};

// Bullets pass through enemies; the first source's ratio holds while any source is left.
class SkillAlone1021 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.size() == 1) TryParse(s, 0, ratio);
    Through();
  }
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

// A pet from worn equipment: S0 is the pet's CharacterStat id, S1 on attribute strings for the pet. The
// worn piece, the one install argument, adds its own pet attributes (levelled) and pet skills. Each new
// pet raises its parent by the parent's per-pet attack and attack-speed bonus, which stays for the
// battle. A pet whose strings tie its attack to its parent's ("AttackParentAttack%") takes its new share
// at each change of the parent's attack percentage. Granted without the piece (a clone) it has no
// pet id, and the pet frame says so.
class SkillAlone1027 : public SkillAloneBabyBase {
 protected:
  void OnInstall(const SkillArgs& args) override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    mBabyID = ArgsS().Int(0);
    SkillAloneBabyBase::OnInstall();
    EntityBabyBase* pet = Baby();
    if (pet == nullptr || pet->m_EntityData == nullptr) return;
    EntityBase* parent = pet->GetParent();
    if (parent != nullptr && parent->m_EntityData != nullptr) {
      const EntityAttributeBase& own = parent->m_EntityData->attribute;
      if (own.BabyCountAttack.Value > 0) parent->m_EntityData->ExcuteAttributes("Attack%", own.BabyCountAttack.ValueLong());
      if (own.BabyCountAttackSpeed.Value > 0) {
        parent->m_EntityData->ExcuteAttributes("AttackSpeed%", own.BabyCountAttackSpeed.ValueLong());
      }
    }
    for (size_t i = 1; i < s.size(); ++i) {
      pet->m_EntityData->ExcuteAttributes(s[i]);
      if (MapGoods::GetGoodData(s[i]).goodType != "AttackParentAttack%") continue;
      attackparentatt = s[i];
      mShare = pet->m_EntityData->attribute.AttackValue.ValueCount();
    }
    if (!attackparentatt.empty() && parent != nullptr && parent->m_EntityData != nullptr) Follow(parent->m_EntityData->attribute);
    if (args.size() != 1) return;
    const LocalSave::EquipOne* piece = nullptr;
    if (auto* const* p = std::any_cast<LocalSave::EquipOne*>(&args.front())) piece = *p;
    if (auto* const* p = std::any_cast<const LocalSave::EquipOne*>(&args.front())) piece = *p;
    if (piece == nullptr) return;
    for (const MapGoods::GoodData& one : piece->GetBabyAttributes()) pet->m_EntityData->ExcuteAttributes(one.goodType, one.value);
    for (int32_t skillId : piece->GetBabySkills()) pet->AddSkillBaby(skillId);
  }
  void OnUninstall() override {
    SkillAloneBabyBase::OnUninstall();
    Unfollow();
  }

 private:
  // The attack hook of an attribute set holds one callback: the pets that follow one parent share it,
  // and whatever held it before is called first.
  struct Followers {
    std::function<void(int64_t)> before;
    std::vector<SkillAlone1027*> pets;
  };
  static std::map<EntityAttributeBase*, Followers>& AllFollowers() {
    static std::map<EntityAttributeBase*, Followers> all;
    return all;
  }
  void Follow(EntityAttributeBase& parent) {
    auto [it, added] = AllFollowers().try_emplace(&parent);
    if (added) {
      it->second.before = std::move(parent.OnAttackUpdate);
      parent.OnAttackUpdate = [key = &parent](int64_t attack) {
        auto found = AllFollowers().find(key);
        if (found == AllFollowers().end()) return;
        if (found->second.before) found->second.before(attack);
        const std::vector<SkillAlone1027*> pets = found->second.pets;  // a copy: a pet may leave meanwhile
        for (SkillAlone1027* pet : pets) pet->ParentAttackChanged();
      };
    }
    it->second.pets.push_back(this);
    mFollowed = &parent;
  }
  void Unfollow() {
    if (mFollowed == nullptr) return;
    auto it = AllFollowers().find(mFollowed);
    if (it != AllFollowers().end()) {
      std::erase(it->second.pets, this);
      if (it->second.pets.empty()) {
        mFollowed->OnAttackUpdate = std::move(it->second.before);
        AllFollowers().erase(it);
      }
    }
    mFollowed = nullptr;
  }
  // The share is set anew; what the pet's attack holds beyond it (its piece's attack) stays.
  void ParentAttackChanged() {
    EntityBabyBase* pet = Baby();
    if (pet == nullptr || pet->m_EntityData == nullptr) return;
    EntityAttributeBase::ValueBase& attack = pet->m_EntityData->attribute.AttackValue;
    const int64_t beyond = attack.ValueCount() - mShare;
    pet->m_EntityData->ExcuteAttributes(attackparentatt);
    mShare = attack.ValueCount();
    attack.UpdateValueCount(beyond);
  }

  std::string attackparentatt;
  int64_t mShare = 0;  // the attack count the parent's share set last
  EntityAttributeBase* mFollowed = nullptr;
};

class SkillAlone1028 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    percent = ArgsS().Float(0);
    m_Entity->m_EntityData->Modify_HitCreate2(1, percent);
  }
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
  void OnUninstall() override { m_Entity->m_EntityData->Modify_BulletSpeedRatio(1.0f, 0.0f); }

 private:
  float speedratio = 0;
  float range = 0;
};

class SkillAlone1059 : public SkillAloneBase {
 protected:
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

// A kill's part body joins the owner's circle of followers, first set down near the owner.
class SkillAlone1034 : public SkillAlonePartBase {
 protected:
  void OnDeadAction(EntityBase* deadentity, EntityBase* partbody) override {
    // Drawn before the check, so the random sequence does not depend on whether the body was made.
    const float rx = GameLogic::Random(-2.0f, 2.0f);
    const float rz = GameLogic::Random(-2.0f, 2.0f);
    if (partbody == nullptr) return;
    partbody->SetPosition(m_Entity->position() + engine::Vector3(rx, 0.0f, rz));
    m_Entity->AddRotateFollow(partbody);
  }
};

// A kill's part body stands where the monster died.
class SkillAlone1035 : public SkillAlonePartBase {
 protected:
  void OnDeadAction(EntityBase* deadentity, EntityBase* partbody) override {
    if (deadentity != nullptr && partbody != nullptr) partbody->SetPosition(deadentity->position());
  }
};

// Masteries from texts "nnn?data": three digits, a separator, the mastery's data. They are not undone.
class SkillAlone1069 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    for (size_t i = 0; i < s.size(); ++i) {
      const std::string& text = s[i];
      int32_t n = 0;
      const std::vector<std::string> head = {text.substr(0, 3)};
      if (text.size() > 4 && TryParse(head, 0, n)) {
        std::unique_ptr<SkillMasteryBase> mastery = SkillMasteryBase::Registry().Create("SkillMastery" + std::to_string(n));
        if (mastery != nullptr) {
          mastery->Init(m_Entity, text.substr(4));
          continue;
        }
      }
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} args[{1}]:{2} is invalid.", SkillID(), i, text));
    }
  }
};

void Flag(engine::ClassRegistry<SkillAloneBase>& r, int32_t id, SkillFlagChange change) {
  RegisterSkillAloneFlag(r, "SkillAlone" + std::to_string(id), change);
}

void Weapon(engine::ClassRegistry<SkillAloneBase>& r, const std::string& name, int32_t weaponId) {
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
  Weapon(r, "SkillAlone1020", 8004);
  r.Register<SkillAlone1021>("SkillAlone1021");
  Weapon(r, "SkillAlone1024", 8001);
  Weapon(r, "SkillAlone1025", 8002);
  Weapon(r, "SkillAlone1026", 8003);
  r.Register<SkillAlone1027>("SkillAlone1027");
  r.Register<SkillAlone1028>("SkillAlone1028");
  r.Register<SkillAlone1031>("SkillAlone1031");
  // Part bodies at the owner's kills: left where the monster died, following the owner, or moved to it.
  r.Register<SkillAlonePartBase>("SkillAlone1033");
  r.Register<SkillAlone1034>("SkillAlone1034");
  r.Register<SkillAlone1035>("SkillAlone1035");
  Flag(r, 1040, [](EntityData& d, int32_t n) { d.Modify_BulletLineCount(n); });
  Flag(r, 1041, [](EntityData& d, int32_t n) { d.Modify_ButtetSputter(n); });
  r.Register<SkillAloneBase>("SkillAlone1049");
  Flag(r, 1054, [](EntityData& d, int32_t n) { d.Modify_TurnTableCount(n); });
  Flag(r, 1058, [](EntityData& d, int32_t n) { d.Modify_BulletScale(n); });
  r.Register<SkillAlone1059>("SkillAlone1059");
  Flag(r, 1061, [](EntityData& d, int32_t n) { d.Modify_OnlyDemon(n); });
  Flag(r, 1063, [](EntityData& d, int32_t n) { d.Modify_FrontShield(n); });
  r.Register<SkillAloneBase>("SkillAlone1068");
  r.Register<SkillAlone1069>("SkillAlone1069");
}
