/*
 * Rolls the equipment-type items a dead monster leaves. Reset loads the accumulator, mode data and
 * flags, while SetDropLimit and SetDropCount copy the run's limits and counts. GetRandomDrop then
 * runs each kind in turn: scrolls, souls, fragments and artifacts share RollStack, which turns a
 * rate list into items, and GetRandomEquip uses a chance that grows with each failed roll.
 * Equipment pieces come from the save's scripted stage list through GetEquipDropList.
 */
#include "src/battle/drop/DropManager.h"

#include <algorithm>

#include "src/battle/drop/DropSettings.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/BattleLinks.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalEventInfo.h"
#include "src/tables/GameConfig.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/DropGoldModel.h"

namespace {

BattleModuleData& Run() { return *BattleLinks::Get().BattleData(); }
LocalModelManager& Tables() { return LocalModelManager::Instance(); }

// An upgrade scroll drops only while some piece of the bag levels up with it.
bool ScrollCanDrop(int32_t id) {
  // Without a save or its equipment record the answer is no, so scrolls never drop then.
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr && save->mEquip() != nullptr && save->mEquip()->Get_EquipScroll_CanDrop(id);
}

// A fresh item of the id and count (through the save when there is one, which reports a missing row).
LocalSave::EquipOne NewEquip(int32_t id, int32_t count) {
  if (LocalSave* save = LocalSave::InstanceIfExists()) return save->GetNewEquipByID(id, count);
  LocalSave::EquipOne one;
  one.EquipID = id;
  one.Count = count;
  return one;
}

int32_t EntityTypeOf(const Soldier& data) {
  const CharacterStat* row = Tables().CharacterStatModel().GetBeanById(data.CharID);
  // A monster without a table row is rolled as an ordinary soldier.
  return row ? row->TypeID : ToId(EntityType::Soldier);
}

float HeroEquipDrop() {
  EntityHero* hero = BattleLogic::Self();
  // With no hero the bonus is 0, which leaves the equipment increment unscaled.
  return hero != nullptr && hero->m_EntityData != nullptr ? hero->m_EntityData->attribute.EquipDrop.Value : 0.0f;
}

}  // namespace

void DropManager::Reset() {
  LocalSave* save = LocalSave::InstanceIfExists();
  level_dropequip = save ? save->SaveExtra()->EquipDropRate : 0;
  // Cleared first, so a mode that returns no drop data does not inherit the factor of the previous
  // battle.
  mDropData.reset();
  if (GameModeBase* rules = Run().mModeData.get()) {
    if (std::optional<GameModeBase::DropData> d = rules->GetDropData()) mDropData = DropData{d->EquipProb};
  }
  // Without a save all three flags are false, which turns off equipment, scrolls, fragments and
  // artifacts; souls have no such gate.
  equip_talent_enable = save && save->SaveExtra()->Get_Equip_Drop();
  equipexp_talent_enable = save && save->SaveExtra()->Get_EquipExp_Drop();
  equip_must_drop = save && save->GetEquipGuide_mustdrop();
}

void DropManager::SetDropLimit() {
  const BattleModuleData& run = Run();
  scrollLimit = run.ScrollLimit();
  soulLimit = run.SoulLimit();
  fragmentLimit = run.FragmentLimit();
  artifactLimit = run.ArtifactLimit();
  equipLimit = run.EquipLimit();
}

void DropManager::SetDropCount() {
  const BattleModuleData& run = Run();
  scrollCount = run.ScrollCount();
  soulCount = run.SoulCount();
  fragmentCount = run.FragmentCount();
  artifactCount = run.ArtifactCount();
  equipCount = run.EquipCount();
}

void DropManager::GetRandomDrop(std::vector<BattleDropData>& list, const Soldier& data) {
  GetRandomScroll(list, data);
  GetRandomHeroSoul(list, data);
  GetRandomHeroFragment(list, data);
  GetRandomEquip(list, data);
  GetRandomEventEquip(list, data);
  GetRandomArtifact(list, data);
}

void DropManager::GetRandomGoldHitted(std::vector<BattleDropData>& list, const Soldier& data) {
  for (const DropGoldModel::DropGold& piece : Tables().DropGoldModel().GetDropList(data.GoldDropGold1)) {
    list.emplace_back(FoodType::eGold, piece.Gold);
  }
}

std::vector<int32_t> DropManager::GetRateList(RateKind kind, const Soldier& data) {
  const int32_t type = EntityTypeOf(data);
  const GameMode mode = Run().GetMode();
  if (mode == GameMode::eDaily) {
    DailyMissionStatModel& daily = Tables().DailyMissionStatModel();
    switch (kind) {
      case RateKind::eScroll: return daily.GetEquipScrollDrop(type);
      case RateKind::eSoul: return daily.GetHeroSoulDrop(type);
      case RateKind::eFragment: return daily.GetHeroFragmentDrop(type);
      case RateKind::eArtifact: return daily.GetArtifactDrop(type);
    }
  } else if (mode == GameMode::eLevel) {
    ChapterStatModel& chapter = Tables().ChapterStatModel();
    switch (kind) {
      case RateKind::eScroll: return chapter.GetEquipScrollDrop(type);
      case RateKind::eSoul: return chapter.GetHeroSoulDrop(type);
      case RateKind::eFragment: return chapter.GetHeroFragmentDrop(type);
      case RateKind::eArtifact: return chapter.GetArtifactDrop(type);
    }
  }
  // Modes other than daily and level have no rates, so the stacked kinds and event equipment yield
  // nothing there.
  return {};
}

// With count 8, limit 10 and four amounts, count becomes 12 and the first two amounts are erased,
// leaving the last two. Entries are counted, not their sizes: an amount of 5 uses one unit of
// allowance.
void DropManager::CountAndTrim(std::vector<int32_t>& amounts, int32_t& count, int32_t limit) {
  count += static_cast<int32_t>(amounts.size());
  if (count > limit) {
    const size_t excess = std::min(amounts.size(), static_cast<size_t>(count - limit));
    amounts.erase(amounts.begin(), amounts.begin() + static_cast<std::ptrdiff_t>(excess));
  }
}

void DropManager::RollStack(std::vector<BattleDropData>& list, const Soldier& data, RateKind kind, int32_t& count,
                            int32_t limit) {
  // Tested before the rates are fetched, so a used-up allowance makes no roll at all.
  if (count >= limit) return;
  std::vector<int32_t> amounts = RateList(kind, data);
  CountAndTrim(amounts, count, limit);
  const EquipStatModel& equips = Tables().EquipStatModel();
  for (int32_t amount : amounts) {
    // The count was raised above, so an entry skipped here has still used its share of the
    // allowance.
    if (amount <= 0) continue;
    int32_t id = 0;
    switch (kind) {
      case RateKind::eScroll:
        id = equips.RandomEquipScroll();
        if (!ScrollCanDrop(id)) continue;
        break;
      case RateKind::eSoul: id = equips.RandomHeroSoulID(); break;
      case RateKind::eFragment: id = equips.RandomHeroFragmentID(); break;
      case RateKind::eArtifact: id = equips.RandomArtifactFragmentID(); break;
    }
    list.emplace_back(FoodType::eEquip, NewEquip(id, amount));
  }
}

void DropManager::GetRandomScroll(std::vector<BattleDropData>& list, const Soldier& data) {
  if (!equipexp_talent_enable) return;
  RollStack(list, data, RateKind::eScroll, scrollCount, scrollLimit);
}

void DropManager::GetRandomHeroSoul(std::vector<BattleDropData>& list, const Soldier& data) {
  RollStack(list, data, RateKind::eSoul, soulCount, soulLimit);
}

void DropManager::GetRandomHeroFragment(std::vector<BattleDropData>& list, const Soldier& data) {
  if (!equip_talent_enable) return;
  RollStack(list, data, RateKind::eFragment, fragmentCount, fragmentLimit);
}

void DropManager::GetRandomArtifact(std::vector<BattleDropData>& list, const Soldier& data) {
  if (!equip_talent_enable) return;
  RollStack(list, data, RateKind::eArtifact, artifactCount, artifactLimit);
}

void DropManager::GetRandomEventEquip(std::vector<BattleDropData>& list, const Soldier& data) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr || save->mLocalEventInfo()->isEventEnded()) return;
  // Event equipment borrows the fragment rates but makes its own request for them, and it has
  // neither a counter nor a limit.
  for (int32_t amount : RateList(RateKind::eFragment, data)) {
    if (amount > 0) list.emplace_back(FoodType::eEquip, NewEquip(Tables().EquipStatModel().RandomEventEquipID(), amount));
  }
}

// A configured rate of 0.05 gives a cap of about 5000000, half of percentnumber, so the chance of
// one roll never passes about 50 percent.
int64_t DropManager::EquipCap() { return static_cast<int64_t>(GameConfig::GetEquipDropMaxRate() * static_cast<float>(capscale)); }

void DropManager::GetRandomEquip(std::vector<BattleDropData>& list, const Soldier& data) {
  // The talent and the limit bind the guaranteed drop below as well as the random one.
  if (!equip_talent_enable || equipCount >= equipLimit) return;
  if (!equip_must_drop) {
    // Modes without drop data (tower, trial hero) keep their limits at 0 and never come here.
    if (!mDropData) return;
    // With EquipRate 2, EquipProb 100000 and a hero bonus of 0.5, each death adds 300000, which is
    // 3 percent of percentnumber.
    const auto increment =
        static_cast<int64_t>(data.EquipRate * static_cast<float>(mDropData->EquipProb) * (1.0f + HeroEquipDrop()));
    level_dropequip = std::clamp<int64_t>(level_dropequip + increment, 0, EquipCap());
    const int32_t r = GameLogic::Random(0, percentnumber);
    // The comparison is strict, so an accumulator of 0 can never win.
    if (level_dropequip > r) {
      Debugger::Log("Drop point: " + std::to_string(level_dropequip));
      // A win starts the build-up again from zero and counts once towards the limit, however many
      // pieces the list brings.
      level_dropequip = 0;
      for (BattleDropData& item : GetEquipDropList()) list.push_back(std::move(item));
      ++equipCount;
    }
    // Saved after a win and after a miss, so both the reset and the growth reach later battles.
    SaveLevel();
    return;
  }
  // While a guaranteed drop is pending, monsters below this id give no equipment, and the
  // accumulator stays as it is.
  if (data.CharID < DropSettings::Get().tutorialMinCharID) return;
  // A chapter whose scripted sequence never yields a piece that is not a weapon would be drawn without
  // end: the redraws are bounded and this death gives up.
  for (int32_t attempt = 0; attempt < DropSettings::Get().tutorialRedraws; ++attempt) {
    for (BattleDropData& item : GetEquipDropList()) {
      // The pointer form of any_cast gives null for another content type instead of throwing, and
      // the next line skips such items.
      const LocalSave::EquipOne* one = std::any_cast<LocalSave::EquipOne>(&item.data);
      if (item.type != FoodType::eEquip || one == nullptr || one->Position() == DropSettings::Get().weaponPosition) continue;
      // Only the first matching piece is taken and the rest of its list is dropped. Clearing the
      // flag sends later deaths to the accumulator roll.
      list.push_back(std::move(item));
      equip_must_drop = false;
      ++equipCount;
      return;
    }
  }
}

std::vector<BattleDropData> DropManager::GetEquipDropList() {
  std::vector<BattleDropData> out;
  // equiplist keeps the entries as drawn, before the filter below.
  equiplist = NextStageDrops();
  for (const DropModel::DropData& entry : equiplist) {
    LocalSave::EquipOne item = NewEquip(entry.id, entry.count);
    // Items that are not Overlying() pass unconditionally; the others need both the material
    // talent and the save's consent for their id. The member ends up holding the verdict on the
    // last entry.
    can_drop = !item.Overlying() || (equipexp_talent_enable && ScrollCanDrop(item.EquipID));
    if (can_drop) out.emplace_back(FoodType::eEquip, std::move(item));
  }
  return out;
}

std::vector<DropModel::DropData> DropManager::NextStageDrops() {
  LocalSave* save = LocalSave::InstanceIfExists();
  // With no save the list is empty, so even a winning roll adds nothing.
  return save ? save->mFakeStageDrop()->GetDropList() : std::vector<DropModel::DropData>();
}

void DropManager::SaveLevel() const {
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->SaveExtra()->SetEquipDropRate(level_dropequip);
}
