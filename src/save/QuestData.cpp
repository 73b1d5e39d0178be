/*
 * Keeps the player's quests moving from reported action to claimed reward. InitQuestData has to
 * fill or repair the quest map from the table first; after that CheckQuest adds progress,
 * ClaimQuestPointReward turns a finished quest into points, and DistributedQuestReward pays out a
 * chest those points have reached. The two maps and the point total are the shared state, and the
 * methods that change them finish with Refresh. The claiming methods do not test whether a claim
 * is allowed, so callers ask the query methods beforehand.
 */
#include "src/tables/TableLinks.h"
#include "src/save/QuestData.h"

#include <array>
#include <string>

#include "engine/base/Log.h"
#include "src/core/Utils.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/QuestModels.h"

namespace {

constexpr const char* kQAUpdate = "MainUI_QAUpdate";
constexpr const char* kRecurringNoti = "MainUI_RecurringNoti";
constexpr const char* kContext = "Quest";
// The five point chests of a new record: chest number -> points needed.
constexpr std::array<std::pair<int32_t, int32_t>, 5> kDefaultChests{{{1, 20}, {2, 40}, {3, 60}, {4, 80}, {5, 100}}};

// The position in the list is the action's number, so 13 gives "ConsumeEnergy"; inserting a name
// in the middle would shift those after it. The text only fills mName, while matching in
// CheckQuest uses the number.
std::string QuestPropName(int32_t prop) {
  static constexpr std::array<const char*, 19> kNames{
      "DailyLogin",   "PurchaseDailyPack", "OpenGoldChest",      "OpenSilverChest",    "PlayNormalMode",
      "UpgradeEquipment", "UpgradeHero",   "PurchaseRMPack",     "PurchaseEnergy",     "PlayExpeditionMode",
      "ClaimOfflineReward", "KillEnemy",   "FuseEquipment",      "ConsumeEnergy",      "KillBoss",
      "SpendDiamonds", "OpenChest",        "SpinWheel",          "WatchAds"};
  if (prop >= 0 && prop < static_cast<int32_t>(kNames.size())) return kNames[static_cast<size_t>(prop)];
  return "Null";
}

// Without a save or its stage record the count is 0, so UnlockCheck then opens only rows that ask
// for no cleared stage.
int32_t TotalStageCleared() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr && save->mStage() != nullptr ? save->mStage()->TotalStageCleared : 0;
}

QuestModel& Quests() { return LocalModelManager::Instance().QuestModel(); }

}  // namespace

// The points needed also serve as the key for the chest's rewards in GetRewardByChestNumber, so
// changing a threshold changes which reward row is looked up.
QuestManager::QuestData::QuestData() {
  for (const auto& [number, points] : kDefaultChests) rewardDic[number] = QuestRewardAttribute{points, false};
}

void QuestManager::QuestData::CheckQuest(QuestProp qProp, int questValue) {
  const int32_t prop = static_cast<int32_t>(qProp);
  // One line per report: what the game reported, whether or not a quest takes it.
  engine::Log::Info("quest " + std::to_string(prop) + " " + std::to_string(questValue));
  SaveLinks& links = SaveLinks::Get();
  bool watched = false;
  // Every quest watching the action counts, locked, claimed and recurring ones too.
  for (auto& [id, quest] : dataDic) {
    if (quest.mProp != prop) continue;
    // Set before the target test, so a quest that is already full still counts as watching and
    // keeps the report from reaching the fallback by id below.
    watched = true;
    // Skipping full quests makes the notification go out once, on the report that reaches the
    // target. With target 5 and progress 4, a report of 3 gives 7 and notifies; the next report
    // changes nothing.
    if (quest.mCurrentProgress >= quest.mQuestTarget) continue;
    quest.mCurrentProgress += questValue;
    if (quest.mCurrentProgress < quest.mQuestTarget) continue;
    if (quest.mType == static_cast<int32_t>(QuestType::Recurring)) links.SendNotification(kRecurringNoti);
    else if (quest.mType == static_cast<int32_t>(QuestType::Daily)) links.SendNotification(kQAUpdate);
  }
  if (watched) {
    Refresh();
    return;
  }
  // No quest names the action: the daily quest whose id is the action's number takes it.
  auto it = dataDic.find(prop);
  if (it == dataDic.end() || it->second.canClaim()) return;
  it->second.mCurrentProgress += questValue;
  if (it->second.canClaim()) links.SendNotification(kQAUpdate);
  Refresh();
}

void QuestManager::QuestData::CreateQuest(int32_t id, int32_t type, int32_t target, int32_t prop, int32_t stageUnlock) {
  // A quest with StageUnlock 1 is open from the start; any other value starts locked and waits for
  // UnlockCheck.
  QuestProperty quest(QuestPropName(prop), 0, target, false, stageUnlock == 1);
  quest.mType = type;
  quest.mProp = prop;
  dataDic[id] = std::move(quest);
}

// Only ever opens quests: a row with StageUnlock 3 opens once 3 stages are cleared, and a lower
// count later does not lock it again.
void QuestManager::QuestData::UnlockCheck() {
  const int32_t cleared = TotalStageCleared();
  for (const Quest& row : Quests().GetAllBeans()) {
    if (cleared < row.StageUnlock) continue;
    auto it = dataDic.find(row.ID);
    if (it != dataDic.end()) it->second.unlocked = true;
  }
}

// The steps run in a fixed order: repair old entries, fill an empty record, add missing rows, then
// reset if the day is over. A freshly filled record returns early because it has just been given
// its next reset time.
void QuestManager::QuestData::InitQuestData() {
  const QuestModel& table = Quests();
  if (!dataDic.empty()) {
    bool repaired = false;
    for (auto& [id, quest] : dataDic) {
      if (quest.mType != static_cast<int32_t>(QuestType::Null) && quest.mProp != -1) continue;
      const Quest* row = table.GetBeanByID(id);
      if (row == nullptr) continue;  // a quest whose row is gone keeps what it has
      quest.mType = static_cast<int32_t>(row->Type);
      quest.mProp = row->Property;
      repaired = true;
    }
    if (repaired) Refresh();
  }
  if (dataDic.empty()) {
    for (const Quest& row : table.GetAllBeans()) {
      CreateQuest(row.ID, static_cast<int32_t>(row.Type), row.Target, row.Property, row.StageUnlock);
    }
    questResetTime = Utils::GetNextDateOfTimeStamp();
    UnlockCheck();
    Refresh();
    return;
  }
  if (dataDic.size() != table.GetAllBeans().size()) {
    for (const Quest& row : table.GetAllBeans()) {
      // The id test protects progress, since CreateQuest overwrites whatever is stored under the
      // id.
      if (dataDic.count(row.ID) == 0) CreateQuest(row.ID, static_cast<int32_t>(row.Type), row.Target, row.Property, row.StageUnlock);
    }
    UnlockCheck();
    Refresh();
  }
  if (questTimeOut()) {
    UnlockCheck();
    RenewQuestData();
  }
}

// The comparison is strict: with a reset time of 1000, the moment 1000 is not yet due and 1001 is.
bool QuestManager::QuestData::questTimeOut() const { return questResetTime < Utils::GetTimeStamp(); }

// Clears progress, claims, chests and points together, for recurring quests as well as daily ones.
// Unlocked flags and targets stay, and points not used for a chest are lost.
void QuestManager::QuestData::RenewQuestData() {
  for (auto& [id, quest] : dataDic) {
    quest.mCurrentProgress = 0;
    quest.isDone = false;
  }
  for (auto& [number, chest] : rewardDic) chest.isClaimed = false;
  questResetTime = Utils::GetNextDateOfTimeStamp();
  totalQuestPoint = 0;
  Refresh();
}

int32_t QuestManager::QuestData::CountRewardAvailable(QuestType type) const {
  int32_t count = 0;
  for (const auto& [id, quest] : dataDic) {
    // Locked quests gather progress too, so reaching the target is not enough; HaveRewardAvaiable
    // applies the same three conditions to a single quest.
    if (quest.mType == static_cast<int32_t>(type) && quest.unlocked && !quest.isDone && quest.canClaim()) ++count;
  }
  return count;
}

bool QuestManager::QuestData::HaveRewardAvaiable(int questID) const {
  auto it = dataDic.find(questID);
  return it != dataDic.end() && it->second.canClaim() && !it->second.isDone && it->second.unlocked;
}

// The pointer leads into the map itself, so changes through it alter the record; it stays valid
// while other quests are added.
QuestManager::QuestProperty* QuestManager::QuestData::GetQuestPropByID(int Key) {
  auto it = dataDic.find(Key);
  return it != dataDic.end() ? &it->second : nullptr;
}

void QuestManager::QuestData::ClaimQuestPointReward(int questID) {
  SaveLinks& links = SaveLinks::Get();
  links.LogClaimQuestMission(questID);
  const Quest* row = Quests().GetBeanByID(questID);
  const int32_t points = row != nullptr ? row->Point : 0;
  // Points of either type count toward the chests, in addition to the recurring score or pass
  // experience below.
  totalQuestPoint += points;
  // Marked before the notifications go out, so a count taken in response to them no longer
  // includes this quest.
  if (QuestProperty* quest = GetQuestPropByID(questID)) quest->isDone = true;
  LocalSave* save = LocalSave::InstanceIfExists();
  if (row != nullptr && row->Type == QuestType::Recurring) {
    if (save != nullptr && save->mRecurringEventData() != nullptr) save->mRecurringEventData()->AddScore(points);
    links.SendNotification("RecurringUI_UpdateProgress");
    links.SendNotification("RecurringUI_UpdateQuestNoti");
  } else if (row != nullptr && row->Type == QuestType::Daily) {
    if (save != nullptr && save->mBattlePass() != nullptr) save->mBattlePass()->AddPassExp(points);
    links.SendNotification(kQAUpdate);
  }
  Refresh();
}

// Tests the threshold only, so an opened chest still answers true and isChestClaimed must be asked
// as well. Opening a chest spends no points: a total of 60 reaches chests 1, 2 and 3 of a new
// record.
bool QuestManager::QuestData::canClaimThisChest(int chestNum) const {
  auto it = rewardDic.find(chestNum);
  return it != rewardDic.end() && totalQuestPoint >= it->second.claimValue;
}

bool QuestManager::QuestData::isChestClaimed(int chestNum) const {
  auto it = rewardDic.find(chestNum);
  return it != rewardDic.end() && it->second.isClaimed;
}

std::vector<DropModel::DropData> QuestManager::QuestData::GetRewardByChestNumber(int chestNumber) const {
  auto it = rewardDic.find(chestNumber);
  if (it == rewardDic.end()) return {};
  // The lookup goes by points needed, not chest number: chest 3 of a new record asks for the drops
  // of 60.
  return LocalModelManager::Instance().QuestRewardModel().GetDrops(it->second.claimValue);
}

void QuestManager::QuestData::DistributedQuestReward(int chestNumber) {
  SaveLinks& links = SaveLinks::Get();
  links.LogClaimQuestChest(chestNumber);
  LocalSave* save = LocalSave::InstanceIfExists();
  std::vector<DropModel::DropData> shown;
  for (const DropModel::DropData& entry : GetRewardByChestNumber(chestNumber)) {
    if (save == nullptr) break;
    // Currency entries go through the save's own routines; everything else (items, cards, heroes and
    // currencies those routines do not cover) through the reward parser, so that no chest entry is
    // shown without being granted.
    if (entry.type == PropType::eCurrency) {
      bool granted = true;
      switch (static_cast<CurrencyType>(entry.id)) {
        case CurrencyType::Gold: save->Modify_Gold(entry.count, true, kContext); break;
        case CurrencyType::Diamond: save->Modify_Diamond(entry.count, true, kContext); break;
        case CurrencyType::Key: save->Modify_Key(entry.count, true); break;
        case CurrencyType::TowerTicket: save->Modify_TowerTicket(entry.count, true); break;
        case CurrencyType::LuckyWheelTicket: save->Modify_LuckyWheelTicket(entry.count, ""); break;
        case CurrencyType::DiamondBoxNormal:
          save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal, entry.count);
          break;
        case CurrencyType::DiamondBoxLarge:
          save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge, entry.count);
          break;
        case CurrencyType::LevelExp:
          // Only one branch runs: an amount that would raise the level is handed to the popup, and
          // Modify_Exp is not called here.
          if (save->CheckCanLevelUp(entry.count)) links.ShowLevelUpPopup(entry.count);
          else save->Modify_Exp(entry.count, false);
          break;
        default: granted = false; break;
      }
      if (granted) {
        shown.push_back(entry);
        // Skips the parser below; without this a currency already granted by the switch would be
        // granted a second time.
        continue;
      }
    }
    // Entries go in one at a time, and the list shown takes what the parser returns, not the entry
    // itself.
    for (const DropModel::DropData& got : save->GetDropFromString(std::vector<DropModel::DropData>{entry}, true, kContext)) {
      shown.push_back(got);
    }
  }
  if (!shown.empty()) TableLinks::Get().ShowRewardSimple(shown);
  MarkChestClaimed(chestNumber);
}

void QuestManager::QuestData::MarkChestClaimed(int ChestNumber) {
  auto it = rewardDic.find(ChestNumber);
  if (it != rewardDic.end()) it->second.isClaimed = true;
  Refresh();
}
