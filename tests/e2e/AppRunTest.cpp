#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/base/Files.h"
#include "tests/e2e/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// Width and height from a PNG's header; (0, 0) when the file is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
  auto bytes = engine::Files::ReadAll(path);
  if (!bytes || bytes->size() < 24 || bytes->compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>((*bytes)[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

class AppRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dorvelin-e2e-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Log() const { return engine::Files::ReadAll(Path("data/log.txt")).value_or(""); }

  fs::path dir_;
};

TEST_F(AppRunTest, HeadlessRunWritesAScreenshotOfTheScreensPixelSize) {
  struct Case {
    const char* size;  // "" for the default screen
    uint32_t width;
    uint32_t height;
  };
  // Without a size the picture is the design canvas; with one, the device's own pixels (a tablet's canvas
  // keeps the design height and widens, a tall phone's the design width).
  for (const Case& c : {Case{"", 720, 1280}, Case{"1080x2340", 1080, 2340}, Case{"1536x2048", 1536, 2048},
                        Case{"480x854", 480, 854}}) {
    std::vector<std::string> args = {"--headless", "--frames", "120", "--seed", "3", "--data-dir", Path("data"),
                                     "--screenshot", Path("out.png")};
    if (*c.size) args.insert(args.end(), {"--size", c.size});
    e2e::ChildProcess game(DORVELIN_BINARY, args);
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.Wait(), 0) << c.size;
    EXPECT_EQ(PngSize(Path("out.png")), std::make_pair(c.width, c.height)) << c.size;
    EXPECT_NE(Log().find("stopped after 120 frames"), std::string::npos) << Log();
  }
}

TEST_F(AppRunTest, ShippedContentLoadsWithoutAReport) {
  e2e::ChildProcess game(DORVELIN_BINARY, {"--headless", "--frames", "3", "--data-dir", Path("data")});
  ASSERT_TRUE(game.started());
  EXPECT_EQ(game.Wait(), 0);
  const std::string log = Log();
  EXPECT_NE(log.find("stopped after 3 frames"), std::string::npos) << log;
  EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
  // Every table gave rows: a content folder that loads nothing does not pass for a clean one.
  EXPECT_NE(log.find(" loaded with rows, 0 missing or without rows"), std::string::npos) << log;
  EXPECT_EQ(log.find("Tables: 0 loaded"), std::string::npos) << log;
}

TEST_F(AppRunTest, BadCommandLineExitsWithTwo) {
  e2e::ChildProcess game(DORVELIN_BINARY, {"--headless", "--frames", "many"});
  EXPECT_EQ(game.Wait(), 2);
}

TEST_F(AppRunTest, QuitSignalsTakeTheQuitPath) {
  // SIGHUP: the terminal the game was started from was closed.
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const std::string name = signal == SIGTERM ? "SIGTERM" : signal == SIGINT ? "SIGINT" : "SIGHUP";
    SCOPED_TRACE(name);
    fs::remove_all(Path("data"));
    // No frame limit: only the signal ends the run.
    e2e::ChildProcess game(DORVELIN_BINARY, {"--headless", "--data-dir", Path("data")});
    ASSERT_TRUE(game.started());
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Once the launcher has opened the save (on the first frame, when the account flow answers offline).
    while (Log().find("Save: began a new save") == std::string::npos && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_NE(Log().find("Save: began a new save"), std::string::npos);
    game.Signal(signal);
    EXPECT_EQ(game.Wait(), 0);
    std::string log = Log();
    size_t received = log.find(name + " received");
    size_t stopped = log.find("stopped after");
    ASSERT_NE(received, std::string::npos) << log;
    ASSERT_NE(stopped, std::string::npos) << log;
    EXPECT_LT(received, stopped);
    // The quit path wrote the save.
    EXPECT_TRUE(fs::is_regular_file(Path("data/Save/localsave.txt"))) << log;
  }
}

// Needs a virtual display; skipped where xvfb-run is not installed.
TEST_F(AppRunTest, WindowOpensUnderAVirtualDisplay) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // The display libraries SDL loads and unloads at run time keep a few bytes the leak checker cannot
  // name; the game's own leaks are checked by the headless runs.
  // xvfb-run's screen is 640 x 480: the window asked for is shrunk to fit it, its shape kept, and the
  // frames are drawn at the window's pixels.
  e2e::ChildProcess game("/usr/bin/env",
                         {"xvfb-run", "-a", DORVELIN_BINARY, "--frames", "30", "--data-dir", Path("data"),
                          "--size", "360x640", "--screenshot", Path("window.png")},
                         {"SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                          "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_TRUE(game.started());
  EXPECT_EQ(game.Wait(), 0);
  EXPECT_NE(Log().find("started in a window"), std::string::npos) << Log();
  const auto [width, height] = PngSize(Path("window.png"));
  EXPECT_GT(width, 100u);
  EXPECT_LE(height, 640u);
  EXPECT_NEAR(static_cast<double>(height) / width, 16.0 / 9.0, 0.02) << width << "x" << height;
}

}  // namespace
