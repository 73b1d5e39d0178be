// Every heap allocation of a benchmark program, counted: the program's global operator new in all its
// forms (plain, array, nothrow, aligned, aligned nothrow) goes through one counter, so a benchmark can
// report allocations per iteration whatever path the code under test takes. Also the calling thread's
// own CPU clock, for the side-by-side ratios (a busy machine slows both sides of a ratio alike by it,
// where the wall clock also counts the time the thread waited for a core).
#pragma once
#include <time.h>

#include <cstdint>

namespace benchsupport {

// Allocations made by the program so far (all threads).
int64_t AllocationCount();

// Allocations between construction and now.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  int64_t count() const { return AllocationCount() - start_; }

 private:
  int64_t start_;
};

// Seconds of CPU time the calling thread has used.
inline double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace benchsupport
