/*
 * Checks the planning of local notifications in two layers. The rules are tested on plain inputs
 * through BuildList, which returns titles, bodies and delivery times in seconds and needs no
 * scene. The last test puts the two manager components on one object and follows entries through
 * the service: into its JSON file, past their due time on the held wall clock, and out again on a
 * resume.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "src/launch/NotificationManager.h"
#include "tests/JsonForTest.h"
#include "tests/launch/LaunchTestSupport.h"

namespace {

using Planned = NotificationManager::Planned;
constexpr int64_t kDay = 86400;
// The clock stands at 10:00, so ten hours back is midnight of the same day.
constexpr int64_t kToday = LaunchTest::kNow - 10 * 3600;  // 00:00 UTC of the Wednesday

class NotificationTest : public LaunchTest {};

// Inputs that schedule only the two chest reminders and the welcome back: full keys, chests ready long ago,
// no idle reward, no daily event.
NotificationManager::ListInputs Quiet() {
  NotificationManager::ListInputs in;
  in.now = LaunchTest::kNow;
  // Keys equal to the maximum mean there is nothing to refill, which keeps the energy rule silent.
  in.keys = in.maxKeys = 20;
  in.perKey = 300;
  // The opening times keep their defaults, so an hour's wait counts as long over and each chest
  // gives its reminder.
  in.normalMinutes = in.epicMinutes = 60;
  in.lastLocalLogin = LaunchTest::kNow;
  return in;
}

// Keeps the order of the list. The chest reminders and the welcome back are planned for every
// case, so each rule is looked at through its own title alone.
std::vector<Planned> With(const std::vector<Planned>& list, const std::string& titleId) {
  std::vector<Planned> out;
  for (const Planned& p : list) {
    if (p.titleId == titleId) out.push_back(p);
  }
  return out;
}

TEST_F(NotificationTest, EachRuleGivesItsTextsAndTimes) {
  struct Case {
    const char* what;
    void (*change)(NotificationManager::ListInputs&);
    const char* titleId;
    std::vector<std::pair<std::string, int64_t>> expected;  // body id, delivery
  };
  // Each row changes the quiet inputs in one respect. Energy: 20 - 3 = 17 missing keys at 300 s
  // make 5100 s, with the reminder 12 h after that. Epic chest: opened 1800 s ago with a wait of
  // 3600 s, so ready in 1800 s. Idle reward: a limit of one day less the 3600 s already held; at
  // the full day the text changes to the reminder, 12 h from now.
  const std::vector<Case> cases = {
      {"full keys: no energy notification", [](NotificationManager::ListInputs&) {}, "Notif_Energy_Title", {}},
      {"3 of 20 keys at 300 s a key", [](NotificationManager::ListInputs& in) { in.keys = 3; }, "Notif_Energy_Title",
       {{"Notif_Energy_Get", kNow + 5100}, {"Notif_Energy_Remind", kNow + 5100 + 12 * 3600}}},
      {"a chest ready in the past: the reminder 12 h after the pause", [](NotificationManager::ListInputs& in) {
         in.normalOpened = kNow - 3 * 3600;
       }, "Notif_ChestNormal_Title", {{"Notif_ChestNormal_Remind", kNow + 12 * 3600}}},
      {"a chest not ready yet: at its ready time", [](NotificationManager::ListInputs& in) {
         in.epicOpened = kNow - 1800;
       }, "Notif_ChestEpic_Title", {{"Notif_ChestEpic_Get", kNow + 1800}}},
      {"idle reward filling", [](NotificationManager::ListInputs& in) {
         in.harvestAvailable = true;
         in.harvestMaxDays = 1;
         in.harvestHeld = 3600;
       }, "Notif_Afk_Title", {{"Notif_Afk_Get", kNow + kDay - 3600}}},
      {"idle reward full", [](NotificationManager::ListInputs& in) {
         in.harvestAvailable = true;
         in.harvestMaxDays = 1;
         in.harvestHeld = kDay;
       }, "Notif_Afk_Title", {{"Notif_Afk_Remind", kNow + 12 * 3600}}},
      {"welcome back three days after the last log-in", [](NotificationManager::ListInputs& in) {
         in.lastLocalLogin = kNow - 100;
       }, "Notif_Welcome_Back_Title", {{"Notif_Welcome_Back_Desc", kNow - 100 + 259200}}},
  };
  for (const Case& c : cases) {
    NotificationManager::ListInputs in = Quiet();
    c.change(in);
    std::vector<Planned> got = With(NotificationManager::BuildList(in), c.titleId);
    // Guards the indexing below, since a shorter list than expected would be read past its end.
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].bodyId, c.expected[i].first) << c.what;
      EXPECT_EQ(got[i].delivery, c.expected[i].second) << c.what;
    }
  }
}

TEST_F(NotificationTest, DailyEventsOnePerWeekdayAtEightUtc) {
  NotificationManager::ListInputs in = Quiet();
  // Day numbers are the weekday + 1 (1 Sunday); today is a Wednesday (4).
  in.dailyEvents = {{{4, 6}, "endless_title"},       // today: 08:00 today, although 10:00 has passed
                    {{5}, "defense_title"},          // Thursday
                    {{5, 1}, "ui_event_boss_title"},  // Thursday again: the earlier row keeps it
                    {{3}, "other_title"},            // Tuesday: six days ahead, no body text
                    {{}, "never_title"}};            // no open day: nothing
  std::vector<Planned> got = With(NotificationManager::BuildList(in), "Notif_Event_Title");
  // A row gives at most one notification, for its nearest open day: the 6 of the first row and the
  // 1 of the third bring nothing. The third row doesn't move on to its other day when Thursday is
  // taken.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].titleArgId, "endless_title");
  EXPECT_EQ(got[0].bodyId, "Notif_Event_Endless_Desc");
  // This lies two hours before the clock's 10:00, so the plan may hold a delivery that is already
  // past.
  EXPECT_EQ(got[0].delivery, kToday + 8 * 3600);
  EXPECT_EQ(got[1].titleArgId, "defense_title");
  EXPECT_EQ(got[1].bodyId, "Notif_Event_Defense_Desc");
  EXPECT_EQ(got[1].delivery, kToday + kDay + 8 * 3600);
  EXPECT_EQ(got[2].titleArgId, "other_title");
  EXPECT_EQ(got[2].bodyId, "");
  // Tuesday is behind Wednesday in this week, so it wraps to the next: (3 - 4 + 7) % 7 = 6 days.
  EXPECT_EQ(got[2].delivery, kToday + 6 * kDay + 8 * 3600);
}

// The component pair on one object, as in the scene: the channels on the first frame, a pause schedules
// into the service's file, a resume empties it; a past entry stays listed and is never shown.
TEST_F(NotificationTest, PauseSchedulesResumeCancelsAndOnlyDueEntriesShow) {
  engine::GameObject* o = engine::GameObject::Create("NotificationManager");
  o->AddComponent<GameNotificationsManager>();
  auto* manager = o->AddComponent<NotificationManager>();
  // The channels are set up on the first frame, not when the components are added.
  engine::FrameLoop::Step(1.0f / 60.0f);
  ASSERT_TRUE(engine::LocalNotifications::IsInitialized());
  ASSERT_EQ(engine::LocalNotifications::Channels().size(), 3u);
  EXPECT_EQ(engine::LocalNotifications::Channels()[1].id, "news_channel2");

  // Delivery is given in milliseconds here, while the planned lists above count in seconds.
  manager->SendNotification("Soon", "b", (kNow + 60) * 1000, std::nullopt, false, "", "ic_small", "ic_large");
  manager->SendNotification("Gone", "b", (kNow - 60) * 1000, std::nullopt, false, "", "ic_small", "ic_large");
  const std::string file = engine::Files::Join(engine::Paths::DataDir(), "notifications.json");
  // A missing file is parsed as an empty list, so the size check below reports it and no empty
  // optional is read.
  auto stored = test_json::Json::parse(engine::Files::ReadAll(file).value_or("[]"));
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]["group"], "game_channel0");
  EXPECT_EQ(stored[1]["past"], true);

  engine::LocalNotifications::Presenter = [](const engine::LocalNotifications::Notification& n) {
    engine::Log::Info("shown " + n.title);
    return true;
  };
  // Nothing is shown yet: one entry is a minute ahead, and the other was already past when it was
  // sent.
  EXPECT_EQ(engine::LocalNotifications::ShowDue(), 0);
  // One second beyond the due time of "Soon".
  engine::WallClock::AdvanceMs(61 * 1000);
  EXPECT_EQ(engine::LocalNotifications::ShowDue(), 1);
  EXPECT_EQ(Count("shown Soon"), 1);
  EXPECT_EQ(Count("shown Gone"), 0);
  // The shown entry has left the list; the past one remains.
  ASSERT_EQ(engine::LocalNotifications::Pending().size(), 1u);

  engine::FrameLoop::SendApplicationPause(false);  // the platform's first call is a resume too
  EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
  // The file has to exist still and hold an empty list; the resume empties it and doesn't delete
  // it.
  EXPECT_EQ(test_json::Json::parse(*engine::Files::ReadAll(file)).size(), 0u);
}

}  // namespace
