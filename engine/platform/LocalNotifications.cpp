#include "engine/platform/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/internal/DesktopNotifier.h"

namespace engine {
namespace {

struct ServiceState {
  bool initialized = false;
  std::vector<LocalNotifications::Channel> channels;
  std::vector<LocalNotifications::Notification> pending;
  int32_t nextId = 1;
};

ServiceState& S() {
  static ServiceState state;
  return state;
}

std::string ListPath() { return Files::Join(Paths::DataDir(), LocalNotifications::FileName); }

void Store() {
  nlohmann::json list = nlohmann::json::array();
  for (const LocalNotifications::Notification& n : S().pending) {
    nlohmann::json entry = {{"id", n.id},          {"title", n.title},         {"body", n.body},
                            {"group", n.group},    {"deliveryUtcMs", n.deliveryUtcMs},
                            {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
                            {"autoCancel", n.autoCancel}, {"reschedule", n.reschedule}, {"past", n.past}};
    if (n.badgeNumber) entry["badgeNumber"] = *n.badgeNumber;
    list.push_back(std::move(entry));
  }
  if (!Files::WriteAtomic(ListPath(), list.dump(1))) Log::Error("LocalNotifications: the pending list could not be written");
}

void Load() {
  S().pending.clear();
  auto text = Files::ReadAll(ListPath());
  if (!text) return;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_array()) {
    Log::Warning("LocalNotifications: " + ListPath() + " is not a list; it starts empty");
    return;
  }
  for (const auto& entry : doc) {
    if (!entry.is_object()) continue;
    LocalNotifications::Notification n;
    n.id = entry.value("id", 0);
    n.title = entry.value("title", "");
    n.body = entry.value("body", "");
    n.group = entry.value("group", "");
    n.deliveryUtcMs = entry.value("deliveryUtcMs", int64_t{0});
    n.smallIcon = entry.value("smallIcon", "");
    n.largeIcon = entry.value("largeIcon", "");
    n.autoCancel = entry.value("autoCancel", false);
    n.reschedule = entry.value("reschedule", false);
    n.past = entry.value("past", false);
    if (entry.contains("badgeNumber") && entry["badgeNumber"].is_number_integer()) n.badgeNumber = entry["badgeNumber"].get<int32_t>();
    if (n.id >= S().nextId) S().nextId = n.id + 1;
    S().pending.push_back(std::move(n));
  }
}

bool DefaultPresenter(const LocalNotifications::Notification& n) {
  if (ShowDesktopNotification(n.title, n.body)) {
    Log::Info("LocalNotifications: shown on the desktop: " + n.title);
  } else {
    Log::Info("LocalNotifications: due (no desktop notification service answers): " + n.title + " | " + n.body);
  }
  return true;
}

}  // namespace

void LocalNotifications::Initialize(std::vector<Channel> channels) {
  S().channels = std::move(channels);
  if (!S().initialized) Load();
  S().initialized = true;
}

bool LocalNotifications::IsInitialized() { return S().initialized; }
const std::vector<LocalNotifications::Channel>& LocalNotifications::Channels() { return S().channels; }
const std::vector<LocalNotifications::Notification>& LocalNotifications::Pending() { return S().pending; }

std::optional<LocalNotifications::Notification> LocalNotifications::CreateNotification() {
  if (!S().initialized) return std::nullopt;
  Notification n;
  n.id = S().nextId++;
  return n;
}

std::optional<LocalNotifications::Notification> LocalNotifications::Schedule(Notification notification) {
  if (!S().initialized) return std::nullopt;
  notification.past = notification.deliveryUtcMs <= WallClock::UtcNowMs();
  S().pending.push_back(notification);
  Store();
  return notification;
}

void LocalNotifications::CancelAll() {
  if (!S().initialized) return;
  const bool had = !S().pending.empty() || Files::Exists(ListPath());
  S().pending.clear();
  if (had) Store();
}

int32_t LocalNotifications::ShowDue() {
  if (!S().initialized || S().pending.empty()) return 0;
  const int64_t now = WallClock::UtcNowMs();
  int32_t shown = 0;
  std::vector<Notification> keep;
  for (const Notification& n : S().pending) {
    if (n.past || n.deliveryUtcMs > now) {
      keep.push_back(n);
      continue;
    }
    (Presenter ? Presenter : DefaultPresenter)(n);
    ++shown;
  }
  if (shown == 0) return 0;
  S().pending = std::move(keep);
  Store();
  return shown;
}

void LocalNotifications::ResetForTest() {
  S() = ServiceState{};
  Presenter = nullptr;
}

}  // namespace engine
