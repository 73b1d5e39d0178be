/*
 * Fills the function slots of four link tables (run, hero, tables and save) so that their users
 * can reach the hero, camera and sound through them. The slots that act on the current hero look
 * it up on each call instead of capturing it, so they follow whichever hero BattleLogic holds and
 * do nothing, or return zero, when there is none. The slots in HeroLinks are handed their hero by
 * the caller. The one piece of state kept here is the map of held super skills, filled by
 * InitSuperSkill and emptied by DeInitSuperSkill.
 */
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
  // Built on first use and kept until the program ends, so an entry goes away only when
  // DeInitSuperSkill erases it.
  static std::map<const EntityHero*, std::unique_ptr<SuperSkillBase>> held;
  return held;
}
// The result is borrowed: the hero owns its data, so use the pointer at once and do not store it.
EntityData* Numbers() {
  EntityHero* hero = Hero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}

}  // namespace

void InstallHeroRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.HasHero = [] { return Hero() != nullptr; };
  run.HeroPosition = [] {
    EntityHero* hero = Hero();
    // Without a hero this is the zero vector, which looks like a real position; HasHero tells the
    // two apart.
    return hero != nullptr ? hero->position() : engine::Vector3();
  };
  run.SetHeroPosition = [](engine::Vector3 p) {
    if (EntityHero* hero = Hero()) hero->SetPosition(p);
  };
  run.HeroLearnSkill = [](int32_t id) {
    if (EntityHero* hero = Hero()) hero->LearnSkill(id);
  };
  run.HeroChangeMP = [](float change) {
    if (EntityHero* hero = Hero()) hero->ChangeMP(change);
  };

  // What the hero asks of the entity root, the battle camera and the footsteps, which are all here now.
  HeroLinks& hero = HeroLinks::Get();
  // The skill slots here use the hero pointer without a check, so the caller must pass a live
  // hero.
  hero.AddSkillInternal = [](EntityHero* h, int32_t id) { h->AddSkillInternal(id); };
  hero.AddSkillOverLying = [](EntityHero* h, int32_t id) { h->AddSkillOverLying(id); };
  hero.RemoveSkill = [](EntityHero* h, int32_t id) { h->RemoveSkill(id); };
  // The argument arrives by value and is moved into SkillArgs, which spares a second copy of what
  // the std::any holds.
  hero.AddSkillBaby = [](EntityHero* h, int32_t id, std::any argument) { h->AddSkillBaby(id, SkillArgs{std::move(argument)}); };
  // The hero holds at most one super skill; the hero's own teardown ends it.
  hero.InitSuperSkill = [](EntityHero* h, int32_t id) {
    // Indexing adds an empty entry for a hero not yet in the map. If Create returns null the entry
    // stays empty and the result is false; DeInitSuperSkill accepts such an entry.
    std::unique_ptr<SuperSkillBase>& held = HeldSuperSkills()[h];
    held = SuperSkillBase::Create(h, id);
    return held != nullptr;
  };
  hero.DeInitSuperSkill = [](EntityHero* h) {
    auto& all = HeldSuperSkills();
    auto it = all.find(h);
    if (it == all.end()) return;
    // The skill is taken out and its entry erased before DeInit runs, so a nested call for the
    // same hero finds nothing and cannot end it twice. The local pointer keeps the skill alive
    // through DeInit and frees it on return.
    std::unique_ptr<SuperSkillBase> ended = std::move(it->second);
    all.erase(it);
    if (ended != nullptr) ended->DeInit();
  };
  hero.CameraSpeed = [](float speed) {
    // The camera is looked up on each call, and the request is dropped when there is none.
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

  TableLinks::Get().GetUpPercent = [](int32_t position) { return BattleLogic::SelfAttribute()->GetUpPercent(position); };

  SaveLinks& save = SaveLinks::Get();
  save.EquipWear = [](const LocalSave::EquipOne& equip, SelfAttributeData& attribute) {
    // The numbers go into the attribute set passed by the caller, which need not be that of the
    // current hero.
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
    // Without a hero the maximum is 0, so a caller cannot take the result as proof that a hero
    // exists.
    return n != nullptr ? n->MaxHP : int64_t{0};
  };
  save.restore.ChangeHPMust = [](int64_t change) {
    if (EntityHero* hero = Hero()) hero->ChangeHPMust(nullptr, change);
  };
  save.restore.ChangeMP = [](float mp) {
    if (EntityHero* hero = Hero()) hero->ChangeMP(mp);
  };
}
