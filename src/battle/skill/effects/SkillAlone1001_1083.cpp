// The effects on pets and part bodies: a pet from worn equipment, extra attributes and skills for every
// pet of the owner, clones of its pets, pets that stop bullets, a pet that heals its parent, and part
// bodies that a kill calls up (left where the monster died, following the owner, or moved to the dead).
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/skill/SkillAloneBabyBase.h"
#include "src/battle/skill/SkillAlonePartBase.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/skill/effects/SkillEffectParse.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/models/EntityModels.h"

namespace {

using skill_effects::ArgsOf;
using skill_effects::TryParse;

// A pet from worn equipment: S0 is the pet's CharacterStat id, S1 on attribute strings for the pet. The
// worn piece, the one install argument, adds its own pet attributes (levelled) and pet skills. Each new
// pet raises its parent by the parent's per-pet attack and attack-speed bonus, which stays for the
// battle. A pet whose strings tie its attack to its parent's ("AttackParentAttack%") takes its new share
// at each change of the parent's attack percentage. Granted without the piece (a clone) it has no
// pet id, and the pet frame says so; a pet that could not be made is reported and the rest skipped.
class SkillAlone1027 : public SkillAloneBabyBase {
 protected:
  void OnInstall(const SkillArgs& args) override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    mBabyID = ArgsS().Int(0);
    SkillAloneBabyBase::OnInstall();
    EntityBabyBase* pet = Baby();
    if (pet == nullptr || pet->m_EntityData == nullptr) {
      // No pet (its template is missing): no parent to raise, nothing to give it.
      if (mBabyID != 0)
        SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} pet {1} was not made.", SkillID(), mBabyID));
      return;
    }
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

// A skill every pet of the owner has now learns; pets made later do not.
class SkillAlone1001 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    TryParse(ArgsOf(m_SkillData()), 0, skillid);
    if (skillid > 0) m_Entity->m_EntityData->AddBabyLearnSkillId(skillid);
  }

 private:
  int32_t skillid = 0;
};

// Attribute strings for every pet of the owner, taken off again with the skill.
class SkillAlone1030 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    for (const std::string& s : ArgsOf(m_SkillData())) m_Entity->m_EntityData->AddBabyAttribute(s);
  }
  void OnUninstall() override {
    for (const std::string& s : ArgsOf(m_SkillData())) m_Entity->m_EntityData->RemoveBabyAttribute(s);
  }
};

// A second pet of every pet skill the owner has now; the clones stay for the battle.
class SkillAlone1060 : public SkillAloneBase {
 protected:
  void OnInstall() override { m_Entity->BabiesClone(); }
};

// Pets stop enemy bullets while any of these skills is installed.
class SkillAlone1062 : public SkillAloneBase {
 protected:
  void OnInstall() override { m_Entity->m_EntityData->Modify_BabyResistBullet(1); }
  void OnUninstall() override { m_Entity->m_EntityData->Modify_BabyResistBullet(-1); }
};

// A pet's attack may heal its parent by a share of the parent's HP.
class SkillAlone1083 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    if (!s.Count(2)) return;
    ratio = s.Float(0);
    if (!s.Ok()) return;
    hppercent = s.Float(1);
    if (!s.Ok()) return;
    auto* pet = dynamic_cast<EntityBabyBase*>(m_Entity);
    mParent = pet != nullptr ? pet->GetParent() : nullptr;
    if (mParent == nullptr) {
      const int32_t id = m_Entity->m_Data != nullptr ? m_Entity->m_Data->CharID : 0;
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("entity : {0} is not a baby.", id));
      return;
    }
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] { OnAttack(); });
    bInit = true;
  }

 private:
  void OnAttack() {
    EntityBase* parent = mParent.get();
    if (parent == nullptr || parent->GetIsDead()) return;
    if (GameLogic::Random(0.0f, 100.0f) >= ratio) return;
    parent->m_EntityData->ExcuteAttributes(Utils::FormatString("{0} + {1}", "HPRecoverFixed%", hppercent));
  }
  float ratio = 0;
  float hppercent = 0;
  engine::Ref<EntityBase> mParent;
  bool bInit = false;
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

}  // namespace

void RegisterSkillAlone1001_1083(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone1001>("SkillAlone1001");
  r.Register<SkillAlone1027>("SkillAlone1027");
  r.Register<SkillAlone1030>("SkillAlone1030");
  // Part bodies at the owner's kills: left where the monster died, following the owner, or moved to it.
  r.Register<SkillAlonePartBase>("SkillAlone1033");
  r.Register<SkillAlone1034>("SkillAlone1034");
  r.Register<SkillAlone1035>("SkillAlone1035");
  r.Register<SkillAlone1060>("SkillAlone1060");
  r.Register<SkillAlone1062>("SkillAlone1062");
  r.Register<SkillAlone1083>("SkillAlone1083");
}
