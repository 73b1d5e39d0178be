// A list of delayed callbacks and per-frame callbacks that its owner drives with its own clock value.
// One class serves as the list and as its entries. Nothing in the game uses it yet.
#pragma once
#include <functional>
#include <memory>
#include <vector>

class TimeClass {
 public:
  using Callback = std::function<void()>;

  // Callbacks are compared by the identity of the function object they were made from (the same Callback
  // value handed in again is equal).
  void StartCallBack(float AliveTime, float DelayTime, const std::shared_ptr<Callback>& callback);
  void StartCallBack(float AliveTime, const std::shared_ptr<Callback>& callback) {
    StartCallBack(AliveTime, 0.0f, callback);
  }
  void RemoveCallBack(const std::shared_ptr<Callback>& callback);
  bool IsCallBackOver(const std::shared_ptr<Callback>& callback) const;
  // On an entry: DelayTime <= CurrentTime - StartTime.
  bool IsDelayOver(float CurrentTime) const { return DelayTime <= CurrentTime - StartTime; }
  // Due entries are called and removed, last to first; then every per-frame callback in order.
  void UpdateTimeClass(float AliveTime);
  void StartPerFrame(const std::shared_ptr<Callback>& callback);
  void StopPerFrame(const std::shared_ptr<Callback>& callback);
  void Reset();

  float StartTime = 0.0f;
  float DelayTime = 0.0f;
  std::shared_ptr<Callback> callback;
  std::vector<TimeClass> m_TimeList;
  std::vector<std::shared_ptr<Callback>> m_TimePerFrameList;
  int TimeCount = 0;
  int TimePerFrameCount = 0;
};
