/*
 * Gives the network manager tests a clean start and a way to watch a send end. SetUp resets the
 * manager, its settings and the links, then records notifications; Start loads the save under a
 * chosen server user, and Seconds runs the frames in which answers arrive. Answers::Callback
 * stores how a send ended.
 */
#include "tests/online/NetManagerTestEnv.h"

#include "engine/base/Files.h"
#include "engine/scene/FrameLoop.h"
#include "src/online/NetConfig.h"
#include "src/online/NetManager.h"
#include "src/online/OnlineLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/NetResponse.h"

namespace net_manager_test {

Bytes ReadFixture(const std::string& name) {
  const auto text = engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/online/" + name);
  return text ? Bytes(text->begin(), text->end()) : Bytes();
}

void NetManagerTest::SetUp() {
  SaveTestEnv::SetUp();
  NetManager::ResetForTest();
  NetConfig::ResetForTest();
  OnlineLinks::Reset();
  OnlineLinks::Get().SendNotification = [this](const std::string& name) { notifications.push_back(name); };
}

void NetManagerTest::TearDown() {
  // One more frame, while the manager still exists, lets the senders' destruction finish.
  engine::FrameLoop::Step(1.0f / 60.0f);  // the senders' deferred destruction
  NetManager::ResetForTest();
  OnlineLinks::Reset();
  SaveTestEnv::TearDown();
}

LocalSave& NetManagerTest::Start(uint64_t serverUser) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->SetServerUserID(serverUser);
  return *save;
}

void NetManagerTest::Seconds(float seconds) {
  for (float t = 0; t < seconds; t += 0.5f) engine::FrameLoop::Step(0.5f);
}

std::function<void(const NetResponse&)> Answers::Callback() {
  return [this](const NetResponse& response) {
    ++count;
    // The checks can change a response, and this one is const, so they run on a copy.
    NetResponse copy = response;
    success = copy.IsSuccess();
    timeOut = copy.IsTimeOut();
  };
}

}  // namespace net_manager_test
