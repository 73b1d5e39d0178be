// Reward granting: every reward of the game ends here as reward triples (kind, id, count). Random and
// composite rewards are expanded into concrete ones, equal rewards merged, and the result granted to the
// wallet, the bag, the roster and the gem chest counters.
#include <string_view>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/Utils.h"
#include "src/save/NetResponse.h"
#include "src/core/SaturateCast.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"

using DropData = DropModel::DropData;

namespace {

constexpr int32_t kHeroFragmentBase = 29200;   // hero fragment item = this + hero id
constexpr int32_t kUnmergedTextId = 1000000;   // text rewards above this id stay separate entries

// Both ends count as inside, and the kind is tested too, because an item may carry the same id as
// a currency.
bool IsCurrency(const DropData& d, int32_t low, int32_t high) {
  return d.type == PropType::eCurrency && d.id >= low && d.id <= high;
}

// Adds to the first entry of the same kind and id, or appends the reward.
void Merge(std::vector<DropData>& result, const DropData& reward) {
  for (DropData& entry : result) {
    if (entry.type == reward.type && entry.id == reward.id) {
      entry.count += reward.count;
      return;
    }
  }
  result.push_back(reward);
}

void Merge(std::vector<DropData>& result, PropType type, int32_t id, int32_t count) {
  Merge(result, DropData(type, id, count));
}

int32_t ClampToInt(int64_t value) {
  return SaturateCast<int32_t>(value);
}

EquipStatModel& Equips() { return LocalModelManager::Instance().EquipStatModel(); }

}  // namespace

// Turns the rewards into concrete ones in a single pass and grants nothing. Random kinds are
// rolled here, so the returned list is the one to show and grant; a second call on the same input
// would roll again. The tests run in order and the last branch takes plain rewards, where 100 gold
// and 50 gold become one entry of 150.
std::vector<DropData> LocalSave::Expand(const std::vector<DropData>& input, bool textForm) {
  std::vector<DropData> result;
  for (const DropData& reward : input) {
    if (IsCurrency(reward, ToId(CurrencyType::GoldPerHour), ToId(CurrencyType::GoldPerHour))) {
      // Widened to 64 bits before multiplying: a harvest gold of 40000 with a count of 1000 makes
      // 2400000000, beyond the int32 limit of 2147483647. A harvest gold of 50 with a count of 2
      // gives 6000.
      const int64_t gold = int64_t{Card_GetHarvestGold()} * reward.count * 60;
      Merge(result, PropType::eCurrency, ToId(CurrencyType::Gold), ClampToInt(gold));
    } else if (IsCurrency(reward, ToId(CurrencyType::Equip_Random_Quality_1), ToId(CurrencyType::Equip_Random_Quality_8))) {
      for (int32_t i = 0; i < reward.count; ++i) {
        // The id less 100 is the rarity, so 103 asks for rarity 3. Each unit of the count is its
        // own roll and its own entry, and a roll that comes back with id 0 is dropped.
        DropData piece = DropModel::GetRandomDropByRarity(reward.id - 100);
        if (piece.id != 0) result.push_back(piece);
      }
    } else if (IsCurrency(reward, ToId(CurrencyType::WeaponRandomCommon), ToId(CurrencyType::PetRandomLegendary))) {
      // The two digits left after taking off 100 hold position and rarity: id 123 gives 23, so
      // position 2 and rarity 3.
      const int32_t d = reward.id - 100;
      for (int32_t i = 0; i < reward.count; ++i) {
        DropData piece = DropModel::GetRandomDropByPos_Rarity(d / 10, d % 10);
        if (piece.id != 0) result.push_back(piece);
      }
    } else if (IsCurrency(reward, ToId(CurrencyType::EquipScroll_Random), ToId(CurrencyType::EquipScroll_Random))) {
      Merge(result, PropType::eEquip, ToId(EquipItemID::EquipScroll), reward.count);
    } else if (IsCurrency(reward, ToId(CurrencyType::Fragment_Random), ToId(CurrencyType::ArtifactFragment_Random))) {
      for (int32_t i = 0; i < reward.count; ++i) {
        // One roll per unit, but equal fragments share an entry: a count of 5 can end as 3 of one
        // fragment and 2 of another.
        const int32_t fragment =
            reward.id == ToId(CurrencyType::Fragment_Random) ? Equips().RandomHeroFragmentID()
                                                             : Equips().RandomArtifactFragmentID();
        if (fragment != 0) Merge(result, PropType::eEquip, fragment, 1);
      }
    } else if (IsCurrency(reward, ToId(CurrencyType::Normal_Pass_Chest), ToId(CurrencyType::Legend_Pass_Chest))) {
      for (const DropData& item : LocalModelManager::Instance().BattlePassChestModel().GetRewardFromBPChest(reward.id)) {
        result.push_back(item);
      }
    } else if (IsCurrency(reward, ToId(CurrencyType::SoulStone), ToId(CurrencyType::SoulStone))) {
      Merge(result, PropType::eEquip, ToId(EquipItemID::SoulStone), reward.count);
    } else if (reward.type == PropType::eHero) {
      if (Heroes().IsContainHero(reward.id)) {
        // An owned hero comes as half the fragments that unlock it.
        const HeroStat* row = LocalModelManager::Instance().HeroStatModel().GetBeanById(reward.id);
        // Integer division rounds down, so a FragmentUnlock of 25 gives 12 fragments. Hero 1008
        // becomes item 30208, and a hero without a table row gives an entry with count 0.
        result.emplace_back(PropType::eEquip, kHeroFragmentBase + reward.id, row ? row->FragmentUnlock / 2 : 0);
      } else {
        result.push_back(reward);
      }
    } else if (textForm && reward.id > kUnmergedTextId) {
      result.push_back(reward);
    } else {
      Merge(result, reward);
    }
  }
  return result;
}

// With addData false nothing is granted, yet random rewards are still rolled. With it true, the
// returned entries are the same ones handed to GrantOne, so the caller can show them without
// rolling again.
std::vector<DropData> LocalSave::GetDropFromString(const std::vector<std::string>& values, bool addData,
                                                   const std::string& context) {
  std::vector<DropData> result = Expand(DropModel::GetDropDatas(values), true);
  if (addData) {
    for (const DropData& reward : result) GrantOne(reward, context);
  }
  return result;
}

std::vector<DropData> LocalSave::GetDropFromString(const std::vector<DropData>& list, bool addData,
                                                   const std::string& context) {
  std::vector<DropData> result = Expand(list, false);
  if (addData) {
    for (const DropData& reward : result) GrantOne(reward, context);
  }
  return result;
}

// Expects the concrete rewards that Expand returns: a random equipment id such as 103 passed in
// directly matches no case, is reported and grants nothing.
void LocalSave::GrantOne(const DropData& reward, const std::string& context) {
  // The kind decides first: an item or a hero whose id happens to equal a currency id is that item.
  if (reward.type == PropType::eHero) return BuyHero(reward.id);
  if (reward.type != PropType::eCurrency) return AddProp(reward);
  switch (reward.id) {
    case 1: return Modify_Gold(reward.count, true, context);
    case 2: return Modify_Diamond(reward.count, true, context);
    case 3: return Modify_Key(reward.count, true);
    case 4: return Modify_RebornCount(reward.count);
    case 5: return Modify_TowerTicket(reward.count, true);  // a tower floor's ticket: shown, so granted
    case 8: return Modify_LuckyWheelTicket(reward.count, "");
    case 9:
      if (mRecurringEventData_) mRecurringEventData_->AddScore(reward.count);
      return;
    case 21: return Modify_DiamondExtraCount(TimeBoxType::BoxChoose_DiamondNormal, reward.count);
    case 22: return Modify_DiamondExtraCount(TimeBoxType::BoxChoose_DiamondLarge, reward.count);
    case 1001: return;  // battle experience is applied by the battle
    default:
      SdkManager::Bugly_Report("LocalSave_UserInfo", "GetDropFromString: currency " + std::to_string(reward.id) +
                                                         " is not granted here (" + context + ")");
  }
}

// Narrower than GrantOne: nothing is expanded, heroes are passed over, and equipment is added only
// if Overlying holds for its id.
void LocalSave::AddProps(const std::vector<DropData>& list) {
  for (const DropData& reward : list) {
    if (reward.type == PropType::eEquip) {
      EquipOne probe;
      probe.EquipID = reward.id;
      if (probe.Overlying()) AddProp(reward);
    } else if (reward.type == PropType::eCurrency) {
      switch (reward.id) {
        // Ids 5, 9 and 1001 are left out here though GrantOne knows them, and an unlisted id is
        // skipped without a report.
        case 1: case 2: case 3: case 4: case 8: case 21: case 22: GrantOne(reward, "Unknown"); break;
        default: break;
      }
    }
  }
}

// The kind is not looked at and the id is taken as an item id, so currencies and heroes must be
// sorted out by the caller, as GrantOne does.
void LocalSave::AddProp(const DropData& data) { AddMaterial(data.id, data.count); }

void LocalSave::AddProp(const CEquipmentItem& item) { Bag().AddEquipInternal(EquipOne::FromServerItem(item)); }

// One entry is built for the whole count, under a fresh UniqueID for each call; the local is moved
// away at the end and must not be used after that.
void LocalSave::AddMaterial(int32_t id, int32_t count) {
  EquipOne one;
  one.UniqueID = Utils::GenerateUUID();
  one.EquipID = id;
  one.Level = 1;
  one.Count = count;
  Bag().AddEquipInternal(std::move(one));
}

void LocalSave::AddEquipByQuality(int32_t quality) {
  const int32_t id = Equips().RandomByQuality(quality);
  if (id == 0) {
    SdkManager::Bugly_Report("LocalSave_Equip", "AddEquipByQuality: no equipment of quality " + std::to_string(quality));
    return;
  }
  AddMaterial(id, 1);
}

// Only builds the piece: it does not go into the bag, and UniqueID is not set here, unlike in
// AddMaterial. An id the table lacks is reported, but a piece with that id still comes back, so
// getting a result does not prove that the id exists.
LocalSave::EquipOne LocalSave::GetNewEquipByID(int32_t id, int32_t count) {
  EquipOne one;
  const EquipStat* row = Equips().GetBeanById(id);
  if (!row) SdkManager::Bugly_Report("LocalSave_Equip.GetNewEquipByID", "Equip_equip dont have [" + std::to_string(id) + "]");
  one.EquipID = row ? row->Id : id;
  one.Level = 1;
  one.Count = count;
  one.WearIndex = -1;
  return one;
}

void LocalSave::ExcuteModeChest(int32_t dropId) {
  SaveLinks::Get().RegisterBoxOpenProxy(LocalModelManager::Instance().DropModel().GetDropList(dropId));
}

// ---- Currency texts ----

void LocalSave::Modify_drop(const std::string& text) {
  if (text.empty()) {
    SdkManager::Bugly_Report("LocalSave_UserInfo", "Modify_drop : " + text + " is error.");
    return;
  }
  // The text is granted as it reads, without Expand, and only currencies 1 to 4 are accepted;
  // another kind or id is reported and changes nothing.
  const DropModel::DropSaveOneData one = DropModel::GetDropOne(text);
  if (one.type != static_cast<int32_t>(PropType::eCurrency)) {
    SdkManager::Bugly_Report("LocalSave_UserInfo", "Modify_drop other : " + text + " is not a valid type.");
    return;
  }
  const int32_t count = one.count();
  switch (one.id) {
    case 1: return Modify_Gold(count, true, "Unknown");
    case 2: return Modify_Diamond(count, true, "Unknown");
    case 3: return Modify_Key(count, true);
    case 4: return Modify_RebornCount(count);
    default:
      SdkManager::Bugly_Report("LocalSave_UserInfo", "Modify_drop currency : " + text + " is not a valid currency type.");
  }
}

// Each text stands alone: a bad one is reported by Modify_drop and those after it are still
// handled.
void LocalSave::Modify_drops(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) Modify_drop(text);
}

void LocalSave::DistributeReward(const std::string& rewards, const std::string& descId, const std::string& titleId) {
  // Every part is read first: a bad part is reported and left out, and the good ones are all granted
  // (never a reward granted half-way with nothing said).
  std::vector<DropData> shown;
  // For "1_500;2_30" the loop reads 500 gold and 30 diamonds. The view only points into rewards,
  // so splitting copies no text.
  std::string_view rest(rewards);
  while (true) {
    const size_t end = rest.find(';');
    const std::string_view part = rest.substr(0, end);
    const size_t mark = part.find('_');
    std::optional<int32_t> id, count;
    // Exactly one underscore is accepted: "1_2_3" is left out, and so is the empty part after a
    // closing semicolon, as in "1_500;".
    if (mark != std::string_view::npos && part.find('_', mark + 1) == std::string_view::npos) {
      id = engine::Culture::ParseInt32(part.substr(0, mark));
      count = engine::Culture::ParseInt32(part.substr(mark + 1));
    }
    if (id && count) {
      shown.emplace_back(PropType::eCurrency, *id, *count);
    } else {
      engine::Log::Error("[HandlePushData] Rewards content is wrong!");
      SdkManager::Bugly_Report("LocalSave.DistributeReward",
                               "part \"" + std::string(part) + "\" of \"" + rewards + "\" is not id_count; left out");
    }
    // Must stay ahead of remove_prefix: npos + 1 wraps to 0, so nothing would be cut off and the
    // last part would be read forever.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  for (const DropData& reward : shown) {
    // Not done through GrantOne, which has no case for random ids: here 102 becomes a random piece
    // of quality 2, where GrantOne would report it.
    switch (static_cast<CurrencyType>(reward.id)) {
      case CurrencyType::Gold: Modify_Gold(reward.count, true, "Server Push"); break;
      case CurrencyType::Diamond: Modify_Diamond(reward.count, true, "Server Push"); break;
      case CurrencyType::Key: Modify_Key(reward.count, true); break;
      case CurrencyType::DiamondBoxNormal: Modify_DiamondExtraCount(TimeBoxType::BoxChoose_DiamondNormal, reward.count); break;
      case CurrencyType::DiamondBoxLarge: Modify_DiamondExtraCount(TimeBoxType::BoxChoose_DiamondLarge, reward.count); break;
      // One random piece whatever the count.
      case CurrencyType::Equip_Random_Quality_1: case CurrencyType::Equip_Random_Quality_2:
      case CurrencyType::Equip_Random_Quality_3: case CurrencyType::Equip_Random_Quality_4:
      case CurrencyType::Equip_Random_Quality_5: case CurrencyType::Equip_Random_Quality_6:
        AddEquipByQuality(reward.id - 100);
        break;
      case CurrencyType::EquipScroll_Random: AddMaterial(ToId(EquipItemID::EquipScroll), reward.count); break;
      case CurrencyType::SoulStone: AddMaterial(ToId(EquipItemID::SoulStone), reward.count); break;
      default: break;
    }
  }
  // Comes after the grants, and nothing is shown when not one part could be read.
  if (!shown.empty()) SaveLinks::Get().ShowPushNotiReward(shown, descId, titleId);
}
