/*
 * Simulates rewarded videos with countdowns kept in one process-wide state, reached through S().
 * ShowRewardedVideo checks availability and the placement's cap, picks an outcome, stores the
 * day's count and starts the countdown. Update then runs that countdown down and, at its end,
 * raises the reward and close events the outcome calls for. Each close starts the fill delay
 * again, and availability stays false until Update has used it up. Day counts are read from disk
 * on first need and written back at each counted show.
 */
#include "engine/platform/AdvertService.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

namespace engine {
namespace {

struct Playing {
  std::string placement;
  AdvertService::Outcome outcome = AdvertService::Outcome::Reward;
  float left = 0;         // seconds of video still to play
  float rewardLeft = -1;  // a late reward still to come after the close (-1: none)
};

struct AdvertState {
  bool initialized = false;
  AdvertService::Settings settings;
  // Seconds until a video is ready; zero or below means ready, so overshooting in Update does no
  // harm.
  float fillLeft = 0;
  bool paused = false;
  std::optional<Playing> playing;
  // Kept apart from playing, so the pending reward does not make IsShowing true or hold back the
  // next video.
  std::optional<Playing> lateReward;
  std::deque<AdvertService::Outcome> queue;
  // The shows of the UTC day counted.
  int64_t day = -1;
  std::map<std::string, int32_t> shown;
  bool loaded = false;
};

AdvertState& S() {
  static AdvertState state;
  return state;
}

// Whole UTC days since the epoch by integer division: 172,800,000 ms gives day 2, and so does
// every time up to the next midnight.
int64_t Today() { return WallClock::UtcNowMs() / 86'400'000; }

std::string CountsPath() { return Files::Join(Paths::DataDir(), AdvertService::CountsFile); }

// The loaded flag and today's empty counts are set before reading, so a missing or broken file, or
// one of another day, leaves a valid zero count and is not read again on each call.
void LoadCounts() {
  S().loaded = true;
  S().shown.clear();
  S().day = Today();
  auto text = Files::ReadAll(CountsPath());
  if (!text) return;
  // With exceptions off, bad text gives a discarded value, which fails the is_object test below
  // instead of throwing.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("day") || !doc["day"].is_number_integer() || doc["day"].get<int64_t>() != S().day) return;
  if (auto it = doc.find("shown"); it != doc.end() && it->is_object()) {
    for (const auto& [name, n] : it->items())
      if (n.is_number_integer()) S().shown[name] = n.get<int32_t>();
  }
}

// A new UTC day starts every count again.
void RollDay() {
  if (!S().loaded) LoadCounts();
  if (S().day != Today()) {
    S().day = Today();
    S().shown.clear();
  }
}

void StoreCounts() {
  nlohmann::json doc = {{"day", S().day}, {"shown", S().shown}};
  if (!Files::WriteAtomic(CountsPath(), doc.dump())) Log::Error("AdvertService: the day's show counts could not be written");
}

// Read anew on each call, so an edit of the file takes effect without a restart. A missing or
// unreadable file gives an empty object, in which the callers' lookups find nothing and fall to
// their defaults.
nlohmann::json ReadSwitch() {
  auto text = Files::ReadAll(Files::Join(Paths::DataDir(), AdvertService::SwitchFile));
  if (!text) return nlohmann::json::object();
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    Log::Warning(std::string("AdvertService: ") + AdvertService::SwitchFile + " is not readable; videos play and reward");
    return nlohmann::json::object();
  }
  return doc;
}

// Takes a queued outcome off the queue, so each serves one show. An unknown name in the switch is
// logged and counts as a reward.
AdvertService::Outcome NextOutcome() {
  if (!S().queue.empty()) {
    const AdvertService::Outcome o = S().queue.front();
    S().queue.pop_front();
    return o;
  }
  const nlohmann::json sw = ReadSwitch();
  if (auto it = sw.find("outcome"); it != sw.end() && it->is_string()) {
    if (auto o = AdvertService::OutcomeFromName(it->get<std::string>())) return *o;
    Log::Warning("AdvertService: unknown outcome \"" + it->get<std::string>() + "\" in the switch");
  }
  return AdvertService::Outcome::Reward;
}

// A placement's own cap replaces the daily one, even when higher. A cap of 0 blocks the placement
// entirely, as 0 shows already reach it.
int32_t CapOf(const std::string& placement) {
  auto it = S().settings.placementCaps.find(placement);
  return it != S().settings.placementCaps.end() ? it->second : S().settings.dailyCap;
}

void Close(const std::string& placement) {
  // Set before the event, so a close handler that asks for availability already sees the new
  // delay.
  S().fillLeft = S().settings.fillDelaySeconds;
  AdvertService::OnRewardedVideoAdClosed.Invoke(placement);
}

}  // namespace

std::optional<AdvertService::Outcome> AdvertService::OutcomeFromName(const std::string& name) {
  if (name == "reward") return Outcome::Reward;
  if (name == "earlyclose") return Outcome::EarlyClose;
  if (name == "showfail") return Outcome::ShowFail;
  if (name == "doublereward") return Outcome::DoubleReward;
  if (name == "latereward") return Outcome::LateReward;
  return std::nullopt;
}

AdvertService::Settings AdvertService::Settings::FromJson(const std::string& text, std::string* error) {
  Settings s;
  auto fail = [&](const std::string& why) {
    if (error != nullptr) *error += (error->empty() ? "" : "; ") + why;
  };
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    fail("the advert settings are not a JSON object");
    return s;
  }
  // The target's type picks the conversion: seconds stay fractional, while a daily_cap of 2.7 is
  // stored as 2. An absent key keeps the default without an error.
  auto number = [&](const char* key, auto& into) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_number() || it->template get<double>() < 0) {
      fail(std::string(key) + " is not a number of 0 or more");
      return;
    }
    into = it->template get<std::remove_reference_t<decltype(into)>>();
  };
  if (auto it = doc.find("app_key"); it != doc.end() && it->is_string()) s.appKey = it->get<std::string>();
  number("fill_delay_seconds", s.fillDelaySeconds);
  number("video_seconds", s.videoSeconds);
  number("daily_cap", s.dailyCap);
  if (auto it = doc.find("placement_caps"); it != doc.end() && it->is_object()) {
    for (const auto& [name, n] : it->items()) {
      if (n.is_number_integer() && n.get<int32_t>() >= 0) {
        s.placementCaps[name] = n.get<int32_t>();
      } else {
        fail("the cap of " + name + " is not a whole number of 0 or more");
      }
    }
  }
  return s;
}

void AdvertService::Init(const Settings& settings, const std::vector<std::string>& adUnits) {
  S().settings = settings;
  S().initialized = true;
  S().fillLeft = settings.fillDelaySeconds;
  std::string units;
  for (const std::string& u : adUnits) units += (units.empty() ? "" : ", ") + u;
  Log::Info("AdvertService: started with the key " + settings.appKey + " for " + units);
  RollDay();
}

bool AdvertService::IsInitialized() { return S().initialized; }

void AdvertService::ValidateIntegration() { Log::Info("AdvertService: integration checked, the stand-in network is in place"); }

void AdvertService::OnApplicationPause(bool paused) { S().paused = paused; }

bool AdvertService::IsRewardedVideoAvailable() {
  if (!S().initialized || S().playing) return false;
  if (S().fillLeft > 0) return false;
  const nlohmann::json sw = ReadSwitch();
  // The switch can only withhold a video: true here does not override a running fill delay or a
  // playing video, which returned false above.
  if (auto it = sw.find("available"); it != sw.end() && it->is_boolean()) return it->get<bool>();
  return true;
}

bool AdvertService::IsRewardedVideoPlacementCapped(const std::string& placement) {
  RollDay();
  auto it = S().shown.find(placement);
  return (it != S().shown.end() ? it->second : 0) >= CapOf(placement);
}

void AdvertService::ShowRewardedVideo(const std::string& placement) {
  // Tested before NextOutcome, so a refused show uses up no queued outcome. The cap test also
  // rolls the day, so the count raised below belongs to today.
  if (!IsRewardedVideoAvailable() || IsRewardedVideoPlacementCapped(placement)) {
    OnRewardedVideoAdShowFailed.Invoke(placement);
    return;
  }
  const Outcome outcome = NextOutcome();
  if (outcome == Outcome::ShowFail) {
    OnRewardedVideoAdShowFailed.Invoke(placement);
    return;
  }
  // Counted at the start: an early close uses up a show, a failed one returned above does not.
  S().shown[placement]++;
  StoreCounts();
  Playing p;
  p.placement = placement;
  p.outcome = outcome;
  // An early close ends after a third of the length: 5 of the default 15 seconds.
  p.left = outcome == Outcome::EarlyClose ? S().settings.videoSeconds / 3.0f : S().settings.videoSeconds;
  S().playing = p;
  ImpressionData impression;
  impression.placement = placement;
  impression.allData = nlohmann::json({{"placement", placement}, {"adUnit", impression.adUnit}, {"revenue", 0.0},
                                       {"appKey", S().settings.appKey}})
                           .dump();
  OnImpressionDataReady.Invoke(impression);
}

bool AdvertService::IsShowing() { return S().playing.has_value(); }

void AdvertService::Update(float unscaledDeltaSeconds) {
  // A pause freezes the fill delay and a pending late reward as well as the video.
  if (!S().initialized || S().paused || unscaledDeltaSeconds <= 0) return;
  if (S().fillLeft > 0) S().fillLeft -= unscaledDeltaSeconds;
  if (S().lateReward) {
    S().lateReward->rewardLeft -= unscaledDeltaSeconds;
    if (S().lateReward->rewardLeft <= 0) {
      // Copied because reset destroys the string the event would otherwise refer to.
      const std::string placement = S().lateReward->placement;
      S().lateReward.reset();
      OnRewardedVideoAdRewarded.Invoke(placement);
    }
  }
  if (!S().playing) return;
  S().playing->left -= unscaledDeltaSeconds;
  if (S().playing->left > 0) return;
  // The copy outlives the reset, and handlers called below find no video showing.
  const Playing done = *S().playing;
  S().playing.reset();
  switch (done.outcome) {
    case Outcome::Reward:
      OnRewardedVideoAdRewarded.Invoke(done.placement);
      Close(done.placement);
      break;
    case Outcome::DoubleReward:
      OnRewardedVideoAdRewarded.Invoke(done.placement);
      OnRewardedVideoAdRewarded.Invoke(done.placement);
      Close(done.placement);
      break;
    case Outcome::LateReward:
      Close(done.placement);
      // Armed after this call's late-reward countdown has run, so the second starts with the next
      // Update: at 0.25 s a frame, the fourth one rewards.
      S().lateReward = done;
      S().lateReward->rewardLeft = 1.0f;
      break;
    case Outcome::EarlyClose:
    // ShowFail does not get this far, since ShowRewardedVideo returns before storing it as
    // playing.
    case Outcome::ShowFail:
      Close(done.placement);
      break;
  }
}

void AdvertService::QueueOutcome(Outcome outcome) { S().queue.push_back(outcome); }

void AdvertService::FillNowForTest() { S().fillLeft = 0; }

// Clears memory only: the counts file stays, and the next RollDay reads it again because loaded is
// false.
void AdvertService::ResetForTest() { S() = AdvertState{}; }

}  // namespace engine
