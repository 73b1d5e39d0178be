/*
 * Offers two kinds of repeating timer, both driven by steps registered with Updater and both found
 * again by a numeric id. A TimeClock adds up the step lengths it is given, while a TimeRepeat
 * compares Updater::AliveTime with its own start time. TimeRegister owns the TimeRepeat objects it
 * makes. Ids of TimeClock and TimeRegister are counted separately, so the same number can occur in
 * both.
 */
#include "src/core/TimeClock.h"

#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {
// Only the address matters. ClockCallback is built anew for removal, and this address and the
// clock's are what the two callbacks have in common.
const char kClockStep = 0;

// The registered step only looks at its clock: the list of clocks owns it, so an unregistered clock (and
// whatever its action holds) goes at once, and a step still on the updater's list finds nothing to call.
// The step holds the clock while it runs, so an action that unregisters its own clock finishes intact.
UpdateCallback ClockCallback(const std::shared_ptr<TimeClock::TimeClockOne>& clock) {
  std::weak_ptr<TimeClock::TimeClockOne> weak = clock;
  return UpdateCallback::Make(clock.get(), &kClockStep, [weak](float d) {
    if (std::shared_ptr<TimeClock::TimeClockOne> live = weak.lock()) live->Step(d);
  });
}
}  // namespace

void TimeClock::TimeClockOne::Step(float d) {
  time += d;
  if (time >= delaytime) {
    // Keeps the excess so that the rhythm does not drift: with a delay of 1, a step of 1.25 calls
    // once and leaves 0.25. A step of 2.5 also calls once, leaving 1.5 for the next step.
    time -= delaytime;
    if (action) action();
  }
}

int64_t& TimeClock::mClockIndex() {
  static int64_t index = 0;
  return index;
}

std::map<int64_t, std::shared_ptr<TimeClock::TimeClockOne>>& TimeClock::mList() {
  static std::map<int64_t, std::shared_ptr<TimeClockOne>> list;
  return list;
}

int64_t TimeClock::Register(const std::string& name, float delta, std::function<void()> action) {
  auto clock = std::make_shared<TimeClockOne>();
  clock->delaytime = delta;
  clock->action = std::move(action);
  clock->name = name;
  Updater::AddUpdate(Utils::FormatString("TimeClockOne.{0}", name), ClockCallback(clock), false);
  int64_t id = ++mClockIndex();
  mList()[id] = clock;
  return id;
}

void TimeClock::Unregister(int64_t id) {
  auto it = mList().find(id);
  if (it == mList().end()) return;
  Updater::RemoveUpdate(it->second->name, ClockCallback(it->second));
  mList().erase(it);
}

void TimeClock::Clear() {
  for (const auto& entry : mList()) Updater::RemoveUpdate(entry.second->name, ClockCallback(entry.second));
  mList().clear();
  // Numbering starts at 1 again, so an id kept from before Clear may name a new clock.
  mClockIndex() = 0;
}

// --- TimeRepeat ---

TimeRepeat::TimeRepeat(const std::string& name_, float updatetime_, std::function<void()> callback, bool firstdo_,
                       float delaytime_)
    : name(name_),
      step_(std::make_unique<UpdaterRegistration>(Utils::FormatString("TimeRepeat.{0}", name_),
                                                  [this](float d) { Step(d); })) {
  // Init adds the step to the updater, so step_ has to exist by now. The step captures this, which
  // ties it to the object's address.
  Init(updatetime_, std::move(callback), firstdo_, delaytime_);
}

TimeRepeat::~TimeRepeat() = default;

void TimeRepeat::Init(float updatetime_, std::function<void()> callback, bool firstdo_, float delaytime_) {
  updatetime = updatetime_;
  mCallback = std::move(callback);
  firstdo = firstdo_;
  delaytime = delaytime_;
  // With an interval of 5 and a delay of 2 at time 100, firstdo gives a start of 97 and a first
  // call at 102; without it the start is 102 and the first call comes at 107.
  starttime = Updater::AliveTime() + delaytime - (firstdo ? updatetime : 0.0f);
  step_->Add(false);
}

void TimeRepeat::UnRegister() { step_->Remove(); }

void TimeRepeat::Step(float d) {
  float now = Updater::AliveTime();
  if (now - starttime >= updatetime) {
    // Advances by the interval rather than to now, so late frames do not shift later calls; after
    // a long gap, missed calls are made up one per step.
    starttime += updatetime;
    if (mCallback) mCallback();
  }
}

// --- TimeRegister ---

int32_t& TimeRegister::mIndex() {
  static int32_t index = 0;
  return index;
}

std::map<int32_t, std::unique_ptr<TimeRepeat>>& TimeRegister::mList() {
  static std::map<int32_t, std::unique_ptr<TimeRepeat>> list;
  return list;
}

int32_t TimeRegister::Register(const std::string& name, float updatetime, std::function<void()> callback,
                               bool firstdo, float delaytime) {
  int32_t id = ++mIndex();
  // The constructor already puts the timer on the updater, so it is running when the id is
  // returned.
  mList()[id] = std::make_unique<TimeRepeat>(name, updatetime, std::move(callback), firstdo, delaytime);
  return id;
}

void TimeRegister::UnRegister(int32_t id) {
  auto it = mList().find(id);
  // An unknown or already removed id is ignored.
  if (it == mList().end()) return;
  it->second->UnRegister();
  mList().erase(it);
}
