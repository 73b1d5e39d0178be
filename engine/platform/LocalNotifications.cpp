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

constexpr int64_t kMaxId = 1'000'000'000;  // ids beyond it (a damaged file) are not continued from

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
  // A field of the wrong type reads as its default: the list is ours, but the file is on the player's disk.
  auto str = [](const nlohmann::json& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  auto flag = [](const nlohmann::json& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_boolean() && it->get<bool>();
  };
  auto number = [](const nlohmann::json& e, const char* key) -> std::optional<int64_t> {
    auto it = e.find(key);
    if (it == e.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
  };
  for (const auto& entry : doc) {
    if (!entry.is_object()) continue;
    LocalNotifications::Notification n;
    const int64_t id = number(entry, "id").value_or(0);
    n.id = id > 0 && id < kMaxId ? static_cast<int32_t>(id) : 0;
    n.title = str(entry, "title");
    n.body = str(entry, "body");
    n.group = str(entry, "group");
    n.deliveryUtcMs = number(entry, "deliveryUtcMs").value_or(0);
    n.smallIcon = str(entry, "smallIcon");
    n.largeIcon = str(entry, "largeIcon");
    n.autoCancel = flag(entry, "autoCancel");
    n.reschedule = flag(entry, "reschedule");
    n.past = flag(entry, "past");
    if (auto badge = number(entry, "badgeNumber")) n.badgeNumber = static_cast<int32_t>(*badge);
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
