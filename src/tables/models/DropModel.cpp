/*
 * Turns Drop rows into rolled reward lists and builds the chest openings on top of them.
 * GetDropList prepares a row at its first use, keeps the prepared form and rolls it anew on each
 * call. The chest methods take the chest row of the current chapter and roll its drops; the epic
 * chest also moves a guarantee counter that brings in another drop at multiples of ten. That
 * counter has to be moved before it is read, so the order of calls in those methods matters. The
 * remaining methods parse reward texts and sum, filter, shuffle or merge reward lists.
 */
#include "src/core/GameLogic.h"
#include "src/tables/models/DropModel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/culture/Culture.h"
#include "src/core/SaturateCast.h"
#include "src/core/SdkManager.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableDraws.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/EquipModels.h"

namespace {

// Text that is not a whole number becomes 0 without a report, so a mistyped field shows up only as
// a zero type, id, count or weight.
int32_t WholeOrZero(const std::string& field) { return engine::Culture::ParseInt32(field).value_or(0); }

constexpr int32_t kWeaponPosition = 1;

// A group's chance from its Prob piece: a whole number, or one followed by "%" (the same unit: 1/10000).
int32_t ReadChance(const std::string& piece) {
  if (const std::optional<int32_t> value = engine::Culture::ParseInt32(piece)) return *value;
  // Cuts off the last character, so the sign has to end the piece. "2500%" gives 2500 just as
  // "2500" does, a chance of about one in four.
  if (piece.find('%') != std::string::npos) return WholeOrZero(piece.substr(0, piece.size() - 1));
  return 0;
}

// A count scaled by a factor, truncated toward zero; beyond 32 bits it keeps the nearest bound.
int32_t ScaledCount(float factor, int32_t count) {
  const float scaled = factor * static_cast<float>(count);
  if (std::isnan(scaled)) return 0;
  // The bounds are tested as floats before the cast, because casting a float outside the 32-bit
  // range is undefined in C++. INT32_MAX itself has no exact float form, hence the comparison with
  // 2147483648. Inside the range, 1.5 x 3 = 4.5 gives 4.
  if (scaled >= 2147483648.0f) return INT32_MAX;
  if (scaled <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(scaled);
}

void ReportWeight(int32_t dropId, const std::string& what) {
  SdkManager::Bugly_Report("Drop_DropModel_Extra", "Drop " + engine::Culture::ToString(dropId) + ": " + what);
}

int32_t CurrentChapter() { return TableLinks::Get().Stage_GetCurrentChapter(); }

void Append(std::vector<DropModel::DropData>& list, std::vector<DropModel::DropData>&& more) {
  for (DropModel::DropData& data : more) list.push_back(std::move(data));
}

// Whether a roll starts with a weapon of the equipment table.
bool StartsWithWeapon(const std::vector<DropModel::DropData>& list) {
  // Only the id of the first entry is looked up; a weapon further down the list does not count.
  if (list.empty()) return false;
  const EquipStat* equip = LocalModelManager::Instance().EquipStatModel().GetBeanById(list.front().id);
  return equip != nullptr && equip->Position == kWeaponPosition;
}

}  // namespace

// Writes type, id and count in the field order that GetDropData reads.
std::string DropModel::DropData::ToProductString() const {
  return engine::Culture::ToString(static_cast<int32_t>(type)) + "," + engine::Culture::ToString(id) + "," +
         engine::Culture::ToString(count);
}

// Id 5 with count 3 gives "5:3!"; the type is left out, so the text alone does not identify the
// reward.
std::string DropModel::DropData::ToString() const {
  return engine::Culture::ToString(id) + ":" + engine::Culture::ToString(count) + "!";
}

bool DropModel::DropData::is_base_currency() const {
  return type == PropType::eCurrency && (id == ToId(CurrencyType::Gold) || id == ToId(CurrencyType::Diamond) || id == ToId(CurrencyType::Key) || id == ToId(CurrencyType::Reborn) ||
                                        id == ToId(CurrencyType::DiamondBoxNormal) || id == ToId(CurrencyType::DiamondBoxLarge));
}

// Gold, Diamond and Key are in this set and in is_base_currency. LevelExp is only here, while
// Reborn and the two DiamondBox currencies are only there, so the two tests cannot stand in for
// each other.
bool DropModel::DropData::can_fly() const {
  return type == PropType::eCurrency && (id == ToId(CurrencyType::Gold) || id == ToId(CurrencyType::Diamond) || id == ToId(CurrencyType::Key) || id == ToId(CurrencyType::LevelExp));
}

// Three fields give a fixed count and leave the weight as it was; five give a range and a weight.
// "1,7,50" sets min and max to 50, while "1,7,50,80,30" sets 50 to 80 with weight 30. With another
// number of fields nothing is changed or reported.
void DropModel::DropSaveOneData::Init(const std::string& text) {
  const std::vector<std::string> fields = SplitText(text, ',');
  if (fields.size() == 3) {
    type = WholeOrZero(fields[0]);
    id = WholeOrZero(fields[1]);
    min = WholeOrZero(fields[2]);
    max = min;
  } else if (fields.size() == 5) {
    type = WholeOrZero(fields[0]);
    id = WholeOrZero(fields[1]);
    min = WholeOrZero(fields[2]);
    max = WholeOrZero(fields[3]);
    weight = WholeOrZero(fields[4]);
  }
}

// A fixed count is returned without a draw and without the battle-gold scaling of RandomCount.
int32_t DropModel::DropSaveOneData::count() const { return min == max ? min : RandomCount(); }

int32_t DropModel::DropSaveOneData::RandomCount() const {
  if (type == static_cast<int32_t>(PropType::eCurrency) && id == kBattleGoldPickUpID) {
    // Both ends of the range are scaled before the draw: with a factor of 1.5, a range of 10 to 20
    // becomes 15 to 30.
    const float p = LocalModelManager::Instance().DropModel().GetGoldDropPercent();
    return TableDraws::RangeInclusive(ScaledCount(p, min), ScaledCount(p, max));
  }
  return TableDraws::RangeInclusive(min, max);
}

// Parses the row once, so that later rolls only draw. The row's address is kept and its DropType
// is read again at each roll, so the row must outlive this object and stay where it is. A DropType
// other than 1 or 2 prepares nothing and is reported when rolled.
DropModel::DropOneIDData::DropOneIDData(const Drop& drop) : bean(&drop) {
  if (drop.DropType == 2) {
    for (const std::string& piece : drop.Fixed) fixed.list.push_back(GetDropOne(piece));
  } else if (drop.DropType == 1) {
    const std::vector<std::string>* groups[] = {&drop.Rand1, &drop.Rand2, &drop.Rand3, &drop.Rand4, &drop.Rand5};
    // Chance k belongs to the item list Rand k+1. A list without a matching piece in Prob gets no
    // group and so is not rolled, and pieces after the fifth are ignored.
    for (size_t k = 0; k < drop.Prob.size() && k < 5; ++k) {
      DropRandOne& group = rands.emplace_back();
      group.RandomPercent = ReadChance(drop.Prob[k]);
      // Summed in 64 bits so that a total beyond the 32-bit range is noticed below instead of
      // wrapping.
      int64_t total = 0;
      for (const std::string& piece : *groups[k]) {
        DropSaveOneData& item = group.list.emplace_back(GetDropOne(piece));
        // A negative weight would shrink the total and, in the subtraction made while rolling,
        // push the draw further away from the items after it.
        if (item.weight < 0) {
          ReportWeight(drop.DropID, "item [" + piece + "] has a negative weight; it weighs 0");
          item.weight = 0;
        }
        total += item.weight;
      }
      // The draw runs over the total: past 32 bits the last items are drawn as if the total ended there.
      if (total > INT32_MAX) {
        ReportWeight(drop.DropID, "group " + engine::Culture::ToString(static_cast<int32_t>(k + 1)) + " weighs more than 2147483647 in all");
        total = INT32_MAX;
      }
      group.weight = static_cast<int32_t>(total);
    }
  }
}

std::vector<DropModel::DropData> DropModel::DropOneIDData::GetRandomDrop() const {
  std::vector<DropData> list;
  if (bean->DropType == 2) {
    // Fixed drops give each listed item on every roll; only the counts can vary.
    for (const DropSaveOneData& item : fixed.list) list.emplace_back(static_cast<PropType>(item.type), item.id, item.RandomCount());
  } else if (bean->DropType == 1) {
    for (const DropRandOne& group : rands) {
      // Two draws per group, in this order: whether it gives, then which item.
      if (GameLogic::Random(0, 10000) >= group.RandomPercent) continue;
      // Walks the items and takes each weight off the draw until it falls inside one. With weights
      // 30, 50 and 20, a draw of 65 passes the first item, leaves 35, and 35 is below 50, so the
      // second is given. An item of weight 0 cannot be picked.
      int32_t w = GameLogic::Random(0, group.weight);
      for (const DropSaveOneData& item : group.list) {
        if (w < item.weight) {
          list.emplace_back(static_cast<PropType>(item.type), item.id, item.RandomCount());
          break;
        }
        w -= item.weight;
      }
    }
  } else {
    SdkManager::Bugly_Report("Drop_DropModel_Extra",
                             "DropOneIDData.GetRandomDrop DropType:" + engine::Culture::ToString(bean->DropType) + " is invalid!");
  }
  return list;
}

void DropModel::Init() {
  if (const ConfigDrop* table = ConfigManager::Instance().configDrop.get()) Init(*table);
}

void DropModel::Init(const ConfigDrop& table) {
  // Besides preventing duplicate rows, this keeps the list from growing after prepared rolls have
  // taken the addresses of its rows.
  if (_init) return;
  for (const ConfigDropRecord& record : table.GetAllConfig()) {
    Drop& drop = mList.emplace_back();
    drop.DropID = record.DropID;
    drop.Notes = record.Notes;
    drop.DropType = record.DropType;
    drop.Prob = SplitList(record.Prob, ';');
    drop.Rand1 = SplitList(record.GetRand1(), ';');
    drop.Rand2 = SplitList(record.GetRand2(), ';');
    drop.Rand3 = SplitList(record.GetRand3(), ';');
    drop.Rand4 = SplitList(record.GetRand4(), ';');
    drop.Rand5 = SplitList(record.GetRand5(), ';');
    drop.Fixed = SplitList(record.Fixed, ';');
  }
  _init = true;
}

std::vector<DropModel::DropData> DropModel::GetDropList(int32_t dropid) {
  auto found = rolls.find(dropid);
  if (found == rolls.end()) {
    const Drop* bean = GetBeanById(dropid);
    if (bean == nullptr) {
      // An unknown id is not stored, so each call with it reports again.
      SdkManager::Bugly_Report("Drop_DropModel_Extra", "GetDropList dropid:" + engine::Culture::ToString(dropid) + " has no row");
      return {};
    }
    // Prepared from the row inside the list, not from a copy, because the prepared form keeps its
    // address. Reports about bad weights are made here, once per id, and not at each roll.
    found = rolls.try_emplace(dropid, *bean).first;
  }
  return found->second.GetRandomDrop();
}

float DropModel::GetGoldDropPercent() {
  if (TableLinks::Get().HasRoomGenerator()) {
    const int32_t layer = TableLinks::Get().CurrentRoomID();
    // The chapter table is asked only when the room id passes the highest one asked so far: after
    // room 7, further calls in room 7 return the kept factor and room 8 brings a new lookup.
    if (golddroproom >= layer) return golddroppercent;
    golddroproom = layer;
    golddroppercent = LocalModelManager::Instance().ChapterStatModel().GetGoldDropPercent(layer);
    return golddroppercent;
  }
  // Without a room generator there is no room to scale by, so gold counts stay as the table has
  // them.
  golddroppercent = 1.0f;
  return 1.0f;
}

// Type and id must both match, so an equipment entry with the same number is not counted. A null
// list sums to 0. Two entries of 2000000000 give 2147483647 and a report.
int32_t DropModel::SumCurrency(const std::vector<DropData>* list, int32_t id) {
  if (list == nullptr) return 0;
  int64_t sum = 0;  // counts are 32-bit, so no list the game can hold overflows this
  for (const DropData& data : *list) {
    if (data.type == PropType::eCurrency && data.id == id) sum += data.count;
  }
  if (sum > INT32_MAX || sum < INT32_MIN) {
    SdkManager::Bugly_Report("Drop_DropModel_Extra", "the sum of currency " + engine::Culture::ToString(id) + " in a reward list is " +
                                                         engine::Culture::ToString(sum) + "; it keeps its nearest 32-bit bound");
    return sum > 0 ? INT32_MAX : INT32_MIN;
  }
  return static_cast<int32_t>(sum);
}

// Returns copies in their original order and leaves the source list alone; a null list gives an
// empty one.
std::vector<DropModel::DropData> DropModel::GetDropEquips(const std::vector<DropData>* list) {
  std::vector<DropData> equips;
  if (list == nullptr) return equips;
  for (const DropData& data : *list) {
    if (data.type == PropType::eEquip) equips.push_back(data);
  }
  return equips;
}

void DropModel::RandomList(std::vector<DropData>& list) {
  std::vector<DropData> others;
  // Runs from the back so that erasing an entry does not shift those still to be visited.
  for (size_t i = list.size(); i-- > 0;) {
    if (list[i].type != PropType::eEquip) {
      others.push_back(std::move(list[i]));
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Each entry in turn is taken out and put back at a random place of the shortened list.
  for (size_t i = 0; i < list.size(); ++i) {
    DropData item = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    const int32_t at = GameLogic::Random(0, static_cast<int32_t>(list.size()));
    list.insert(list.begin() + at, std::move(item));
  }
  // The rest follows the shuffled equipment in reverse order, because it was collected from the
  // back: gold, key, gem come out as gem, key, gold.
  for (DropData& data : others) list.push_back(std::move(data));
}

// Tests and sets the mark in one step, so only the first call for a user returns true. The normal
// and the epic chest share the key, so whichever is opened first uses it up. Only the presence of
// the key counts; the stored 0 is not read.
bool DropModel::TakeFirstOpening() {
  const uint64_t user = TableLinks::Get().GetServerUserID();
  const std::string key = "GetDiamondBox1_FirstGet_" + engine::Culture::ToString(user);
  if (TableLinks::Get().PrefsHasKey(key)) return false;
  TableLinks::Get().PrefsSetInt(key, 0);
  return true;
}

// On a first opening, a list that starts with a weapon is thrown away and rolled again, up to
// kFirstOpeningRerolls times. If the last one still starts with a weapon it is given anyway, with
// a report, so the player is not left without a reward.
std::vector<DropModel::DropData> DropModel::RollFirstOpening(int32_t dropid, bool firstOpening) {
  std::vector<DropData> list = GetDropList(dropid);
  if (!firstOpening) return list;
  // Bounded, so that a chest whose drops are all weapons cannot keep the game rolling.
  for (int32_t i = 0; i < kFirstOpeningRerolls && StartsWithWeapon(list); ++i) list = GetDropList(dropid);
  if (StartsWithWeapon(list)) {
    SdkManager::Bugly_Report("Drop_DropModel_Extra", "first chest opening: drop " + engine::Culture::ToString(dropid) +
                                                         " kept giving a weapon first");
  }
  return list;
}

std::vector<DropModel::DropData> DropModel::GetDiamondBoxNormal() {
  const bool first = TakeFirstOpening();
  const int32_t chapter = CurrentChapter();
  // Chest rows are keyed by chapter, so the chapter number serves directly as the row id.
  const ChestNormal* row = LocalModelManager::Instance().ChestNormalModel().GetBeanById(chapter);
  if (row == nullptr) {
    SdkManager::Bugly_Report("Drop_DropModel_Extra", "GetDiamondBoxNormal: no normal chest for chapter " + engine::Culture::ToString(chapter));
    return {};
  }
  return RollFirstOpening(row->SingleDrop, first);
}

std::vector<DropModel::DropData> DropModel::GetDiamondBoxLarge() {
  // Comes before the counter is read further down, so that the opening in progress is already
  // included.
  TableLinks::Get().SetGuaranteeChestReward(1, true);
  const bool first = TakeFirstOpening();
  const int32_t chapter = CurrentChapter();
  const ChestEpic* row = LocalModelManager::Instance().ChestEpicModel().GetBeanById(chapter);
  if (row == nullptr) {
    SdkManager::Bugly_Report("Drop_DropModel_Extra", "GetDiamondBoxLarge: no epic chest for chapter " + engine::Culture::ToString(chapter));
    return {};
  }
  // This roll is made even when the guarantee drop replaces it; leaving it out in that case would
  // change the random draws that follow.
  std::vector<DropData> list = RollFirstOpening(row->SingleDrop, first);
  // Values such as 10, 20 and 30 give the guarantee drop. Zero has to be excluded separately,
  // because it is divisible by ten too.
  const int32_t counter = TableLinks::Get().GuaranteeChestReward();
  if (counter > 0 && counter % 10 == 0) return GetDropList(row->GuaranteeDrop);  // the roll above is discarded
  return list;
}

// Ten steps of one pass a single multiple of ten: starting from 7, the third opening reaches 10
// and rolls GuaranteeDrop, the other nine roll SingleDrop. The first-opening rule is not applied
// here, and the results are appended unmerged, so the same item can appear several times.
std::vector<DropModel::DropData> DropModel::GetChestTenTimes() {
  const int32_t chapter = CurrentChapter();
  const ChestEpic* row = LocalModelManager::Instance().ChestEpicModel().GetBeanById(chapter);
  if (row == nullptr) {
    SdkManager::Bugly_Report("Drop_DropModel_Extra", "GetChestTenTimes: no epic chest for chapter " + engine::Culture::ToString(chapter));
    return {};
  }
  std::vector<DropData> list;
  for (int32_t i = 0; i < 10; ++i) {
    TableLinks::Get().SetGuaranteeChestReward(1, false);
    const int32_t counter = TableLinks::Get().GuaranteeChestReward();
    Append(list, GetDropList(counter > 0 && counter % 10 == 0 ? row->GuaranteeDrop : row->SingleDrop));
  }
  TableLinks::Get().SetGuaranteeChestReward(0, true);  // one write for the ten
  return list;
}

// The single drop is appended entry by entry, while the gifts are merged into whatever the list
// then holds, including entries from before the call.
void DropModel::GetDiamondBox_ExcuteOne(std::vector<DropData>& list, int32_t singleDrop, int32_t giftDrop) {
  Append(list, GetDropList(singleDrop));
  GetDiamondBox_ExcuteHave(list, GetDropList(giftDrop));
}

// Adds the count to the first entry with the same id, or appends the entry if there is none. With
// sameKind the type must match too; without it, equal ids of different types are added together.
void DropModel::MergeInto(std::vector<DropData>& list, DropData entry, bool sameKind) {
  auto same = std::find_if(list.begin(), list.end(), [&](const DropData& d) { return d.id == entry.id && (!sameKind || d.type == entry.type); });
  if (same != list.end()) {
    // Added in 64 bits, because two 32-bit counts can exceed the range; the cast below then clamps
    // the sum to the nearest bound.
    const int64_t sum = static_cast<int64_t>(same->count) + entry.count;
    if (sum > INT32_MAX || sum < INT32_MIN) {
      SdkManager::Bugly_Report("Drop_DropModel_Extra", "merging " + entry.ToProductString() + " into " + same->ToProductString() +
                                                           " passes 32 bits; the count keeps its nearest bound");
    }
    same->count = SaturateCast<int32_t>(sum);
  } else {
    list.push_back(std::move(entry));
  }
}

// Gifts go in one at a time, so equal entries within the gift list are merged with each other as
// well.
void DropModel::GetDiamondBox_ExcuteHave(std::vector<DropData>& list, const std::vector<DropData>& giftlist) {
  for (const DropData& gift : giftlist) MergeInto(list, gift, true);
}

// Reads "type,id,count" and ignores further fields. A text with fewer fields is reported and gives
// a default entry.
DropModel::DropData DropModel::GetDropData(const std::string& text) {
  const std::vector<std::string> fields = SplitText(text, ',');
  if (fields.size() < 3) {
    SdkManager::Bugly_Report("DropModel", "GetDropData [" + text + "] has fewer than three fields");
    return DropData();
  }
  return DropData(static_cast<PropType>(WholeOrZero(fields[0])), WholeOrZero(fields[1]), WholeOrZero(fields[2]));
}

std::vector<DropModel::DropData> DropModel::GetDropDatas(const std::vector<std::string>& texts) {
  std::vector<DropData> list;
  list.reserve(texts.size());
  for (const std::string& text : texts) {
    // Empty texts are skipped silently, but one that is too short still adds its default entry, so
    // the result has one entry per non-empty text.
    if (!text.empty()) list.push_back(GetDropData(text));
  }
  return list;
}

DropModel::DropSaveOneData DropModel::GetDropOne(const std::string& text) {
  DropSaveOneData one;
  one.Init(text);
  return one;
}

// The login calendar uses this too, so a report under this chapter-box tag can also concern a
// login reward id.
void DropModel::ReportInvalidDrops(int32_t id) {
  SdkManager::Bugly_Report("Box_ChapterBoxModel_Extra", "GetDrops id[" + engine::Culture::ToString(id) + "] is invalid.");
}

// The equipment model picks the id; this only wraps it as a single piece of equipment.
DropModel::DropData DropModel::GetRandomDropByRarity(int32_t quality) {
  return DropData(PropType::eEquip, LocalModelManager::Instance().EquipStatModel().RandomByQuality(quality), 1);
}

DropModel::DropData DropModel::GetRandomDropByPos_Rarity(int32_t position, int32_t rarity) {
  return DropData(PropType::eEquip, LocalModelManager::Instance().EquipStatModel().RandomByPosAndQuality(position, rarity), 1);
}
