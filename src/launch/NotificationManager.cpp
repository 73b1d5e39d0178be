/*
 * Plans the game's reminders when the app is paused and withdraws them when it resumes, so they
 * are pending only while the player is away. GatherInputs copies the save, the tables and the
 * clock into one record; BuildList turns that record into text ids and delivery times without
 * reading any other state; SendListNoti looks up the texts and schedules them through
 * GameNotificationsManager. Times are UTC seconds up to SendListNoti, which converts them to the
 * milliseconds the platform service takes.
 */
#include "src/launch/NotificationManager.h"

#include <ctime>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "src/core/FormatArg.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/LogicModel.h"
#include "src/ui/UiTexts.h"

namespace {

// The Logic rows read directly (the battle pass's bonus and the downloaded override do not apply to a
// reminder) and the chest rows whose opening interval counts.
constexpr int32_t kLogicMaxKeys = 1001;
constexpr int32_t kLogicSecondsPerKey = 1002;
constexpr int32_t kChestRow = 1;
constexpr int64_t kDay = 86400;

// Used for the log lines only; the fixed format needs 20 characters with its terminator, which the
// buffer holds.
std::string Utc(int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &tm);
  return text;
}

// Rounds down where C++ division rounds towards zero: -1 / 86400 is 0, while this gives -1, the
// day before the epoch. b must not be 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

// An event name not listed here gets an empty body id, which SendListNoti turns into an empty body
// and not a text lookup.
std::string EventBody(const std::string& name) {
  if (name == "endless_title") return "Notif_Event_Endless_Desc";
  if (name == "defense_title") return "Notif_Event_Defense_Desc";
  if (name == "ui_event_boss_title") return "Notif_Event_Centaur_Desc";
  return "";
}

// Adds exactly one entry per chest. Opened at 1000 with 10 minutes, the chest is ready at 1600: at
// 1200 the "_Get" text is planned for 1600, while at 1600 or later the "_Remind" text is planned
// for RemindAfter seconds from now.
void Chest(std::vector<NotificationManager::Planned>& out, const char* tag, const std::string& prefix, int64_t opened,
           int32_t minutes, int64_t now) {
  // Widened before multiplying, so a long interval in minutes cannot overflow 32 bits.
  const int64_t ready = opened + static_cast<int64_t>(minutes) * 60;
  if (ready > now) {
    out.push_back({prefix + "_Title", "", prefix + "_Get", ready});
  } else {
    out.push_back({prefix + "_Title", "", prefix + "_Remind", now + NotificationManager::RemindAfter});
  }
  // Both branches have just added an entry, so out.back() is this chest's.
  engine::Log::Info(std::string(tag) + " " + Utc(opened) + " | " + std::to_string(minutes) + " | " + Utc(ready) + " | " +
                    Utc(out.back().delivery));
}

}  // namespace

// --- The platform's service ---

void GameNotificationsManager::Initialize(const std::vector<Channel>& channels) {
  std::vector<engine::LocalNotifications::Channel> list;
  for (const Channel& c : channels) list.push_back({c.id, c.name, c.description});
  engine::LocalNotifications::Initialize(std::move(list));
}

bool GameNotificationsManager::Initialized() const { return engine::LocalNotifications::IsInitialized(); }

// Answers false both when no notification can be created and when the platform does not accept it.
bool GameNotificationsManager::Schedule(const std::string& title, const std::string& body, const std::string& group,
                                        int64_t deliveryUtcMs, const std::string& smallIcon,
                                        const std::string& largeIcon, std::optional<int32_t> badgeNumber,
                                        bool reschedule) {
  std::optional<engine::LocalNotifications::Notification> n = engine::LocalNotifications::CreateNotification();
  if (!n) return false;
  n->title = title;
  n->body = body;
  n->group = group;
  n->deliveryUtcMs = deliveryUtcMs;
  n->smallIcon = smallIcon;
  n->largeIcon = largeIcon;
  n->autoCancel = true;
  n->badgeNumber = badgeNumber;
  n->reschedule = reschedule;
  return engine::LocalNotifications::Schedule(std::move(*n)).has_value();
}

void GameNotificationsManager::CancelAll() { engine::LocalNotifications::CancelAll(); }

// --- The game's list ---

void NotificationManager::Awake() { manager = gameObject()->GetComponent<GameNotificationsManager>(); }

void NotificationManager::Start() {
  if (!manager) return;
  // The channels are handed over before anything is scheduled, since each notification names one
  // of them as its group. The cancel after it drops what an earlier run left pending.
  manager->Initialize({{ChannelId, "Game Alerts", "Game notifications"},
                       {NewsChannelId, "News", "News and Events"},
                       {ReminderChannelId, "Reminders", "Reminders"}});
  CancelAllNoti();
}

void NotificationManager::OnApplicationPause(bool paused) {
  // A pause can arrive before Start has initialised the service; nothing is cancelled or scheduled
  // then.
  if (!manager || !manager->Initialized()) return;
  // Cancelled in both directions: on a resume the reminders are no longer wanted, and on a pause
  // the new list must replace the old one and not add to it.
  CancelAllNoti();
  if (paused) SendListNoti();
}

void NotificationManager::CancelAllNoti() {
  if (manager) manager->CancelAll();
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body, int64_t deliveryUtcMs,
                                           std::optional<int32_t> badgeNumber, bool reschedule,
                                           const std::string& channelId, const std::string& smallIcon,
                                           const std::string& largeIcon) {
  if (!manager) return;
  // An empty channel id means the default ChannelId.
  manager->Schedule(title, body, channelId.empty() ? ChannelId : channelId, deliveryUtcMs, smallIcon, largeIcon,
                    badgeNumber, reschedule);
}

// Depends on its input alone, with in.now as the only clock, so the same record gives the same
// list. The order of the entries is not by delivery time.
std::vector<NotificationManager::Planned> NotificationManager::BuildList(const ListInputs& in) {
  std::vector<Planned> out;
  if (in.keys < in.maxKeys) {
    // With 12 of 20 keys and 720 seconds per key, full lies 8 * 720 = 5760 seconds after now. A
    // player at or above the maximum gets neither key reminder.
    const int64_t full = in.now + static_cast<int64_t>(in.perKey) * (in.maxKeys - in.keys);
    out.push_back({"Notif_Energy_Title", "", "Notif_Energy_Get", full});
    out.push_back({"Notif_Energy_Title", "", "Notif_Energy_Remind", full + RemindAfter});
    engine::Log::Info("[NotificationEnergy] " + Utc(in.now) + " | " + Utc(full));
  }
  Chest(out, "[NotificationNormal]", "Notif_ChestNormal", in.normalOpened, in.normalMinutes, in.now);
  Chest(out, "[NotificationEpic]", "Notif_ChestEpic", in.epicOpened, in.epicMinutes, in.now);
  if (in.harvestAvailable) {
    const int64_t cap = static_cast<int64_t>(in.harvestMaxDays) * kDay;
    // With a cap of one day and 80000 seconds held, the reward is full in 6400 seconds. At the cap
    // there is nothing left to wait for, so the later "_Remind" text is used.
    if (in.harvestHeld < cap) {
      out.push_back({"Notif_Afk_Title", "", "Notif_Afk_Get", in.now + (cap - in.harvestHeld)});
    } else {
      out.push_back({"Notif_Afk_Title", "", "Notif_Afk_Remind", in.now + RemindAfter});
    }
    engine::Log::Info("[NotificationAfk] " + Utc(in.now) + " | " + Utc(out.back().delivery));
  }
  // One notification per weekday: the first row that opens on it.
  std::vector<std::pair<int32_t, std::string>> days;
  // Only the first of a row's open dates counts, and a row without dates is skipped. Of two rows
  // that share a first date, the earlier one in the input wins.
  for (const auto& [openDates, name] : in.dailyEvents) {
    if (openDates.empty()) continue;
    const int32_t d = openDates.front();
    bool taken = false;
    for (const auto& day : days) taken = taken || day.first == d;
    if (!taken) days.emplace_back(d, name);
  }
  // Rounded down to whole UTC days, so the delivery below is built from midnight UTC.
  const int64_t today = FloorDiv(in.now, kDay);
  const int64_t weekday = ((today + 4) % 7 + 7) % 7;  // 1970-01-01 was a Thursday; Sunday is 0
  for (const auto& [d, name] : days) {
    // Days until weekday d - 1 in the numbering above, from 0 to 6. On a Thursday (4), d = 1 gives
    // (1 - 4 + 6) % 7 = 3, which is Sunday; d = 5 gives 0, which is today.
    const int64_t offset = ((d - weekday + 6) % 7 + 7) % 7;
    const int64_t delivery = (today + offset) * kDay + DailyEventHourUtc * 3600;
    // The event's name serves twice: as the text id put into the title and as the key that picks
    // the body.
    out.push_back({"Notif_Event_Title", name, EventBody(name), delivery});
    engine::Log::Info("[NotificationDaily] " + name + " | " + Utc(delivery));
  }
  // Counted from the last local login and not from now, so pausing again without a new login does
  // not move it.
  const int64_t welcome = in.lastLocalLogin + WelcomeBackAfter;
  out.push_back({"Notif_Welcome_Back_Title", "", "Notif_Welcome_Back_Desc", welcome});
  engine::Log::Info("[NotificationWelcomeBack] " + Utc(in.lastLocalLogin) + " | " + Utc(welcome));
  return out;
}

std::optional<NotificationManager::ListInputs> NotificationManager::GatherInputs() {
  // Before the start has opened the save, the tables are not loaded either: nothing to remind of.
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr || save->GetUserInfo() == nullptr) return std::nullopt;
  LocalModelManager& tables = LocalModelManager::Instance();
  ListInputs in;
  in.now = engine::WallClock::UtcNowSeconds();
  in.keys = save->GetUserInfo()->Key;
  in.maxKeys = tables.LogicModel().GetValue<int32_t>(kLogicMaxKeys);
  in.perKey = tables.LogicModel().GetValue<int32_t>(kLogicSecondsPerKey);
  // Without time boxes both opening times keep the record's defaults; a missing chest row below
  // does the same for its minutes.
  if (save->mTimeBox != nullptr) {
    in.normalOpened = save->mTimeBox->GetTime(LocalSave::TimeBoxType::BoxChoose_DiamondNormal);
    in.epicOpened = save->mTimeBox->GetTime(LocalSave::TimeBoxType::BoxChoose_DiamondLarge);
  }
  if (const ChestNormal* row = tables.ChestNormalModel().GetBeanById(kChestRow)) in.normalMinutes = row->Time;
  if (const ChestEpic* row = tables.ChestEpicModel().GetBeanById(kChestRow)) in.epicMinutes = row->Time;
  in.harvestAvailable = save->Card_GetHarvestAvailable();
  in.harvestMaxDays = GameConfig::GetHarvestMaxDay();
  if (LocalSave::HarvestData* harvest = save->mHarvest()) {
    const int64_t cap = static_cast<int64_t>(in.harvestMaxDays) * kDay;
    // Measured with the save's own clock, not with in.now.
    int64_t held = save->Now() - harvest->LastTime;
    // Held between 0 and the cap: a LastTime in the future counts as nothing held, and BuildList's
    // cap minus held can never turn negative.
    in.harvestHeld = held < 0 ? 0 : (held > cap ? cap : held);
  }
  for (const DailyType* row : tables.DailyTypeModel().GetAllAvaiableBean()) {
    in.dailyEvents.emplace_back(std::vector<int32_t>(row->OpenDate.begin(), row->OpenDate.end()), row->Name);
  }
  in.lastLocalLogin = save->GetUserInfo()->lastLocalLogin;
  return in;
}

void NotificationManager::SendListNoti() {
  std::optional<ListInputs> in = GatherInputs();
  // No inputs means no reminders; the pause has already cancelled the old ones.
  if (!in) return;
  for (const Planned& p : BuildList(*in)) {
    // Kept in a named string because args refers to it until the title has been built.
    const std::string titleArg = p.titleArgId.empty() ? std::string() : UiTexts::Get(p.titleArgId);
    std::vector<FormatArg> args;
    if (!p.titleArgId.empty()) args.emplace_back(titleArg);  // an argument only views its text
    const std::string title = UiTexts::Get(p.titleId, args);
    const std::string body = p.bodyId.empty() ? std::string() : UiTexts::Get(p.bodyId);
    // Seconds become milliseconds here: 1600 is passed as 1600000. No badge number is set and
    // rescheduling is off.
    SendNotification(title, body, p.delivery * 1000, std::nullopt, false, ChannelId, IC_Small, IC_Large);
  }
}
