#include "engine/base/BackgroundThread.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine {

void MarkCurrentThreadBackground() {
  // On Linux the nice value belongs to the thread. 10 keeps the thread well behind the main thread
  // without starving it: it still runs whenever the main thread waits for its next frame.
  constexpr int kNice = 10;
  const auto thread = static_cast<id_t>(::syscall(SYS_gettid));
  (void)::setpriority(PRIO_PROCESS, thread, kNice);
}

}  // namespace engine
