// Repeating callbacks on scaled game time. TimeClock counts the scaled frame time per clock and calls once
// per period (the skills' ticks); TimeRegister repeats on a fixed schedule of the scaled clock, with a
// delay before the first call (the AI's move actions). Both stand still while paused; ids count from 1.
// The battle teardown clears the clocks (ids start at 1 again); TimeRegister's ids never restart.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "src/core/FrameCallback.h"

class UpdaterRegistration;

class TimeClock {
 public:
  struct TimeClockOne {
    float time = 0.0f;       // seconds counted since the last call
    float delaytime = 0.0f;  // the period
    std::function<void()> action;
    std::string name;
    // One frame of d scaled seconds: at most one call, the remainder kept.
    void Step(float d);
  };

  static int64_t Register(const std::string& name, float delta, std::function<void()> action);
  static void Unregister(int64_t id);
  static void Clear();
  static size_t Count() { return mList().size(); }

 private:
  static int64_t& mClockIndex();
  static std::map<int64_t, std::shared_ptr<TimeClockOne>>& mList();
};

// One repeating callback of TimeRegister; it registers its step when made.
class TimeRepeat {
 public:
  TimeRepeat(const std::string& name, float updatetime, std::function<void()> callback, bool firstdo, float delaytime);
  ~TimeRepeat();
  TimeRepeat(const TimeRepeat&) = delete;
  TimeRepeat& operator=(const TimeRepeat&) = delete;

  // Sets the schedule again and registers the step once more.
  void Init(float updatetime, std::function<void()> callback, bool firstdo, float delaytime);
  void UnRegister();

  float updatetime = 0.0f;
  float starttime = 0.0f;
  float delaytime = 0.0f;
  bool firstdo = false;
  std::function<void()> mCallback;
  std::string name;

 private:
  void Step(float d);
  std::unique_ptr<UpdaterRegistration> step_;
};

class TimeRegister {
 public:
  // The first call comes delaytime + updatetime after registration, or delaytime after it with firstdo.
  static int32_t Register(const std::string& name, float updatetime, std::function<void()> callback, bool firstdo,
                          float delaytime);
  static void UnRegister(int32_t id);
  static size_t Count() { return mList().size(); }

 private:
  static int32_t& mIndex();
  static std::map<int32_t, std::unique_ptr<TimeRepeat>>& mList();
};
