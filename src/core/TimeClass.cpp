/*
 * Runs delayed entries once and per-frame callbacks on every update, judging delays by the clock
 * value the owner passes in. StartCallBack and UpdateTimeClass must therefore be given times from
 * the same clock. Callbacks may change both lists while UpdateTimeClass is walking them.
 */
#include "src/core/TimeClass.h"

#include <algorithm>

void TimeClass::StartCallBack(float AliveTime, float DelayTime_, const std::shared_ptr<Callback>& callback_) {
  TimeClass entry;
  entry.StartTime = AliveTime;
  entry.DelayTime = DelayTime_;
  entry.callback = callback_;
  m_TimeList.push_back(std::move(entry));
  TimeCount = static_cast<int>(m_TimeList.size());
}

// Removes the first match only; a callback started twice needs two removals before IsCallBackOver
// turns true.
void TimeClass::RemoveCallBack(const std::shared_ptr<Callback>& callback_) {
  auto it = std::find_if(m_TimeList.begin(), m_TimeList.end(),
                         [&](const TimeClass& e) { return e.callback == callback_; });
  if (it != m_TimeList.end()) m_TimeList.erase(it);
  TimeCount = static_cast<int>(m_TimeList.size());
}

bool TimeClass::IsCallBackOver(const std::shared_ptr<Callback>& callback_) const {
  return std::none_of(m_TimeList.begin(), m_TimeList.end(), [&](const TimeClass& e) { return e.callback == callback_; });
}

void TimeClass::UpdateTimeClass(float AliveTime) {
  for (size_t i = m_TimeList.size(); i-- > 0;) {
    // A callback may have shortened the list, so the index is checked again before use.
    if (i >= m_TimeList.size() || !m_TimeList[i].IsDelayOver(AliveTime)) continue;
    std::shared_ptr<Callback> due = m_TimeList[i].callback;
    // Erased before the call, so the callback can start itself again without the new entry being
    // removed; due keeps the function alive meanwhile.
    m_TimeList.erase(m_TimeList.begin() + static_cast<std::ptrdiff_t>(i));
    if (due && *due) (*due)();
  }
  TimeCount = static_cast<int>(m_TimeList.size());
  // Iterates over a copy, so a callback stopped during this pass still runs once more and one
  // started waits for the next update.
  std::vector<std::shared_ptr<Callback>> perFrame = m_TimePerFrameList;
  for (const auto& f : perFrame)
    if (f && *f) (*f)();
}

void TimeClass::StartPerFrame(const std::shared_ptr<Callback>& callback_) {
  // Starting a callback again moves it to the end instead of running it twice per frame.
  StopPerFrame(callback_);
  m_TimePerFrameList.push_back(callback_);
  TimePerFrameCount = static_cast<int>(m_TimePerFrameList.size());
}

void TimeClass::StopPerFrame(const std::shared_ptr<Callback>& callback_) {
  auto it = std::find(m_TimePerFrameList.begin(), m_TimePerFrameList.end(), callback_);
  if (it != m_TimePerFrameList.end()) m_TimePerFrameList.erase(it);
  TimePerFrameCount = static_cast<int>(m_TimePerFrameList.size());
}

void TimeClass::Reset() {
  m_TimeList.clear();
  m_TimePerFrameList.clear();
  TimeCount = 0;
  TimePerFrameCount = 0;
}
