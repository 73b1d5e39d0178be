/*
 * Answers questions about game constants by reading numbered rows of the logic table, with a few
 * of them open to override by a JSON settings document. The document is loaded on first need
 * through Init_Game and then kept; TryGet_Game checks that an entry is a whole number, and
 * TryGetSetting adds a range check before a getter prefers it to its row. Other getters combine
 * rows with the battle state from TableLinks, so their answers can change during a run.
 * MapGoodData holds the current room's modifiers and has to be initialised again when the room or
 * mode changes.
 */
#include "src/core/GameLogic.h"
#include "src/tables/GameConfig.h"

#include <memory>

#include "engine/culture/Culture.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/IAMazonS3Manager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableDraws.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/LogicModel.h"
#include "src/tables/models/MapGoods.h"

namespace {


// The settings document, once read successfully; kept for the run.
std::unique_ptr<engine::Json> config_game;
// Below 1 means no usable number is held yet, and GetAdKeyCount looks it up again.
int32_t adkeycount = -1;

// A settings override of one constant, used only when it lies in the range that constant can sensibly take.
bool TryGetSetting(const std::string& name, int32_t lowest, int32_t highest, int32_t& result) {
  // Uses a local so that result stays untouched on failure, since TryGet_Game zeroes its output
  // first. Both limits are allowed: with 1 to 999, 999 passes while 0 and 1000 are reported and
  // refused.
  int32_t value = 0;
  if (!GameConfig::TryGet_Game(name, value)) return false;
  if (value < lowest || value > highest) {
    SdkManager::Bugly_Report("GameConfig", IAMazonS3Manager::Config_Game + " " + name + " " + engine::Culture::ToString(value) +
                                               " is outside " + engine::Culture::ToString(lowest) + " to " +
                                               engine::Culture::ToString(highest) + "; the design value applies");
    return false;
  }
  result = value;
  return true;
}

}  // namespace

// The row number is the constant's identity; T has to be one of the types instantiated below.
template <typename T>
T GameConfig::GetValue(int32_t id) {
  return LocalModelManager::Instance().LogicModel().GetValue<T>(id);
}

// The template body lives in this source file, so other source files can link only against the
// types listed here. A new type needs its own line.
template int16_t GameConfig::GetValue<int16_t>(int32_t);
template int32_t GameConfig::GetValue<int32_t>(int32_t);
template int64_t GameConfig::GetValue<int64_t>(int32_t);
template float GameConfig::GetValue<float>(int32_t);

// Safe to call before each read: it returns at once when a document is held. A failed attempt
// leaves the pointer null, so the next read tries again.
void GameConfig::Init_Game() {
  if (config_game) return;
  const std::string text = TableLinks::Get().GetConfig(IAMazonS3Manager::Config_Game);
  if (text.empty()) return;  // looked for again at the next read
  // The false argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested next.
  engine::Json document = engine::Json::parse(text, nullptr, false);
  if (!document.is_discarded() && document.is_object()) {
    config_game = std::make_unique<engine::Json>(std::move(document));
    return;
  }
  // Reached for text that does not parse or whose top level is not an object, as lookups by name
  // need one.
  IAMazonS3Manager::ClearFileName(IAMazonS3Manager::Folder_Config + "/" + IAMazonS3Manager::Config_Game);
}

// A missing document or name fails silently, because having no override is normal; an entry of the
// wrong kind is reported. On each failure result is 0.
bool GameConfig::TryGet_Game(const std::string& name, int32_t& result) {
  result = 0;
  Init_Game();
  if (!config_game) return false;
  const auto found = config_game->find(name);
  if (found == config_game->end()) return false;
  // The range is checked before the conversion, which would otherwise cut a larger number down to
  // 32 bits. A value written as 5.0 is not an integer here and is refused.
  const bool whole = found->is_number_integer() && *found >= INT32_MIN && *found <= INT32_MAX;
  if (!whole) {
    SdkManager::Bugly_Report("GameConfig", IAMazonS3Manager::Config_Game + " " + name + " is not a whole number: " + found->dump());
    return false;
  }
  result = found->get<int32_t>();
  return true;
}

GameConfig::MapGoodData& GameConfig::MapGood() {
  // Allocated once and not deleted, so references stay valid even while other static objects are
  // destroyed at exit.
  static MapGoodData* _MapGood = new MapGoodData();  // one for the whole run
  return *_MapGood;
}

// Rebuilds the room's modifiers from scratch. Both values are reset before the loop, so repeated
// calls do not pile up; two "HPAdd%" entries of 1000 within one room do add up, to 0.2.
void GameConfig::MapGoodData::Init() {
  TrapHit.InitValueCount(GetTrapHitBase());
  HPAddPercent = EntityAttributeBase::ValueFloatBase();
  // Room numbers below 1 have no modifiers: the list is emptied, the loop does nothing and the
  // trap base stays as set above.
  if (TableLinks::Get().CurrentRoomID() < 1) {
    attributes.clear();
    StandardDefence = 0;
  } else {
    attributes = TableLinks::Get().MapAttributes();
    StandardDefence = TableLinks::Get().MapStandardDefence();
  }
  for (const std::string& text : attributes) {
    // An empty modifier cell splits into one empty text: that room has no modifier, nothing to report.
    if (text.empty()) continue;
    const MapGoods::GoodData data = MapGoods::GetGoodData(text);
    if (data.goodType == "HPAdd%") {
      HPAddPercent.UpdateValuePercent(data.value);
    } else if (data.goodType == "TrapHit%") {
      TrapHit.UpdateValuePercent(data.value);
    }
  }
}

int64_t GameConfig::GetDefaultDiamond() { return GetValue<int32_t>(1); }
int64_t GameConfig::GetDefaultCoin() { return GetValue<int32_t>(2); }
int32_t GameConfig::GetSocialLinkReward() { return GetValue<int32_t>(3); }
// Tests for equality, so it holds only while the count matches the row exactly and not beyond it.
bool GameConfig::GetCanOpenRateUI() { return TableLinks::Get().OverOpenCount() == GetValue<int32_t>(10); }
// Draws a number from 0 to 99 on each call: a row value of 30 succeeds 30 times in 100, 0 never
// does and 100 always does.
bool GameConfig::GetFirstDeadRecover() { return GameLogic::Random(0, 100) < GetValue<int32_t>(20); }
float GameConfig::GetArrowEject() { return GetValue<float>(30); }
float GameConfig::GetReboundHit() { return GetValue<float>(40); }
float GameConfig::GetReboundSpeed() { return GetValue<float>(41); }
int32_t GameConfig::GetDemonMin() { return GetValue<int32_t>(60); }
int32_t GameConfig::GetDemonPerHit() { return GetValue<int32_t>(61); }
int32_t GameConfig::Get100AttackValue() { return GetValue<int32_t>(70); }
int32_t GameConfig::Get100HPValue() { return GetValue<int32_t>(71); }
float GameConfig::GetCoin1Wave() { return GetValue<float>(80); }
int32_t GameConfig::GetFirstShopStartStage() { return GetValue<int32_t>(90); }
int32_t GameConfig::GetRebornCount() { return GetValue<int32_t>(91); }

// The price depends on how many revivals were used, with prices stored in consecutive rows from
// 92. With 3 allowed and 2 left, one was used and row 93 is read.
int32_t GameConfig::GetRebornDiamond() {
  const bool endless = TableLinks::Get().BattleMode() == ToId(GameMode::eDaily) &&
                       TableLinks::Get().BattleDailyID() == ToId(DailyTypeEnum::Endless);
  // The same limit has to go into the remaining count and the subtraction below, or the row would
  // be off by the difference.
  const int32_t allowed = endless ? GetEndlessRebornCount() : GetRebornCount();
  const int32_t left = TableLinks::Get().BattleRebornLeft(allowed);
  return GetValue<int32_t>(92 + allowed - left);
}

bool GameConfig::GetOpenArtifact() { return TableLinks::Get().GetMainLevel() >= GetOpenArtifactRequirement(); }
int32_t GameConfig::GetOpenArtifactRequirement() { return GetValue<int32_t>(100); }
int32_t GameConfig::GetEquipGuide_alllayer() { return GetValue<int32_t>(120); }
float GameConfig::GetEquipDropMaxRate() { return GetValue<float>(130); }
int32_t GameConfig::GetHarvestMaxDay() { return GetValue<int32_t>(140); }
int16_t GameConfig::GetKeyTrustCount() { return GetValue<int16_t>(150); }

// Row 1044 is an extra on top of the base, added only while the battle pass is unlocked.
int32_t GameConfig::GetMaxKeyCount() {
  return GetValue<int32_t>(1001) + (TableLinks::Get().BattlePassUnlocked() ? GetValue<int32_t>(1044) : 0);
}

int32_t GameConfig::GetMaxKeyStartCount() {
  int32_t value = 0;
  if (TryGetSetting("key_max_start", 1, 999, value)) return value;
  // Without a valid setting the start limit is twice the base row, leaving out the battle pass
  // extra: a base of 20 gives 40.
  return GetValue<int32_t>(1001) * 2;
}

int32_t GameConfig::GetKeyRecoverTime() {
  int32_t value = 0;
  // The lower limit of 1 keeps a zero or negative recovery time out.
  if (TryGetSetting("key_recover_second", 1, 86400, value)) return value;
  return GetValue<int32_t>(1002);
}

int32_t GameConfig::GetModeLevelKey() { return GetValue<int32_t>(1003); }

// The first result of at least 1 is kept, so later calls skip both the table and the settings. The
// row is stored first and a valid setting then replaces it.
int32_t GameConfig::GetAdKeyCount() {
  if (adkeycount >= 1) return adkeycount;
  adkeycount = GetValue<int32_t>(1004);
  int32_t value = 0;
  if (TryGetSetting("ad_key_max", 1, 100, value)) adkeycount = value;
  return adkeycount;
}

int32_t GameConfig::GetBoxDropGold() { return GetValue<int32_t>(1011); }
int32_t GameConfig::GetBoxChooseGold(int32_t type) { return GetValue<int32_t>(type); }
// The type is itself a row number, with the time ten rows after the gold: type 1012 reads gold
// from row 1012 and time from row 1022.
int64_t GameConfig::GetBoxChooseTime(int32_t type) { return GetValue<int64_t>(type + 10); }
int32_t GameConfig::GetTimeBoxTime(int32_t type) { return GetValue<int32_t>(type + 10); }
float GameConfig::GetEquipUpgradeSellRatio() { return GetValue<float>(1041); }
float GameConfig::GetEquipOneRatio() { return GetValue<float>(1042); }
int32_t GameConfig::GetKeyBuyDiamond() { return GetValue<int32_t>(1043); }

// Daily battles add their own amount to the row. MapGoodData::Init takes its base from here, so
// the battle mode must be set before it runs.
int32_t GameConfig::GetTrapHitBase() {
  const int32_t base = GetValue<int32_t>(2001);
  return TableLinks::Get().BattleMode() == ToId(GameMode::eDaily) ? base + TableLinks::Get().DailyTrapHitRatio() : base;
}

int32_t GameConfig::GetEquipUnlockTalentLevel() { return GetValue<int32_t>(3001); }
int32_t GameConfig::GetEquipExpUnlockTalentLevel() { return GetValue<int32_t>(3002); }
int32_t GameConfig::BattleAdUnlockTalentLevel() { return GetValue<int32_t>(3003); }
int32_t GameConfig::GetTowerMaxTicketCount() { return GetValue<int32_t>(4001); }
int32_t GameConfig::GetTowerUnlockStageCount() { return GetValue<int32_t>(4002); }
int32_t GameConfig::GetTowerTotalAdsPerDay() { return GetValue<int32_t>(4003); }
int32_t GameConfig::GetTowerTicketAdsGain() { return GetValue<int32_t>(4004); }
int32_t GameConfig::GetTowerFullTickerPriceInDiamond() { return GetValue<int32_t>(4005); }
int32_t GameConfig::GetEndlessRebornCount() { return GetValue<int32_t>(5001); }
int32_t GameConfig::GetDefenseMaxPoint() { return GetValue<int32_t>(6001); }
int32_t GameConfig::GetDefenseTileCost() { return GetValue<int32_t>(6002); }
int32_t GameConfig::GetDefenseWaterCost() { return GetValue<int32_t>(6003); }
int32_t GameConfig::GetLuckyWheelTicketPrice() { return GetValue<int32_t>(7001); }
int32_t GameConfig::GetLuckyWheelTicketx5Price() { return GetValue<int32_t>(7002); }

// Clears both caches together, because the key count may come from the settings document and would
// otherwise outlive it.
void GameConfig::ResetSettingsForTest() {
  config_game.reset();
  adkeycount = -1;
}
