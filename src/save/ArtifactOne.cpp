/*
 * Turns an artifact's saved ID and tier into what the screens and the battle need: texts, upgrade
 * costs, scaled stats and a skill. Nearly everything starts from the table row that ArtifactData
 * finds and from the clamped Tier, not from CurrentTier itself. The stat texts and WearStats share
 * StatFactor, so shown and applied values grow by the same rule. No method here changes the saved
 * fields.
 */
#include "src/save/ArtifactOne.h"

#include <algorithm>

#include "engine/culture/Culture.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/ProgressModels.h"

namespace {

// Costs reported when the upgrade table has no row for the next tier; they are ordinary numbers,
// so callers see a very high price and not an error.
constexpr int32_t kNoRowFragments = 9999;
constexpr int32_t kNoRowGold = 9999999;

LocalModelManager& Models() { return LocalModelManager::Instance(); }

}  // namespace

const Artifact* ArtifactOne::ArtifactData() const {
  // The cached row is checked against ID on each call, so a changed ID fetches its own row. A
  // failed lookup is not remembered and is tried again next time.
  if (!_artifactData || _artifactData->ID != ID) _artifactData = Models().ArtifactModel().GetBeanByID(ID);
  return _artifactData;
}

// A saved tier of 7 reads as 5 and one of -1 as 0, which keeps the factor, cost lookup and skill
// choice in range.
int32_t ArtifactOne::Tier() const { return std::clamp(CurrentTier, 0, kTopTier); }

// The artifact's ID fills the {0} in the key, so ID 3 looks up artifact_3_name.
std::string ArtifactOne::Text(const char* format) const {
  return TableLinks::Get().GetLanguageByTID(Utils::FormatString(format, ID));
}

std::string ArtifactOne::Name() const { return Text("artifact_{0}_name"); }
std::string ArtifactOne::Desc() const { return Text("artifact_{0}_desc"); }
std::string ArtifactOne::UnlockInfo() const { return Text("artifact_{0}_unlock"); }
std::string ArtifactOne::Stat_1_Type() const { return Text("artifact_{0}_stat_1"); }
std::string ArtifactOne::Stat_2_Type() const { return Text("artifact_{0}_stat_2"); }
std::string ArtifactOne::Tier_1_Info() const { return Text("artifact_{0}_tier_1"); }
std::string ArtifactOne::Tier_3_Info() const { return Text("artifact_{0}_tier_3"); }
std::string ArtifactOne::Tier_5_Info() const { return Text("artifact_{0}_tier_5"); }

std::string ArtifactOne::GetTierEffectInfo(int32_t tier) const {
  if (tier == 5) return Tier_5_Info();
  if (tier == 3) return Tier_3_Info();
  return Tier_1_Info();
}

int32_t ArtifactOne::FragmentID() const {
  const Artifact* row = ArtifactData();
  return row ? row->FragmentID : 0;
}

MapGoods::GoodData ArtifactOne::BaseStat_1() const {
  const Artifact* row = ArtifactData();
  return row ? MapGoods::GetGoodData(row->Stat_1) : MapGoods::GoodData();
}

MapGoods::GoodData ArtifactOne::BaseStat_2() const {
  const Artifact* row = ArtifactData();
  return row ? MapGoods::GetGoodData(row->Stat_2) : MapGoods::GoodData();
}

float ArtifactOne::StatFactor() const {
  const Artifact* row = ArtifactData();
  // At tier 2 with StatAdd 20 the percent is 40 and the factor 1.4; tier 0 or a missing row gives
  // 1, the plain stat.
  const int32_t percent = row ? Tier() * row->StatAdd : 0;  // integer product, float division
  return 1.0f + static_cast<float>(percent) / 100.0f;
}

std::string ArtifactOne::StatValue(const MapGoods::GoodData& stat) const {
  const float scaled = StatFactor() * static_cast<float>(stat.value);
  // Percentage stats are stored in hundredths of a percent: 1000 at factor 1.4 becomes 1400 and
  // shows as 14%. A plain 100 at the same factor shows as 140.
  if (stat.percent) return engine::Culture::ToString(scaled / 100.0f) + "%";
  return engine::Culture::ToString(scaled);
}

std::string ArtifactOne::Stat_1_Value() const { return StatValue(BaseStat_1()); }
std::string ArtifactOne::Stat_2_Value() const { return StatValue(BaseStat_2()); }
std::string ArtifactOne::Stat_1_Info() const { return Stat_1_Type() + ": " + Stat_1_Value(); }
std::string ArtifactOne::Stat_2_Info() const { return Stat_2_Type() + ": " + Stat_2_Value(); }

int32_t ArtifactOne::FragmentUpNext() const {
  // The cost of reaching a tier is in that tier's own row, so an artifact at tier 0 reads row 1.
  const ArtifactUpgrade* row = Models().ArtifactUpgradeModel().GetBeanByID(Tier() + 1);
  return row ? row->Materials : kNoRowFragments;
}

int32_t ArtifactOne::GoldUpNext() const {
  const ArtifactUpgrade* row = Models().ArtifactUpgradeModel().GetBeanByID(Tier() + 1);
  return row ? row->Golds : kNoRowGold;
}

int32_t ArtifactOne::HaveMatCount() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  const LocalSave::EquipOne* stack = save && save->mEquip() ? save->mEquip()->GetPropByID(FragmentID()) : nullptr;
  return stack ? stack->Count : 0;
}

std::vector<MapGoods::GoodData> ArtifactOne::WearStats() const {
  std::vector<MapGoods::GoodData> stats;
  if (!ArtifactData()) return stats;
  const float factor = StatFactor();
  for (MapGoods::GoodData stat : {BaseStat_1(), BaseStat_2()}) {
    // A stat without a type has nothing to apply to, so the result may hold fewer than two
    // entries.
    if (stat.goodType.empty()) continue;
    // The cast drops the fraction: 5 at factor 1.5 is 7.5 and is applied as 7.
    stat.value = static_cast<int64_t>(factor * static_cast<float>(stat.value));
    stats.push_back(std::move(stat));
  }
  return stats;
}

void ArtifactOne::ArtifactWear(SelfAttributeData& data) const { SaveLinks::Get().ArtifactWear(*this, data); }

int32_t ArtifactOne::GetSkill() const {
  const Artifact* row = ArtifactData();
  if (!row) return 0;
  switch (Tier()) {
    case 1: return row->Tier_1;
    case 2: return row->Tier_2;
    case 3: return row->Tier_3;
    case 4: return row->Tier_4;
    case 5: return row->Tier_5;
    default: return 0;
  }
}
