// The backend's store on its file: migrations at open, refusal of what it cannot read, and the answered
// writes that outlive a server killed in the middle of writing.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "tests/backend/BackendTestClient.h"

namespace {

using nlohmann::json;

constexpr const char* kSections[] = {"localequip", "localhero", "localsave"};

struct TempFolder {
  std::filesystem::path path;
  explicit TempFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("dorvelin-backend-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }
};

void RunSql(const std::string& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(BackendStoreTest, OpensAtTheLatestSchemaAndKeepsItsRecordsAcrossOpens) {
  TempFolder folder("schema");
  std::string file = folder.File("backend.sqlite");
  std::string error;
  std::string player;
  {
    backend::BackendStore store;
    ASSERT_TRUE(store.Open(file, &error)) << error;
    EXPECT_EQ(store.SchemaVersion(), backend::BackendStore::LatestSchemaVersion());
    bool created = false;
    player = store.CreateAccountFor({"install", "i-1", "", "h", ""}, 100, &created);
    EXPECT_TRUE(created);
    store.UpdatePlayerData(player, {{"localsave", "{}"}}, 100);
  }
  backend::BackendStore again;
  ASSERT_TRUE(again.Open(file, &error)) << error;
  EXPECT_EQ(again.SchemaVersion(), backend::BackendStore::LatestSchemaVersion());
  EXPECT_EQ(again.PlayerData(player).at("localsave").value, "{}");
  EXPECT_EQ(again.IntegrityCheck(), "ok");
}

TEST(BackendStoreTest, RefusesFilesItCannotServe) {
  TempFolder folder("refuse");
  struct Case {
    const char* name;
    std::function<void(const std::string&)> prepare;
  };
  const Case cases[] = {
      {"a text file", [](const std::string& file) { std::ofstream(file) << "player data, honest"; }},
      {"a schema from a newer server",
       [](const std::string& file) {
         RunSql(file,
                "CREATE TABLE schema_version (version INTEGER NOT NULL); INSERT INTO schema_version VALUES (999);");
       }},
      {"a folder where the file should be", [](const std::string& file) { std::filesystem::create_directories(file); }},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = folder.File("case" + std::to_string(n++) + ".sqlite");
    c.prepare(file);
    backend::BackendStore store;
    std::string error;
    EXPECT_FALSE(store.Open(file, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(store.IsOpen());
  }
}

// The server runs in a child process that is killed with SIGKILL while three clients keep writing, each
// its own section. The file afterwards must be sound and hold, per section, the last write the server
// answered as done or a later one.
TEST(BackendStoreTest, AServerKilledMidWriteKeepsEveryAnsweredWrite) {
  TempFolder folder("kill");
  std::string file = folder.File("backend.sqlite");
  int ports[2];
  ASSERT_EQ(pipe(ports), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ports[0]);
    backend::BackendStore store;
    std::string error;
    if (!store.Open(file, &error)) _exit(3);
    backend::BackendService service(store, {});
    backend::BackendServer server(service);
    if (!server.Start({}, &error)) _exit(4);
    int port = server.port();
    if (write(ports[1], &port, sizeof port) != sizeof port) _exit(5);
    for (;;) pause();
  }
  close(ports[1]);
  int port = 0;
  // A child stuck before it serves fails the test rather than hanging it.
  pollfd said{ports[0], POLLIN, 0};
  ASSERT_EQ(poll(&said, 1, 60000), 1) << "the server child never said its port";
  ASSERT_EQ(read(ports[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
  close(ports[0]);

  BackendTestClient login(port);
  auto answer =
      login.Post("/login/install",
                 json{{"titleId", "dorvelin"}, {"installId", "kill-1"}, {"installSecret", std::string(40, 's')}});
  ASSERT_EQ(answer.status, 200);
  std::string player = answer.body["playerId"];
  std::string ticket = answer.body["ticket"];

  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> answered;  // key, value
  std::atomic<int> count{0};
  std::atomic<bool> killed{false};
  std::vector<std::thread> writers;
  for (int w = 0; w < 3; ++w) {
    writers.emplace_back([&, w] {
      BackendTestClient client(port);
      for (int n = 0; !killed; ++n) {
        // Each writer rewrites a section of its own: its last answered copy must be the one kept.
        std::string key = kSections[w];
        std::string value = json{{"pad", std::string(512, static_cast<char>('a' + w))}, {"n", n}}.dump();
        auto done = client.Post("/player-data/update", json{{"data", {{key, value}}}}, ticket);
        if (done.status != 200) break;
        std::lock_guard lock(mutex);
        answered.emplace_back(key, value);
        ++count;
      }
    });
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (count < 150 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(child, SIGKILL);
  killed = true;
  for (auto& writer : writers) writer.join();
  ASSERT_GE(count.load(), 150) << "the server stopped answering before the kill";
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  backend::BackendStore store;
  std::string error;
  ASSERT_TRUE(store.Open(file, &error)) << error;
  EXPECT_EQ(store.IntegrityCheck(), "ok");
  auto data = store.PlayerData(player);
  ASSERT_GE(answered.size(), 150u);
  std::map<std::string, int> last;  // each key's answers come in order
  for (const auto& [key, value] : answered) last[key] = json::parse(value)["n"].get<int>();
  for (const auto& [key, n] : last) {
    auto found = data.find(key);
    ASSERT_NE(found, data.end()) << key << " was answered but is gone";
    // A write the kill cut off before its answer may still have been committed: never an older one.
    EXPECT_GE(json::parse(found->second.value)["n"].get<int>(), n) << key;
  }
}

}  // namespace
