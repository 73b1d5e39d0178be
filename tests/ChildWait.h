// Waits for a child process with a time limit, so that a child stuck for good (a lock another thread held
// at the fork, say) fails its test instead of hanging the whole test program.
#pragma once
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

namespace test_support {

// true with the child's wait status once it has ended; false when it is still running after `limit`: it is
// then killed and reaped.
inline bool WaitChild(pid_t pid, std::chrono::seconds limit, int* status) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (::waitpid(pid, status, WNOHANG) != pid) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace test_support
