// What every encounter window does alike: the pause it holds while open, the opening sound, the report
// of its closing to the running mode's room generator, and the rewarded-video steps (availability, show
// and report, the not-ready tip, completions filtered by the window's own placement). Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "src/ui/WindowID.h"

class EntityHero;

namespace EncounterFrame {

// The sound every encounter window plays when it opens.
inline constexpr int32_t OpenSound = 1000004;

void PlayOpenSound();
// One pause request while the window is open; Resume hands it back once (a second call does nothing).
class PauseHold {
 public:
  void Hold();
  void Resume();
  bool Held() const { return held; }

 private:
  bool held = false;
};

// RoomGenerateBase.EventClose on the running mode's generator; nothing outside a battle.
void ReportClose(WindowID id, std::any data = {});
// The running battle's hero, none outside a battle.
EntityHero* Hero();
// The running mode's name as the analytics events carry it.
std::string ModeName();

// A rewarded video is ready and the placement is not capped.
bool VideoAvailable(const std::string& placement);
// Shows the video and reports the advert when one is available; otherwise logs both flags and shows the
// tip Tips_AdNotReady. Returns whether a video was shown.
bool ShowVideo(const std::string& placement, const std::string& source);
// The not-available steps alone: both flags to the debug log, the tip Tips_AdNotReady.
void NotReady(const std::string& placement);

// Listens to the advert network's completions while a window is open: only the window's own placement
// reaches the callback; another placement writes a debug line.
class VideoListener {
 public:
  ~VideoListener() { Stop(); }
  void Start(const std::string& placement, std::function<void()> onReward);
  void Stop();
  bool Listening() const { return token != 0; }

 private:
  std::string mPlacement;
  std::function<void()> mOnReward;
  uint64_t token = 0;
};

}  // namespace EncounterFrame
