#include "src/battle/run/HeroRunLinks.h"

#include <map>
#include <memory>

#include "engine/scene/GameObject.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HeroLinks.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/weapon/WeaponLinks.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RunLinks.h"
#include "src/battle/skill/SuperSkillBase.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"

namespace {

EntityHero* Hero() { return BattleLogic::Self(); }
// The super skill each hero holds (one hero in a battle; keyed so a stale entry can never reach another).
std::map<const EntityHero*, std::unique_ptr<SuperSkillBase>>& HeldSuperSkills() {
  static std::map<const EntityHero*, std::unique_ptr<SuperSkillBase>> held;
  return held;
}
EntityData* Numbers() {
  EntityHero* hero = Hero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}

// The attribute set a battle's hero is built with: 0 from the save, 1 the gear-free hero, 2 the trial hero.
void BuildAttributes(int32_t kind) {
  SelfAttributeData* self = BattleLogic::SelfAttribute();
  self->ClearBattle();
  switch (kind) {
    case 1: self->InitNudeHero(); break;
    case 2: self->InitTestHero(); break;
    default: self->Init(); break;
  }
}

}  // namespace

void InstallHeroRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.InitHero = [](engine::GameObject* node, int32_t charId, int32_t attributeKind, bool withBabies) {
    BuildAttributes(attributeKind);
    EntityHero* hero = node != nullptr ? node->GetComponent<EntityHero>() : nullptr;
    if (hero == nullptr) {
      SdkManager::Bugly_Report("EntityHero", "the hero template has no EntityHero");
      return;
    }
    hero->Init(charId);
    if (withBabies) BattleLogic::SelfAttribute()->InitBabies();
  };
  // The registry's teardown at the battle's release: the hero (and what else is listed) is torn down
  // before the battle root is destroyed, so nothing it registered outlives it.
  run.EntityDeInit = [] {
    if (ReleaseManager* release = GameLogic::Release()) release->Entity()->DeInit();
  };
  run.HasHero = [] { return Hero() != nullptr; };
  run.HeroPosition = [] {
    EntityHero* hero = Hero();
    return hero != nullptr ? hero->position() : engine::Vector3();
  };
  run.SetHeroPosition = [](engine::Vector3 p) {
    if (EntityHero* hero = Hero()) hero->SetPosition(p);
  };
  run.SetHeroCollidersScale = [](float scale) {
    if (EntityHero* hero = Hero()) hero->SetCollidersScale(scale);
  };
  run.SetHeroAbsorb = [](bool absorb) {
    if (EntityHero* hero = Hero()) hero->SetAbsorb(absorb);
  };
  run.HeroInBossRoom = [] {
    if (EntityHero* hero = Hero()) hero->OnInBossRoom();
  };
  run.HeroGotoNextRoom = [] {
    if (EntityHero* hero = Hero()) hero->OnGotoNextRoom();
  };
  run.HeroLearnSkill = [](int32_t id) {
    if (EntityHero* hero = Hero()) hero->LearnSkill(id);
  };
  // Removing and adding a skill outside a choice are the skill collections' own (HeroLinks).
  run.HeroRemoveSkill = [](int32_t id) {
    if (EntityHero* hero = Hero()) HeroLinks::Get().RemoveSkill(hero, id);
  };
  run.HeroAddSkill = [](int32_t id) {
    EntityHero* hero = Hero();
    if (hero == nullptr) return;
    HeroLinks::Get().AddSkillInternal(hero, id);
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateSkill(id);
  };
  run.HeroShowMP = [](bool show) {
    if (EntityHero* hero = Hero()) hero->ShowMP(show);
  };
  run.HeroMpChargeable = [](bool on) {
    if (EntityHero* hero = Hero()) hero->IsMpChargeable = on;
  };
  run.HeroChangeMP = [](float change) {
    if (EntityHero* hero = Hero()) hero->ChangeMP(change);
  };
  run.HeroShowFullMpEffect = [](bool show) {
    if (EntityHero* hero = Hero()) hero->ShowFullMpEffect(show);
  };
  run.HeroMP = [] {
    EntityData* n = Numbers();
    return n != nullptr ? n->CurrentMP : 0.0f;
  };
  run.HeroExp = [] {
    EntityData* n = Numbers();
    return n != nullptr ? n->GetCurrentExp() : 0.0f;
  };
  run.HeroLevel = [] {
    EntityData* n = Numbers();
    return n != nullptr ? n->GetLevel() : 1;
  };
  run.HeroAttribute = [](const std::string& key) {
    EntityData* n = Numbers();
    if (n == nullptr) return 0.0f;
    if (key == "KillBossShield") return static_cast<float>(n->attribute.KillBossShield.ValueLong());
    if (key == "KillBossShieldPercent") return n->attribute.KillBossShieldPercent.Value;
    if (key == "ExtraSkill") return static_cast<float>(n->attribute.ExtraSkill.ValueLong());
    SdkManager::Bugly_Report("EntityHero", "HeroAttribute: no attribute " + key);
    return 0.0f;
  };
  run.HeroBaseHP = [] {
    EntityData* n = Numbers();
    return n != nullptr ? n->attribute.GetHPBase() : int64_t{0};
  };
  run.HeroAddHpShield = [](const std::string& name, int64_t value) {
    if (EntityData* n = Numbers()) n->UpdateHpShieldValue(value, name);
  };
  run.HeroOnlyDemon = [] {
    EntityData* n = Numbers();
    return n != nullptr && n->GetOnlyDemon() ? 1 : 0;
  };

  // What the hero asks of the entity root, the battle camera and the footsteps, which are all here now.
  HeroLinks& hero = HeroLinks::Get();
  hero.AddSkillInternal = [](EntityHero* h, int32_t id) { h->AddSkillInternal(id); };
  hero.AddSkillOverLying = [](EntityHero* h, int32_t id) { h->AddSkillOverLying(id); };
  hero.RemoveSkill = [](EntityHero* h, int32_t id) { h->RemoveSkill(id); };
  hero.AddSkillBaby = [](EntityHero* h, int32_t id, std::any argument) { h->AddSkillBaby(id, SkillArgs{std::move(argument)}); };
  // The hero holds at most one super skill; the hero's own teardown ends it.
  hero.InitSuperSkill = [](EntityHero* h, int32_t id) {
    std::unique_ptr<SuperSkillBase>& held = HeldSuperSkills()[h];
    held = SuperSkillBase::Create(h, id);
    return held != nullptr;
  };
  hero.DeInitSuperSkill = [](EntityHero* h) {
    auto& all = HeldSuperSkills();
    auto it = all.find(h);
    if (it == all.end()) return;
    std::unique_ptr<SuperSkillBase> ended = std::move(it->second);
    all.erase(it);
    if (ended != nullptr) ended->DeInit();
  };
  hero.CameraSpeed = [](float speed) {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->SetCameraSpeed(speed);
  };
  hero.SetCameraPosition = [](engine::Vector3 p) {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->SetCameraPosition(p.x, p.y, p.z);
  };
  hero.ResetCameraSpeed = [] {
    if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraSpeed();
  };
  hero.PlayWalk = [] {
    if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayWalk();
  };
  hero.StopWalk = [] {
    if (SoundManager* sound = BattleLinks::Get().Sound()) sound->StopWalk();
  };

  // A shot leaves along the shooter's facing: the entity's own angles, which its attack controller turns
  // with the model. The root object itself never turns.
  WeaponLinks::Get().GetFacing = [](const EntityBase* e) { return e->eulerAngles().y; };

  TableLinks::Get().GetUpPercent = [](int32_t position) { return BattleLogic::SelfAttribute()->GetUpPercent(position); };

  SaveLinks& save = SaveLinks::Get();
  save.EquipWear = [](const LocalSave::EquipOne& equip, SelfAttributeData& attribute) {
    attribute.EquipWear(equip.EquipID, equip.Level);
  };
  save.restore.LearnSkill = [](int32_t id) {
    if (EntityHero* hero = Hero()) hero->LearnSkill(id);
  };
  save.restore.SetCurrentExpLevel = [](float exp, int32_t level) {
    if (EntityData* n = Numbers()) n->SetCurrentExpLevel(exp, level);
  };
  save.restore.GetMaxHP = [] {
    EntityData* n = Numbers();
    return n != nullptr ? n->MaxHP : int64_t{0};
  };
  save.restore.ChangeHPMust = [](int64_t change) {
    if (EntityHero* hero = Hero()) hero->ChangeHPMust(nullptr, change);
  };
  save.restore.ChangeMP = [](float mp) {
    if (EntityHero* hero = Hero()) hero->ChangeMP(mp);
  };
}
