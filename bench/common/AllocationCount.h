// Every heap allocation of a benchmark program, counted: the program's global operator new in all its
// forms (plain, array, nothrow, aligned, aligned nothrow) goes through one counter, so a benchmark can
// report allocations per iteration whatever path the code under test takes.
#pragma once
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

}  // namespace benchsupport
