// A game run in a forked child of the test process: the child starts from the process's state as it was
// before any game ran in it, so runs after one another in one process each begin the same way.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

namespace e2e {

// A forked child running `body` (which runs the game); its exit status, or -1 after `limit`
// (the child is then killed). With `keepRunning`, the caller kills it (see Kill).
class ForkedGame {
 public:
  explicit ForkedGame(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      const int code = body();
      std::fflush(nullptr);
      ::_exit(code);
    }
  }
  ~ForkedGame() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool started() const { return pid_ > 0; }
  int Wait(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      const pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        reaped_ = true;
        status_ = status;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return -1;
  }
  // Whether the child has ended (it is then reaped; Kill still answers how it ended).
  bool Exited() {
    if (reaped_) return true;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    reaped_ = true;
    status_ = status;
    return true;
  }
  // SIGKILL, as the system ends an app: nothing of the quit path runs. The signal that ended it.
  int Kill() {
    if (reaped_) return WIFSIGNALED(status_) ? WTERMSIG(status_) : 0;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    reaped_ = true;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  int status_ = 0;
};

}  // namespace e2e
