// The backend server's route tests: an in-process server with small body and value limits, a ticket
// lifetime and the sign-in keys set; install log-ins, signed tokens and the operator's admin commands.
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendAdmin.h"
#include "backend/Credentials.h"
#include "tests/backend/BackendRoutesTestEnv.h"

inline const std::string kSecretA(40, 'a');
inline const std::string kSecretB(40, 'b');

class BackendServerTest : public BackendRoutesTest {
 protected:
  using json = nlohmann::json;

  void Configure(backend::BackendConfig& config) override {
    config.maxBodyBytes = 64 * 1024;
    config.maxValueBytes = 16 * 1024;
    config.ticketLifetimeSeconds = 3600;
    config.gameServicesKey = "gs-key";
    config.socialKey = "social-key";
  }

  json Install(const std::string& id, const std::string& secret) {
    return {{"titleId", "dorvelin"}, {"installId", id}, {"installSecret", secret}};
  }
  // Logs the install in and returns (player id, ticket).
  std::pair<std::string, std::string> LogIn(const std::string& id, const std::string& secret = kSecretA) {
    auto answer = client_->Post("/login/install", Install(id, secret));
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    if (answer.status != 200) return {};
    return {answer.body["playerId"], answer.body["ticket"]};
  }
  std::string Token(const std::string& key, json payload) { return backend::Credentials::SignToken(payload.dump(), key); }
  int Admin(std::vector<std::string> args) {
    std::ostringstream out, err;
    return backend::BackendAdmin::Run(store_, args, now_ / 1000, out, err);
  }

};
