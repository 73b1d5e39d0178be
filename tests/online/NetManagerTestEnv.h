// The fixture of the network manager tests, shared by the file of its sends, addresses and signature and
// the file of going online and its replies (one file took too long to compile): the save's test folder,
// the manager and its settings reset, the notifications to the screens recorded. The bodies are in
// NetManagerTestEnv.cpp.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/save/SaveTestEnv.h"

class LocalSave;
class NetResponse;

namespace net_manager_test {

using Bytes = std::vector<uint8_t>;

// A fixture file of tests/fixtures/online, whole.
Bytes ReadFixture(const std::string& name);

class NetManagerTest : public SaveTestEnv {
 protected:
  void SetUp() override;
  void TearDown() override;
  LocalSave& Start(uint64_t serverUser);
  void Seconds(float seconds);
  std::vector<std::string> notifications;
};

// The answers a send got: how many, and how the last one ended.
struct Answers {
  int count = 0;
  bool success = true;
  bool timeOut = false;
  std::function<void(const NetResponse&)> Callback();
};

}  // namespace net_manager_test
