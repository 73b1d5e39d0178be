/*
 * Gives the table and save links answers that come from the current hero. The hero is looked up on
 * each call, so installing may come before one exists; until then the restore steps do nothing and
 * the maximum HP reads 0. The two wear links use the attribute set they are handed instead.
 */
#include "src/battle/entity/HeroSaveLinks.h"

#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"

namespace {

EntityHero* Hero() { return BattleLogic::Self(); }
// Null when there is no hero or the hero has no data yet; callers must test it.
EntityData* Numbers() {
  EntityHero* hero = Hero();
  return hero != nullptr ? hero->m_EntityData.get() : nullptr;
}

}  // namespace

void InstallHeroSaveLinks() {
  TableLinks::Get().GetUpPercent = [](int32_t position) { return BattleLogic::SelfAttribute()->GetUpPercent(position); };

  SaveLinks& save = SaveLinks::Get();
  save.EquipWear = [](const LocalSave::EquipOne& equip, SelfAttributeData& attribute) {
    attribute.EquipWear(equip.EquipID, equip.Level);
  };
  // An artifact supplies its stats one by one, while equipment passes just its id and level.
  save.ArtifactWear = [](const ArtifactOne& artifact, SelfAttributeData& attribute) {
    for (const MapGoods::GoodData& stat : artifact.WearStats()) attribute.Excute(stat);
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
