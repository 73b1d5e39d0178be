// The game's local notifications: reminders that the energy keys are full again, that the two timed chests
// can be opened, that the idle reward is full, that a daily event opens, and a welcome-back call three days
// after the last log-in. Scheduling happens only while the app is in the background: each pause builds
// the whole list afresh from the save and the tables; each resume cancels everything pending.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

// The platform's notification service as a component on the same scene object (the engine's service).
class GameNotificationsManager : public engine::Behaviour {
 public:
  struct Channel {
    std::string id, name, description;
  };
  void Initialize(const std::vector<Channel>& channels);
  bool Initialized() const;
  // False when the service cannot make a notification (not initialised).
  bool Schedule(const std::string& title, const std::string& body, const std::string& group, int64_t deliveryUtcMs,
                const std::string& smallIcon, const std::string& largeIcon, std::optional<int32_t> badgeNumber,
                bool reschedule);
  void CancelAll();
};

class NotificationManager : public engine::Behaviour {
 public:
  static constexpr const char* ChannelId = "game_channel0";
  static constexpr const char* ReminderChannelId = "reminder_channel1";
  static constexpr const char* NewsChannelId = "news_channel2";
  static constexpr const char* IC_Small = "ic_small";
  static constexpr const char* IC_Large = "ic_large";
  static constexpr int64_t RemindAfter = 12 * 3600;     // seconds from the pause to a reminder
  static constexpr int64_t WelcomeBackAfter = 259200;   // seconds after the last log-in
  static constexpr int64_t DailyEventHourUtc = 8;

  // What the list is built from: the save and the tables, read at the pause. Times are Unix seconds.
  struct ListInputs {
    int64_t now = 0;
    int32_t keys = 0, maxKeys = 0, perKey = 0;
    int64_t normalOpened = 0;
    int32_t normalMinutes = 0;
    int64_t epicOpened = 0;
    int32_t epicMinutes = 0;
    bool harvestAvailable = false;
    int32_t harvestMaxDays = 0;
    int64_t harvestHeld = 0;
    std::vector<std::pair<std::vector<int32_t>, std::string>> dailyEvents;  // (open days, name id), table order
    int64_t lastLocalLogin = 0;
  };
  // One notification of the list: text ids (the title's argument is the event name's text id), its time.
  struct Planned {
    std::string titleId;
    std::string titleArgId;
    std::string bodyId;
    int64_t delivery = 0;
  };
  static std::vector<Planned> BuildList(const ListInputs& in);
  // The inputs from the open save and the loaded tables; none before the game has started.
  static std::optional<ListInputs> GatherInputs();

  void SendNotification(const std::string& title, const std::string& body, int64_t deliveryUtcMs,
                        std::optional<int32_t> badgeNumber, bool reschedule, const std::string& channelId,
                        const std::string& smallIcon, const std::string& largeIcon);
  void SendListNoti();
  void CancelAllNoti();

  engine::Ref<GameNotificationsManager> manager;

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
};
