// The fixture of the gift code tests: the online test set-up with four codes of the server's own (one
// open, one expired, one limited to a single redemption, one nobody types). The bodies are in
// GiftCodeClientTestEnv.cpp, so that the test file compiles only its tests.
#pragma once
#include <optional>
#include <string>

#include "src/tables/models/SeasonModels.h"
#include "tests/online/OnlineTestSupport.h"

namespace gift_code_client_test {

using Result = GiftCodeModel::SubmitResult;

class GiftCodeClientTest : public OnlineTest {
 protected:
  void SetUp() override;
  void LogIn();
  std::optional<Result> Submit(const std::string& code);
  // Every file below the data folder, as text.
  std::string AllDataFiles() const;
};

}  // namespace gift_code_client_test
