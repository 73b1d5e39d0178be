// The account record's rules: gold, gems, energy keys and their regeneration clock, tickets, revives,
// the offline energy allowance, shown values, level and experience, account ids and one-shot flags.
#include <cstring>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/CounterChange.h"
#include "src/save/LocalPrefsConst.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveJson.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ProgressModels.h"

namespace {

// Gold that starts the talent-card guide when the talent table has no row 1.
constexpr int32_t kFirstDrawCostWithoutRow = 200;

void Notify(const char* name) { SaveLinks::Get().SendNotification(name); }

}  // namespace

// ---- Reads ----

int64_t LocalSave::GetGold() { return userInfo ? userInfo->Gold : 0; }
int64_t LocalSave::GetDiamond() { return userInfo ? userInfo->Diamond : 0; }
int32_t LocalSave::GetKey() { return userInfo ? userInfo->Key : 0; }
int32_t LocalSave::GetTowerTicket() { return userInfo ? userInfo->TowerTicket : 0; }
int32_t LocalSave::GetLuckyWheelTicket() { return userInfo ? userInfo->LuckyWheelTicket : 0; }
int64_t LocalSave::GetResource() { return userInfo ? userInfo->Resource : 0; }
int32_t LocalSave::GetRebornCount() { return userInfo ? userInfo->reborncount : 0; }
int32_t LocalSave::GetScore() { return userInfo ? userInfo->Score : 0; }
int64_t LocalSave::GetExp() { return userInfo ? userInfo->Exp : 0; }
int64_t LocalSave::GetShowDiamond() { return userInfo ? userInfo->Show_Diamond : 0; }
int64_t LocalSave::GetShowExp() { return userInfo ? userInfo->Show_Exp : 0; }
int32_t LocalSave::GetMainLevel() { return userInfo ? userInfo->Level : 0; }
bool LocalSave::GetUserLoginSDK() { return userInfo && userInfo->bLoginedSDK; }
LoginType LocalSave::GetLoginType() { return userInfo ? userInfo->loginType : LoginType::eInvalid; }
bool LocalSave::GetUserInfoInit() { return userInfo && userInfo->isInit; }
bool LocalSave::GetDiamondBoxGuide() { return userInfo && userInfo->guide_diamondbox; }

// The record is refreshed before the screens are notified. Callers pass false when the shown
// currency should not be redrawn yet.
void LocalSave::SaveUserInfo(bool updateui) {
  if (!userInfo) return;
  userInfo->Refresh();
  if (updateui) Notify("PUB_UI_UPDATE_CURRENCY");
}

// ---- Gold and gems ----

void LocalSave::Modify_Gold(int64_t change, bool updateui, const std::string& context) {
  if (!userInfo) return;
  // The change is signed and no floor is applied, so a spender must know that the balance covers
  // it; Use_Gold is the variant that checks first.
  userInfo->Gold += change;
  // Without updateui the shown amount stays behind the real one, until Modify_ShowGold or a later
  // change with updateui brings it level.
  if (updateui) {
    userInfo->Show_Gold = userInfo->Gold;
    Notify("PUB_UI_UPDATE_CURRENCY");
  }
  // Enough gold for the first talent draw starts the talent-card guide.
  const TalentUpgrade* first = LocalModelManager::Instance().TalentUpgradeModel().GetBeanById(1);
  // Tested against the new balance on every change, not just on the crossing. Without the row, 150
  // gold plus 50 gives 200, which meets the threshold exactly and starts the guide.
  if (userInfo->Gold >= (first ? first->CoinCost : kFirstDrawCostWithoutRow)) SaveLinks::Get().StartCardGuide();
  SaveUserInfo(updateui);
  // Listeners get the new total first and the signed change second.
  GoldUpdateEvent.Invoke(userInfo->Gold, change);
  // The log takes positive amounts: a change of -30 is logged as 30 spent. Zero falls on the spend
  // side here, while Modify_Diamond logs nothing for it.
  if (change < 1) {
    SaveLinks::Get().LogSpendVirtualCurrency("gold", -change, context);
  } else {
    SaveLinks::Get().LogEarnVirtualCurrency("gold", change, context);
  }
}

void LocalSave::Modify_Diamond(int64_t change, bool updateui, const std::string& context) {
  if (!userInfo) return;
  userInfo->Diamond += change;
  if (updateui) {
    userInfo->Show_Diamond = userInfo->Diamond;
    Notify("PUB_UI_UPDATE_CURRENCY");
  }
  SaveUserInfo(updateui);
  if (change > 0) {
    SaveLinks::Get().LogEarnVirtualCurrency("diamond", change, context);
  } else if (change < 0) {
    SaveLinks::Get().LogSpendVirtualCurrency("diamond", -change, context);
    // The quest counts gems spent as a positive number, so a change of -50 advances it by 50.
    mQuest()->CheckQuest(QuestProp::SpendDiamonds, -change);
  }
}

// Replaces the balance without a Refresh, a GoldUpdateEvent or a currency log entry; Modify_Gold
// is the path that does all three.
void LocalSave::Set_Gold(int64_t value, bool updateui) {
  if (!userInfo) return;
  userInfo->Gold = value;
  if (updateui) {
    userInfo->Show_Gold = value;
    Notify("PUB_UI_UPDATE_CURRENCY");
  }
}

// All or nothing: when the balance is too small it returns false and changes nothing.
bool LocalSave::Use_Gold(int64_t amount) {
  if (!userInfo || userInfo->Gold < amount) return false;
  userInfo->Gold -= amount;
  SaveUserInfo(true);
  return true;
}

// Real and shown amounts are set together, so nothing is left for Modify_ShowGold to catch up.
void LocalSave::UserInfo_SetGold(int32_t value) {
  if (!userInfo) return;
  userInfo->Gold = value;
  userInfo->Show_Gold = value;
  Notify("PUB_UI_UPDATE_CURRENCY");
}

void LocalSave::UserInfo_SetDiamond(int32_t value) {
  if (!userInfo) return;
  userInfo->Diamond = value;
  userInfo->Show_Diamond = value;
  Notify("PUB_UI_UPDATE_CURRENCY");
}

// ---- Energy keys ----

void LocalSave::Modify_Key(int64_t change, bool over) {
  if (!userInfo) return;
  const int64_t max = GameConfig::GetMaxKeyCount();
  const int64_t current = userInfo->Key;
  if (change < 0) {
    // A spend from full (or above) to below full starts the regeneration period now.
    if (current >= max && current + change < max) {
      // With a maximum of 20, a spend from 20 to 15 starts the clock, but the next one from 15 to
      // 10 leaves it alone, so time already waited toward the next key is kept.
      const int64_t now = Now();
      // Set before the count is lowered below: an interruption in between leaves a full count with
      // a new clock, which gives no free keys.
      if (mCurrencyKeyTime < now) UserInfo_SetKeyTime(now);
    }
    userInfo->Key = static_cast<int32_t>(current + change);
    mQuest()->CheckQuest(QuestProp::ConsumeEnergy, -change);
  } else if (current + change <= max || over) {
    userInfo->Key = AddToCounter(current, change, "Modify_Key");
  } else {
    // Without over the gain is cut at the maximum: 18 keys plus 5 with a maximum of 20 gives 20.
    userInfo->Key = static_cast<int32_t>(max);
  }
  SaveUserInfo(true);
}

// Grants the keys earned since the period began and returns the seconds until the next one. The
// answer is -1 when nothing is being regenerated: no account, a full count or an unusable period.
int64_t LocalSave::KeyRecoverUpdate() {
  if (!userInfo || IsKeyMax()) return -1;
  const int64_t period = GameConfig::GetKeyRecoverTime();
  // Also keeps the division below from dividing by zero.
  if (period <= 0) {
    SdkManager::Bugly_Report("LocalSave_UserInfo", "KeyRecoverUpdate: the key period is not positive");
    return -1;
  }
  // The period start is kept on the save's clock (Modify_Key starts it there), so it is measured there.
  const int64_t now = Now();
  // With a period of 720, a start of 1000 and now at 2500, 1500 seconds hold 2 whole periods. The
  // start moves to 2440 and the result is 2440 + 720 - 2500 = 660 seconds. If now lies before the
  // start, nothing is granted and the wait is longer than a period.
  const int64_t periods = (now - mCurrencyKeyTime) / period;
  if (periods >= 1) {
    // A gain does not touch the clock in Modify_Key, so the next line still advances from the old
    // start.
    Modify_Key(periods, false);
    // Moves on by whole periods and not to now, so the remainder counts toward the next key.
    SetKeyTime(mCurrencyKeyTime + periods * period);
    if (IsKeyMax()) return -1;
  }
  return mCurrencyKeyTime + period - now;
}

void LocalSave::UserInfo_SetKey(int32_t value) {
  if (!userInfo) return;
  userInfo->Key = value;
  Notify("PUB_UI_UPDATE_CURRENCY");
}

// At or above counts as full, since a grant with over can leave more keys than the maximum.
bool LocalSave::IsKeyMax() { return GetKey() >= GameConfig::GetMaxKeyCount(); }

// Sets the clock unconditionally, even backwards; SetKeyTime is the forward-only form. The working
// copy changes even when there is no account record to store it in.
void LocalSave::UserInfo_SetKeyTime(int64_t time) {
  mCurrencyKeyTime = time;
  // In the account record with the key count: a crash never pairs a spent count with an old clock.
  if (!userInfo) return;
  userInfo->CurrencyKeyTime = time;
  userInfo->Refresh();
}

// An earlier or equal time is ignored, so a period already credited cannot be opened again through
// this call.
void LocalSave::SetKeyTime(int64_t time) {
  if (time > mCurrencyKeyTime) UserInfo_SetKeyTime(time);
}

// Sets the allowance back to its configured size instead of adding to what is left.
void LocalSave::TrustCount_Refresh() {
  if (!userInfo) return;
  userInfo->KeyTrustCount = GameConfig::GetKeyTrustCount();
  userInfo->Refresh();
}

// All or nothing, like Use_Gold. The check comes before the narrowing cast, so for a non-negative
// amount the difference fits in 16 bits.
bool LocalSave::TrustCount_Use(int32_t amount) {
  if (!userInfo || userInfo->KeyTrustCount < amount) return false;
  userInfo->KeyTrustCount = static_cast<int16_t>(userInfo->KeyTrustCount - amount);
  userInfo->Refresh();
  return true;
}

// ---- Tickets, revives, resource ----

void LocalSave::Modify_TowerTicket(int32_t count, bool over) {
  if (!userInfo) return;
  // count matters only with over. Without it, a maximum of 5 raises 2 tickets to 5 and leaves 7 at
  // 7.
  if (over) {
    userInfo->TowerTicket = AddToCounter(userInfo->TowerTicket, count, "Modify_TowerTicket");
  } else {
    // A refill: up to the maximum, never taking away what a grant put above it.
    userInfo->TowerTicket = std::max(userInfo->TowerTicket, GameConfig::GetTowerMaxTicketCount());
  }
  SaveUserInfo(true);
}

void LocalSave::Modify_LuckyWheelTicket(int32_t change, const std::string& message) {
  if (!userInfo) return;
  // Kept so the quest can be given the real difference: with 2 tickets and a change of -5 it
  // counts 2, not 5.
  const int32_t before = userInfo->LuckyWheelTicket;
  userInfo->LuckyWheelTicket = AddToCounter(before, change, "Modify_LuckyWheelTicket");
  engine::Log::Info("Modify_LuckyWheelTicket::" + message);
  SaveUserInfo(true);
  // The quest counts what was taken: a spend cut by the zero floor spent only what there was.
  if (change < 0) mQuest()->CheckQuest(QuestProp::SpinWheel, before - userInfo->LuckyWheelTicket);
}

void LocalSave::Modify_RebornCount(int32_t change) {
  if (!userInfo) return;
  userInfo->reborncount = AddToCounter(userInfo->reborncount, change, "Modify_RebornCount");
  userInfo->Refresh();
}

void LocalSave::Modify_Resource(int64_t change, bool updateui) {
  if (!userInfo) return;
  userInfo->Resource += change;
  SaveUserInfo(updateui);
}

void LocalSave::UserInfo_SetRebornCount(int32_t value) {
  if (!userInfo) return;
  userInfo->reborncount = value;
  userInfo->Refresh();
}

void LocalSave::UserInfo_SetAdKeyCount(int32_t value) {
  if (!userInfo) return;
  userInfo->AdKeyCount = value;
  userInfo->Refresh();
}

// ---- Shown values ----

void LocalSave::Modify_ShowGold(int64_t) {
  // The amount is ignored: the shown value jumps to the real balance, so repeated calls do no
  // harm.
  if (!userInfo) return;
  userInfo->Show_Gold = userInfo->Gold;
  Notify("PUB_UI_UPDATE_CURRENCY");
}

void LocalSave::Modify_ShowDiamond(int64_t) {
  if (!userInfo) return;
  userInfo->Show_Diamond = userInfo->Diamond;
  Notify("PUB_UI_UPDATE_CURRENCY");
}

// Unlike gold and gems this adds the amount, so pass just what Modify_Exp added without updateui;
// a repeated call would count it twice. LevelUp and UserInfo_Set bring both values level again.
void LocalSave::Modify_ShowExp(int64_t amount) {
  if (!userInfo) return;
  userInfo->Show_Exp += amount;
  Notify("MainUI_UpdateExp");
}

// The record has no separate shown key count, so both arguments are ignored and the screens just
// redraw.
void LocalSave::Modify_ShowKey(int64_t, bool) { Notify("PUB_UI_UPDATE_CURRENCY"); }

// ---- The server's wallet, score ----

void LocalSave::UserInfo_Set(int32_t gold, int32_t diamond, int32_t exp, int32_t key, int32_t level,
                             int32_t normalExtra, int32_t largeExtra) {
  // The given values replace the local ones outright, with no merging, and the shown amounts
  // follow at once. No currency log or GoldUpdateEvent comes from here.
  if (!userInfo) return;
  UserInfo& info = *userInfo;
  info.Key = key;
  info.Level = level;
  info.Gold = gold;
  info.Diamond = diamond;
  info.Show_Gold = gold;
  info.Show_Diamond = diamond;
  info.Exp = exp;
  info.Show_Exp = exp;
  info.DiamondNormalExtraCount = normalExtra;
  info.DiamondLargeExtraCount = largeExtra;
  // Keys above zero also renew the offline allowance; with 0 keys it stays as it was.
  if (key > 0) TrustCount_Refresh();
  info.Refresh();
  Notify("PUB_UI_UPDATE_CURRENCY");
}

void LocalSave::UserInfo_SetBestScore(int32_t score) {
  // Only a strictly higher score is taken, so an equal one causes no notification.
  if (!userInfo || score <= userInfo->Score) return;
  userInfo->Score = score;
  Notify("MainUI_LayerUpdate");
}

// ---- Level and experience ----

void LocalSave::Modify_Exp(int64_t change, bool updateui) {
  if (!userInfo) return;
  // Experience may pass what the level needs: no level is raised here, that is left to
  // GetCanLevelUp and LevelUp.
  userInfo->Exp += change;
  if (updateui) {
    userInfo->Show_Exp += change;
    Notify("MainUI_UpdateExp");
  }
  userInfo->Refresh();
}

// The experience needed to leave the given level, not a total from level 1: LevelUp subtracts it
// each time.
int32_t LocalSave::GetExpByLevel(int32_t level) { return LocalModelManager::Instance().AccountLevelModel().GetExp(level); }

bool LocalSave::GetCanLevelUp() { return userInfo && userInfo->Exp >= GetExpByLevel(userInfo->Level); }

// Asks ahead whether a gain would be enough, without changing the record.
bool LocalSave::CheckCanLevelUp(int32_t gain) {
  return userInfo && userInfo->Exp + gain >= GetExpByLevel(userInfo->Level);
}

// Raises one level per call and carries the surplus: 130 experience at a level that needs 100
// leaves 30. A large gain can cover several levels, so call it again while GetCanLevelUp holds.
void LocalSave::LevelUp() {
  if (!GetCanLevelUp()) return;
  // Must come before the level is raised, or the price of the next level would be taken.
  userInfo->Exp -= GetExpByLevel(userInfo->Level);
  userInfo->Show_Exp = userInfo->Exp;
  ++userInfo->Level;
  userInfo->Refresh();
  Notify("MainUI_UpdateExp");
}

// Leaves the experience as it is, and reports the level to the achievements after storing it.
void LocalSave::SetLevel(int32_t level) {
  if (!userInfo) return;
  userInfo->Level = level;
  userInfo->Refresh();
  mAchievement()->CheckAchievement(achievementProp::ReachLevel, level);
}

void LocalSave::SetExp(int32_t exp) {
  if (!userInfo) return;
  userInfo->Exp = exp;
  userInfo->Refresh();
}

// ---- Account ids ----

std::string LocalSave::GetUserID() {
  if (!userInfo) return "";
  // A pending id set by SetUserTemp wins over the stored one until RefreshUserIDFromTemp moves it
  // across.
  return userInfo->UserID_Temp.empty() ? userInfo->UserID : userInfo->UserID_Temp;
}

std::string LocalSave::GetUserName() {
  if (!userInfo) return "";
  return userInfo->UserName_Temp.empty() ? userInfo->UserName : userInfo->UserName_Temp;
}

// Pending values are not cleared here, so while they are set GetUserID and GetUserName keep
// answering with them.
void LocalSave::SetUserID(LoginType type, const std::string& id, const std::string& name) {
  if (!userInfo) return;
  userInfo->loginType = type;
  userInfo->UserID = ValidUtf8(id);
  userInfo->UserName = ValidUtf8(name);
  userInfo->Refresh();
}

void LocalSave::SetUserName(const std::string& name) {
  if (!userInfo) return;
  // Names come from outside (sign-in services, the player's typing): bad bytes become U+FFFD here.
  userInfo->UserName = ValidUtf8(name);
  userInfo->Refresh();
}

void LocalSave::SetUserName_Temp(const std::string& name) {
  if (userInfo) userInfo->UserName_Temp = ValidUtf8(name);
}

void LocalSave::SetUserTemp(const std::string& id, const std::string& name) {
  if (!userInfo) return;
  userInfo->UserID_Temp = ValidUtf8(id);
  userInfo->UserName_Temp = ValidUtf8(name);
}

// Call it after SetUserTemp: the copy is unconditional, so empty pending values would blank the
// stored id and name.
void LocalSave::RefreshUserIDFromTemp() {
  if (!userInfo) return;
  userInfo->UserID = userInfo->UserID_Temp;
  userInfo->UserName = userInfo->UserName_Temp;
  userInfo->UserID_Temp.clear();
  userInfo->UserName_Temp.clear();
}

void LocalSave::SetUserLoginSDK(bool value) {
  if (userInfo) userInfo->bLoginedSDK = value;
}

void LocalSave::SetServerUserID(uint64_t id) {
  if (!userInfo) return;
  userInfo->ServerUserID = id;
  // The id is stored first because GetServerUserIDSub reads it from the record. An id of 0 is
  // stored without a login.
  if (id != 0) SaveLinks::Get().ShuShu_Login(GetServerUserIDSub());
  userInfo->Refresh();
}

std::string LocalSave::GetServerUserIDSub() {
  if (!userInfo) return "";
  // Little-endian bytes with 5, 6 and 7 cleared: "0" (byte 7) and the low 40 bits.
  unsigned char bytes[8];
  uint64_t id = userInfo->ServerUserID;
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>((id >> (8 * i)) & 0xFF);
  bytes[5] = bytes[6] = bytes[7] = 0;
  uint64_t low = 0;
  // Rebuilds the number from the highest byte down. An id of 1099511627781 (2 to the 40th, plus 5)
  // loses its upper part and gives 5, so the text is "05"; ids that differ only above the low 40
  // bits share one text.
  for (int i = 7; i >= 0; --i) low = (low << 8) | bytes[i];
  return std::to_string(bytes[7]) + std::to_string(low);
}

// Hands out the current number and stores the next: at 41 it returns 41 and keeps 42. The record
// is refreshed before returning, so the number is not given out twice.
int64_t LocalSave::GetNetID() {
  if (!userInfo) return 0;
  const int64_t id = userInfo->NetID;
  userInfo->NetID = id + 1;
  userInfo->Refresh();
  return id;
}

// Moves past the current number without handing it out.
void LocalSave::UpdateNetID() {
  if (!userInfo) return;
  ++userInfo->NetID;
  userInfo->Refresh();
}

void LocalSave::SetUserInfoInit() {
  if (!userInfo) return;
  userInfo->isInit = true;
  // A change of 0 adds no opening to the chest.
  Modify_TimeBoxCount(TimeBoxType::BoxChoose_DiamondNormal, 0, true);
  SaveUserInfo(false);
}

void LocalSave::SetDiamondBoxGuide() {
  if (!userInfo) return;
  userInfo->guide_diamondbox = true;
  userInfo->Refresh();
}
