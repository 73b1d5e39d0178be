// One ICMP echo to a host, as the platform's ping facility gives it: sent on a thread of its own when
// made, answered or not. Uses an unprivileged ICMP socket where the system allows one; where it does not,
// the ping is done at once with no time (-1). Main-thread reads only of its outcome.
#pragma once
#include <memory>
#include <string>

namespace engine {

class Ping {
 public:
  explicit Ping(const std::string& address);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // The answer came, or no echo could be sent at all.
  bool isDone() const;
  // Milliseconds the answer took; -1 while unanswered and when no echo could be sent.
  int time() const;

  // The machine has a network interface up other than the loopback one.
  static bool NetworkReachable();
  // Seconds a ping waits for its answer before its thread gives up.
  static constexpr int WaitSeconds = 30;

  // What the ping's thread reports back.
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
