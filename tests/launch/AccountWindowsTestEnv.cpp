/*
 * Runs the backend in the test process and points the game's client at it, so a window's request
 * travels through HTTP, server and service down to a database file. SetUp builds store, service
 * and server in that order, since each is built on the one before; TearDown stops the client first
 * and releases them in reverse. LogInThisInstall takes the game's own path, while MainJson and
 * CloudGold handle the saved form directly, letting tests prepare or inspect the cloud side
 * without a request.
 */
#include "tests/launch/AccountWindowsTestEnv.h"

namespace account_windows_test {

void AccountWindowsTest::SetUp() {
  UiWindowTest::SetUp();
  Registries::Game().Fill({RegisterScreensMain});
  // A new install with a backend of its own: the data folder lives as long as the test program.
  std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), "backend.sqlite"));
  // The file and the identity held in memory both have to go, or the next log-in would still
  // present the previous test's install.
  std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), engine::InstallIdentity::kFile));
  engine::InstallIdentity::ResetForTest();
  engine::SignInServices::ResetForTest();
  std::filesystem::remove(SwitchFile());
  store_ = std::make_unique<backend::BackendStore>();
  std::string error;
  ASSERT_TRUE(store_->Open(engine::Files::Join(engine::Paths::DataDir(), "backend.sqlite"), &error)) << error;
  backend::BackendConfig config;
  ASSERT_TRUE(backend::BackendConfig::Load(std::string(DORVELIN_CONTENT_DIR) + "/backend", &config, &error)) << error;
  // The clock stands still at kServerMs, so server times do not depend on when the test runs.
  service_ = std::make_unique<backend::BackendService>(*store_, config, [] { return kServerMs; });
  server_ = std::make_unique<backend::BackendServer>(*service_);
  ASSERT_TRUE(server_->Start({}, &error)) << error;
  BackendClient::ResetForTest();
  BackendClient::SetEndpoint(server_->Url(), "dorvelin");
  PlayFabManager::ResetForTest();
}

void AccountWindowsTest::TearDown() {
  // First of all, so that no request is under way while the objects that answer it are destroyed.
  engine::HttpClient::Stop();
  BackendClient::ResetForTest();
  server_.reset();
  service_.reset();
  store_.reset();
  PlayFabManager::ResetForTest();
  engine::SignInServices::ResetForTest();
  UiWindowTest::TearDown();
}

std::string AccountWindowsTest::LogInThisInstall() {
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  // The start may have taken the cloud copy: the running game reads its save again.
  if (LocalSave::Instance()->userInfo == nullptr) LocalSave::Instance()->InitData();
  return PlayFabManager::Instance().PlayfabId();
}

std::string AccountWindowsTest::MainJson(uint64_t version, const std::string& pfid, int64_t gold) {
  LocalSave::SaveData data;
  data.mVersion.version = version;
  data.mVersion.pfid = pfid;
  data.userInfo.Gold = gold;
  data.userInfo.isInit = true;
  return *FileUtils::SerializeObject(data);
}

int64_t AccountWindowsTest::CloudGold(const std::string& player) {
  auto data = store_->PlayerData(player);
  auto found = data.find("localsave");
  if (found == data.end()) return -1;
  auto save = FileUtils::DeserializeObject<LocalSave::SaveData>(found->second.value);
  // -1 stands for a missing or unreadable copy, which keeps both apart from a save with 0 gold.
  return save ? save->userInfo.Gold : -1;
}

}  // namespace account_windows_test
