// The phone's local-notification service, as this desktop can give it: channels, notifications made,
// filled and scheduled for a UTC instant, and cancelled all at once. The pending list is kept in the data
// folder ("notifications.json", written atomically). While the game runs minimised, entries whose time has
// come are shown through the desktop's notification service when a session bus answers, else logged.
// Nothing is shown once the game has quit: no scheduler of this system runs for it. An entry whose time
// had already passed when it was scheduled stays in the list and is never shown. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class LocalNotifications {
 public:
  static constexpr const char* FileName = "notifications.json";

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
  };
  struct Notification {
    int32_t id = 0;
    std::string title;
    std::string body;
    std::string group;  // the channel id
    int64_t deliveryUtcMs = 0;
    std::string smallIcon;
    std::string largeIcon;
    bool autoCancel = false;
    std::optional<int32_t> badgeNumber;
    bool reschedule = false;
    bool past = false;  // its time had passed when it was scheduled
  };

  // Registers the channels (again: the new list replaces the old) and reads the pending list kept from
  // an earlier run.
  static void Initialize(std::vector<Channel> channels);
  static bool IsInitialized();
  static const std::vector<Channel>& Channels();
  // A blank notification to fill; none before Initialize.
  static std::optional<Notification> CreateNotification();
  // Adds the notification to the pending list and returns the pending entry; none before Initialize.
  static std::optional<Notification> Schedule(Notification notification);
  static void CancelAll();
  static const std::vector<Notification>& Pending();
  // Shows the pending entries whose time has come (never the past ones) and takes them off the list.
  // Returns how many were shown.
  static int32_t ShowDue();
  // Where a shown entry goes; the desktop's service (or the log) by default. Tests set their own.
  static inline bool (*Presenter)(const Notification& notification) = nullptr;
  // Not initialised, nothing pending, nothing read from disk (tests).
  static void ResetForTest();
};

}  // namespace engine
