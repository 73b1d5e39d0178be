// Every test program fails the test in which a class registry refused a second class under a name it
// holds: a test's fake has to take its place through the registry's override, never a second Register.
// A test of the refusal itself says so with an ExpectRefusedRegistrations while it provokes one.
#pragma once

namespace test_support {

class ExpectRefusedRegistrations {
 public:
  ExpectRefusedRegistrations();
  ~ExpectRefusedRegistrations();
  ExpectRefusedRegistrations(const ExpectRefusedRegistrations&) = delete;
  ExpectRefusedRegistrations& operator=(const ExpectRefusedRegistrations&) = delete;
};

}  // namespace test_support
