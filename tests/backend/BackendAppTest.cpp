// The dorvelin-backend executable as ./run uses it: the first line names the address, it serves until
// SIGTERM and ends cleanly; the admin commands work on the same file; a bad command line is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "tests/backend/BackendTestClient.h"

namespace {

namespace fs = std::filesystem;

// When no pipe could be made, pid stays -1 and out stays null. Otherwise the caller has to close
// the stream and wait for the process.
struct Child {
  pid_t pid = -1;
  FILE* out = nullptr;
};

// Starts the executable with args, its stdout on a pipe.
Child Start(const std::vector<std::string>& args) {
  int pipes[2];
  if (pipe(pipes) != 0) return {};
  pid_t pid = fork();
  if (pid == 0) {
    // The pipe's write end becomes the child's stdout. Both original descriptors are then closed,
    // since any write end left open would keep the reader from seeing end of file.
    dup2(pipes[1], 1);
    close(pipes[0]);
    close(pipes[1]);
    std::vector<char*> argv;
    std::string program = DORVELIN_BACKEND_EXE;
    argv.push_back(program.data());
    // execv takes pointers to writable text, so the arguments are copied; the copies live until
    // the new program replaces this process.
    std::vector<std::string> copy = args;
    for (auto& arg : copy) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves the forked copy without running the test
    // program's exit handlers, and 127 is none of the codes the tests expect.
    _exit(127);
  }
  // The parent drops its own write end, or reading to end of file would never finish.
  close(pipes[1]);
  return {pid, fdopen(pipes[0], "r")};
}

// Reads at most 511 characters. End of file and an empty line both give an empty string, which is
// what ends the loop in Run.
std::string FirstLine(FILE* out) {
  char line[512] = {};
  if (!fgets(line, sizeof line, out)) return {};
  std::string text = line;
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

int ExitCode(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A death by signal becomes 128 plus the signal number: an unhandled SIGTERM (15) would give
  // 143, not the 0 a clean end gives.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class BackendAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("dorvelin-backend-app-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    db_ = (folder_ / "store" / "backend.sqlite").string();
  }
  void TearDown() override { fs::remove_all(folder_); }
  int Run(const std::vector<std::string>& args) {
    Child child = Start(args);
    while (!FirstLine(child.out).empty()) {
    }
    fclose(child.out);
    return ExitCode(child.pid);
  }
  fs::path folder_;
  std::string db_;
};

TEST_F(BackendAppTest, ServesAtTheAddressItPrintsUntilSigtermAndTheAdminBansOnTheSameFile) {
  Child server = Start({"--db", db_, "--content", std::string(DORVELIN_CONTENT_DIR) + "/backend"});
  std::string line = FirstLine(server.out);
  const std::string prefix = "dorvelin-backend listening on http://127.0.0.1:";
  ASSERT_EQ(line.rfind(prefix, 0), 0u) << line;
  int port = std::stoi(line.substr(prefix.size()));
  BackendTestClient client(port);
  auto login = client.Post("/login/install",
                           {{"titleId", "dorvelin"}, {"installId", "app-1"}, {"installSecret", std::string(40, 'z')}});
  ASSERT_EQ(login.status, 200);
  std::string player = login.body["playerId"];
  // The shipped title data are served from the operator folder.
  EXPECT_TRUE(client.Post("/title-data/read", nlohmann::json::object(), login.body["ticket"])
                  .body["data"]
                  .contains("BattlePassSeason"));

  // A second process changes the database while the server keeps running; the refused log-in below
  // shows that the ban counts without a restart.
  EXPECT_EQ(Run({"admin", "--db", db_, "ban", player, "--reason", "R", "--until", "T"}), 0);
  auto refused = client.Post(
      "/login/install", {{"titleId", "dorvelin"}, {"installId", "app-1"}, {"installSecret", std::string(40, 'z')}});
  EXPECT_EQ(refused.code(), 1002);

  // The stream is closed only after the exit, so whatever the server prints while shutting down
  // still has a reader and raises no SIGPIPE.
  kill(server.pid, SIGTERM);
  EXPECT_EQ(ExitCode(server.pid), 0);
  fclose(server.out);
}

TEST_F(BackendAppTest, ABadCommandLineIsRefused) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
  };
  // In these cases 2 goes with a command line that is itself malformed, such as port 70000 above
  // the highest port 65535, and 1 with a well-formed one that fails when carried out.
  const Case cases[] = {
      {"an unknown flag", {"--fast"}, 2},
      {"a port out of range", {"--port", "70000"}, 2},
      {"any address without TLS", {"--db", db_, "--host", "0.0.0.0"}, 1},
      {"admin without a command", {"admin", "--db", db_}, 2},
      {"an unknown admin command", {"admin", "--db", db_, "delete-everything"}, 2},
      {"a ban of nobody", {"admin", "--db", db_, "ban", "NOBODY"}, 1},
      {"a store that is a folder", {"--db", folder_.string()}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.args), c.code);
  }
}

}  // namespace
