/*
 * Answers questions about one bag entry by joining its stored id and level with the equipment
 * tables: texts, prices, fusing, refunds and battle values. The table row comes through data(),
 * which is null for an unknown EquipID, so the methods here need a fallback for that case. The
 * next quality of a piece is the next id, which is why FamilyBase can find shared texts by
 * rounding and QualityUp only counts the id up. Questions about stock go through LocalSave to the
 * bag, and DismantleRefund makes its changes there too.
 */
#include "src/save/LocalSave.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/NetResponse.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/OfferModels.h"

namespace {

constexpr int32_t kGoldPiece = 7;             // the quality shown with a gold frame
constexpr int32_t kNoLevelRowMaterials = 9999;  // a level the cost table lacks asks more than anyone has

LocalModelManager& Models() { return LocalModelManager::Instance(); }

std::string Id(int32_t value) { return std::to_string(value); }

std::string Text(const std::string& tid) { return TableLinks::Get().GetLanguageByTID(tid); }

// Integer division drops the last two digits and 01 takes their place: 1010305 becomes 1010301.
// Pieces of one family thus share texts and icons at different qualities.
int32_t FamilyBase(int32_t id) { return id / 100 * 100 + 1; }

// Adds count to the first entries of list with that kind and id, or appends one.
void Merge(std::vector<DropModel::DropData>& list, PropType type, int32_t id, int32_t count) {
  bool found = false;
  for (DropModel::DropData& entry : list) {
    if (entry.type == type && entry.id == id) {
      entry.count += count;
      found = true;
    }
  }
  if (!found) list.emplace_back(type, id, count);
}

}  // namespace

// WearIndex and bNew keep their defaults, as nothing here fills them. An empty UniqueID is passed
// on as it is; AddEquipInternal and the server Init put a generated one in its place.
LocalSave::EquipOne LocalSave::EquipOne::FromServerItem(const CEquipmentItem& item) {
  EquipOne one;
  one.UniqueID = item.m_nUniqueID;
  one.RowID = item.m_nRowID;
  one.EquipID = static_cast<int32_t>(item.m_nEquipID);
  one.Level = static_cast<int32_t>(item.m_nLevel);
  one.Count = static_cast<int32_t>(item.m_nAmount);
  return one;
}

// The cache is checked against EquipID on each read, so a changed id needs no reset.
const EquipStat* LocalSave::EquipOne::data() const {
  // Only a found row is kept: after a null result the next read asks the table again.
  if (!_data || _data->Id != EquipID) _data = Models().EquipStatModel().GetBeanById(EquipID);
  return _data;
}

// In these accessors 0 also stands for an unknown id; a caller that must tell the two apart tests
// data() itself.
int32_t LocalSave::EquipOne::Position() const { return data() ? data()->Position : 0; }
int32_t LocalSave::EquipOne::Class() const { return data() ? data()->Class : 0; }
int32_t LocalSave::EquipOne::Quality() const { return data() ? data()->Quality : 0; }
int32_t LocalSave::EquipOne::BreakNeed() const { return data() ? data()->BreakNeed : 0; }
bool LocalSave::EquipOne::IsBaby() const { return Position() == EquipStat::kPetPosition; }
int32_t LocalSave::EquipOne::NeedMatID() const { return data() ? data()->UpgradeNeed : 0; }

EquipType LocalSave::EquipOne::PropType() const {
  // A missing row falls back to a wearable piece. The bag's queries run Known first, so that such
  // an entry is not listed among the real ones.
  if (const EquipStat* row = data()) return static_cast<EquipType>(row->PropType);
  engine::Log::Debug(ToString());
  return EquipType::eEquip;
}

bool LocalSave::EquipOne::Overlying() const {
  // An entry without its row counts as a single piece, so the bag stores it apart and erases it on
  // removal instead of leaving it at Count 0.
  if (const EquipStat* row = data()) return row->Overlying != 0;
  SdkManager::Bugly_Report("LocalSave_Equip", ToString() + " data is null");
  return false;
}

// --- Texts ---

int32_t LocalSave::EquipOne::IdBase() const {
  const EquipStat* row = data();
  // Stacks keep their own id, as rounding could give different materials the same name.
  return row && row->Overlying != 0 ? EquipID : FamilyBase(EquipID);
}

int32_t LocalSave::EquipOne::IconBase() const {
  const EquipStat* row = data();
  if (!row) return 0;
  return row->Overlying != 0 ? row->EquipIcon : FamilyBase(row->EquipIcon);
}

std::string LocalSave::EquipOne::NameOnlyString() const { return Text("装备名称" + Id(IdBase())); }

std::string LocalSave::EquipOne::QualityString() const {
  const int32_t quality = Quality();
  return quality < 1 ? std::string() : Text("equip_quality_" + Id(quality));
}

std::string LocalSave::EquipOne::NameString() const {
  const EquipStat* row = data();
  if (row && row->Overlying != 0) return NameOnlyString();
  return QualityString() + "·" + NameOnlyString();
}

std::string LocalSave::EquipOne::InfoString() const { return Text("装备描述" + Id(IdBase())); }
std::string LocalSave::EquipOne::SpecialInfoString() const { return Text("装备特性描述" + Id(IdBase())); }

bool LocalSave::EquipOne::ShowQualityGoldImage() const {
  const EquipStat* row = data();
  return row && row->Overlying == 0 && row->Quality == kGoldPiece;
}

std::string LocalSave::EquipOne::GetAttName(int32_t index) const {
  const EquipStat* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->Attributes.size()) return std::string();
  return Text("Attr_" + MapGoods::GetGoodData(row->Attributes[static_cast<size_t>(index)]).goodType);
}

std::string LocalSave::EquipOne::GetCurrentAttributeString(int32_t index) const {
  const EquipStat* row = data();
  // The bound is tested against the row's Attributes, so GetEquipAttributes has to return its
  // values in the same order and number.
  if (!row || index < 0 || static_cast<size_t>(index) >= row->Attributes.size()) return std::string();
  const MapGoods::GoodData value = Models().EquipStatModel().GetEquipAttributes({EquipID, Level})[static_cast<size_t>(index)];
  // The sign comes from GetSymbolString, so the number is written without its own. Percent values
  // are held in hundredths: 1250 is shown as 12.5 with a percent sign.
  const int64_t size = std::llabs(value.value);
  if (value.percent) {
    return value.GetSymbolString() + engine::Culture::ToString(static_cast<float>(size) / 100.0f) + "%";
  }
  return value.GetSymbolString() + engine::Culture::ToString(size);
}

std::string LocalSave::EquipOne::ToString() const {
  return "UniqueID:" + UniqueID + " EquipID:" + Id(EquipID) + " Level:" + Id(Level);
}

// --- Level-up ---

int32_t LocalSave::EquipOne::CurrentMaxLevel() const { return data() ? data()->MaxLevel : 0; }

// The row of the current Level prices the step to Level + 1, the same reading that CombineReturn
// relies on.
int32_t LocalSave::EquipOne::NeedMatCount() const {
  if (const EquipUpgrade* row = Models().EquipUpgradeModel().GetBeanById(Level)) return row->UpMaterials;
  SdkManager::Bugly_Report("LocalSave_Equip", "NeedMatCount level:" + Id(Level) + " is not in excel.");
  return kNoLevelRowMaterials;
}

int32_t LocalSave::EquipOne::NeedGold() const {
  if (const EquipUpgrade* row = Models().EquipUpgradeModel().GetBeanById(Level)) return row->UpCoins;
  SdkManager::Bugly_Report("LocalSave_Equip", "NeedGold level:" + Id(Level) + " is not in excel.");
  // Gold falls back to 0, so at a level without a row it is the 9999 materials of NeedMatCount
  // that hold the step back.
  return 0;
}

// No save, no bag and no stack of the needed material all give 0, as does a stack that was emptied
// earlier.
int32_t LocalSave::EquipOne::HaveMatCount() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  EquipData* bag = save ? save->mEquip() : nullptr;
  const EquipOne* stack = bag ? bag->GetPropByID(NeedMatID()) : nullptr;
  return stack ? stack->Count : 0;
}

bool LocalSave::EquipOne::GoldEnough() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save && save->GetGold() >= NeedGold();
}

bool LocalSave::EquipOne::CanLevelUp() const {
  const EquipStat* row = data();
  // GoldEnough is not part of this test, so a true answer does not yet mean that the step can be
  // paid.
  return row && row->Overlying == 0 && !IsMax() && CountEnough();
}

// --- Quality and fusing ---

bool LocalSave::EquipOne::QualityCanUp() const {
  // Here -1 means not asked yet, 1 yes and 2 no. The highest quality is recognised by EquipID + 1
  // having no row. The answer belongs to one id, which is why QualityUp sets it back to -1.
  if (_qualityUpState == -1) _qualityUpState = Models().EquipStatModel().GetBeanById(EquipID + 1) ? 1 : 2;
  return _qualityUpState == 1;
}

// Changes this object alone: the copies used up by the fusion are not removed here, and the id is
// counted up without asking QualityCanUp, so both are up to the caller.
void LocalSave::EquipOne::QualityUp() {
  ++EquipID;
  _qualityUpState = -1;
  Clear();
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return;
  if (save->mQuest()) save->mQuest()->CheckQuest(QuestProp::FuseEquipment, 1);
  if (save->mPersonalOffer()) save->mPersonalOffer()->TriggerPersonalOffer(PersonalOfferCondition::GearFusion);
}

bool LocalSave::EquipOne::CanCombine() const {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save && save->mEquip() && save->mEquip()->combine_can(*this, false);
}

void LocalSave::EquipOne::CombineReturn(std::vector<DropModel::DropData>& list) const {
  if (Level < 2) return;
  LocalSave* save = LocalSave::InstanceIfExists();
  EquipData* bag = save ? save->mEquip() : nullptr;
  const EquipOne* stack = bag ? bag->GetPropByID(NeedMatID()) : nullptr;
  if (!stack) return;
  // Adds up the steps already paid. A piece at level 4 went through rows 1, 2 and 3; row 4 prices
  // the next step and stays out. Merge adds to entries already in the list, so several pieces can
  // share one list.
  for (int32_t level = 1; level < Level; ++level) {
    const EquipUpgrade* row = Models().EquipUpgradeModel().GetBeanById(level);
    if (!row) continue;  // a step past the cost table cost nothing
    Merge(list, PropType::eCurrency, ToId(CurrencyType::Gold), row->UpCoins);
    Merge(list, PropType::eEquip, stack->EquipID, row->UpMaterials);
  }
}

// Works from refundData, not from this object. With addData false it only previews the refund;
// with true the piece leaves the bag and the refund goes in. The amounts are worked out first,
// because the removal may destroy the entry that refundData refers to.
std::vector<DropModel::DropData> LocalSave::EquipOne::DismantleRefund(const EquipOne& refundData, bool addData) const {
  const EquipUpgradeModel& costs = Models().EquipUpgradeModel();
  const int32_t quality = refundData.Quality();
  const auto gold = static_cast<int32_t>(costs.GetQuantityRefund(refundData.Level, true, quality));
  const auto materials = static_cast<int32_t>(costs.GetQuantityRefund(refundData.Level, false, quality));
  std::vector<DropModel::DropData> refund;
  refund.emplace_back(PropType::eCurrency, ToId(CurrencyType::Gold), gold);
  refund.emplace_back(PropType::eEquip, refundData.NeedMatID(), materials);
  if (addData) {
    if (LocalSave* save = LocalSave::InstanceIfExists()) {
      const std::string uniqueid = refundData.UniqueID;  // refundData may be the bag's own entry
      save->Equip_Remove(uniqueid);
      save->AddProps(refund);
    }
  }
  return refund;
}

// --- Battle ---

std::vector<int32_t> LocalSave::EquipOne::GetSkills() const {
  // An id without a row has no skills, and the table is not asked.
  if (!data()) return {};
  return Models().EquipStatModel().GetSkills(EquipStatModel::OwnedEquip{EquipID, Level});
}

void LocalSave::EquipOne::EquipWear(SelfAttributeData& attribute) const { SaveLinks::Get().EquipWear(*this, attribute); }

std::vector<MapGoods::GoodData> LocalSave::EquipOne::GetBabyAttributes() const {
  static const std::string kPrefix = "EquipBaby:";
  auto strip = [](std::string text) {
    // The search starts over after each erase, so repeated marks go too, and it ends because the
    // text gets shorter each time.
    for (size_t at = text.find(kPrefix); at != std::string::npos; at = text.find(kPrefix)) text.erase(at, kPrefix.size());
    return text;
  };
  std::vector<MapGoods::GoodData> attributes;
  const EquipStat* row = data();
  if (!row) return attributes;
  for (size_t i = 0; i < row->Attributes.size(); ++i) {
    // Only entries carrying the mark are taken, and they are parsed without it. These grow with
    // the level, while the additional skills further down are added as they stand.
    if (row->Attributes[i].find(kPrefix) == std::string::npos) continue;
    MapGoods::GoodData one = MapGoods::GetGoodData(strip(row->Attributes[i]));
    // AttributesUp may be shorter than Attributes; a missing step counts as 0 and leaves the value
    // the same at each level.
    const int64_t step = i < row->AttributesUp.size() ? row->AttributesUp[i] : 0;
    // Level 1 adds nothing. Percent values are in hundredths and the step in whole percent: a base
    // of 500 (5%) with step 2 at level 4 gains 2 * 3 * 100 = 600 and becomes 1100 (11%). Because
    // step is 64-bit, the product is worked out in 64 bits.
    one.value += step * (Level - 1) * (one.percent ? 100 : 1);
    attributes.push_back(std::move(one));
  }
  for (const std::string& entry : row->AdditionSkills) {
    // An entry that parses as a plain number is not an attribute text and is passed over, as is
    // one without the mark.
    if (engine::Culture::ParseInt32(entry) || entry.find(kPrefix) == std::string::npos) continue;
    attributes.push_back(MapGoods::GetGoodData(strip(entry)));
  }
  return attributes;
}
