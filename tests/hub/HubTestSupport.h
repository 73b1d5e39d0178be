// Shared set-up of the hub's tests: the kit's (CoreTest), then the tables', the save's and the battle's links back to
// their neutral answers and no window open; a save opened by a test runs its writer by hand and is
// dropped after it. Defined in HubTestSupport.cpp (the dorvelin_hub_test_support library), so that the many
// tests on this fixture do not each read the battle's, the save's and the windows' headers.
#pragma once
#include "tests/core/CoreTestSupport.h"

class HubTest : public CoreTest {
 protected:
  void SetUp() override;
  void TearDown() override;
};

namespace hub_fixtures {
// The small design tables of tests/fixtures/core (TableFixtures.h), loaded once per test program; from
// HubTestSupport.cpp, so that the tests that need them do not each read the tables' headers.
void LoadCoreTables();
}  // namespace hub_fixtures
