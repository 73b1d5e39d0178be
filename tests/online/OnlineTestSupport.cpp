/*
 * Builds a working backend around each test and takes it down again. Start-up runs from the store
 * through the service to the server, because each is constructed over the one before, and the
 * client gets its address only once the server has started. The links installed last write what
 * they are told into the fixture's vectors.
 */
#include "tests/online/OnlineTestSupport.h"

void OnlineTest::SetUp() {
  SaveTestEnv::SetUp();
  engine::InstallIdentity::ResetForTest();  // this test's data folder is a new install
  store_ = std::make_unique<backend::BackendStore>();
  std::string error;
  ASSERT_TRUE(store_->Open((dir_ / "backend.sqlite").string(), &error)) << error;
  // SetUp runs on the finished object, so a derived fixture's ServerConfig applies here. The fixed
  // clock lets tests compare the stored server time exactly.
  service_ = std::make_unique<backend::BackendService>(*store_, ServerConfig(), [] { return kServerMs; });
  server_ = std::make_unique<backend::BackendServer>(*service_);
  ASSERT_TRUE(server_->Start({}, &error)) << error;
  BackendClient::ResetForTest();
  BackendClient::SetEndpoint(server_->Url(), "dorvelin");
  PlayFabManager::ResetForTest();
  FirebaseManager::ResetForTest();
  engine::SignInServices::ResetForTest();
  OnlineLinks::Reset();
  OnlineLinks& links = OnlineLinks::Get();
  links.LauncherGame = [this](const std::string& reason, const std::string& local, const std::string& cloud) {
    starts.push_back(reason + "|" + local + "|" + cloud);
  };
  links.BannedGame = [this](const std::string& reason, const std::string& time) {
    bans.push_back(reason + "|" + time);
  };
  links.SetUIDShow = [this](const std::string& id) { shownIds.push_back(id); };
  links.bInit = [this] { return launched; };
  links.ShowTip = [this](const std::string& id) { tips.push_back(id); };
}

void OnlineTest::TearDown() {
  engine::HttpClient::Stop();
  BackendClient::ResetForTest();
  OnlineLinks::Reset();
  server_.reset();
  service_.reset();
  store_.reset();
  PlayFabManager::ResetForTest();
  FirebaseManager::ResetForTest();
  SaveTestEnv::TearDown();
}
