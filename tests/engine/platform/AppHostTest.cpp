/*
 * Runs the app host in this process, headless and in a temporary folder, and checks what each run
 * leaves behind: exit code, frames stepped, log, saved preferences and screenshot. A test fills
 * options_, puts its probes on the start and quit hooks or in the step callback, calls Run or
 * Main, then reads the counters and files. Hooks, frame loop, screen size, frame rate and
 * preferences are process-wide, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/AppHost.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

using engine::AppHost;
using engine::AppOptions;

namespace {

class AppHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folder apart from those of other test processes
    // running at the same time.
    dir_ = std::filesystem::temp_directory_path() / ("dorvelin-host-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    options_.headless = true;
    // Not created here: the tests that read log.txt below it rely on the run to make the folder.
    options_.dataDir = (dir_ / "data").string();
    options_.contentDir = DORVELIN_CONTENT_DIR;
    // One fixed seed for both runs of a test, which is what lets the two random sequences be
    // compared at the end of this suite.
    options_.seed = 7;
    engine::FrameLoop::ResetForTest();
    engine::Preferences::Reload();
  }
  void TearDown() override {
    AppHost::OnStart().Clear();
    AppHost::OnQuit().Clear();
    engine::FrameLoop::ResetForTest();
    // The frame rate and screen size outlive a run, so a test that changed them would otherwise
    // hand its values to the next one.
    engine::Application::SetTargetFrameRate(60);
    engine::Screen::SetSize(1080, 1920);
    engine::Log::SetFile("");
    engine::Preferences::Reload();
    std::filesystem::remove_all(dir_);
  }

  std::filesystem::path dir_;
  AppOptions options_;
};

// Headless, nobody looks at the frames: each one only settles what its drawing settles for the game,
// and the one frame drawn is the last, when a screenshot asks for it.
TEST_F(AppHostTest, AHeadlessRunDrawsOnlyTheFrameAScreenshotAsksFor) {
  struct Case {
    const char* name;
    bool screenshot;
    int draws;
  };
  for (const Case& c : {Case{"no screenshot", false, 0}, Case{"a screenshot", true, 1}}) {
    int draws = 0, settles = 0;
    // No frame count is negative, so -1 still means "never drawn" when the run is over.
    int64_t drawnAt = -1;
    engine::Renderer::LayerToken layer = 0;
    // The hook of the pass before holds references to that pass's locals, which are gone by now;
    // left in place, it would write through them.
    AppHost::OnStart().Clear();
    AppHost::OnStart().Add([&] {
      layer = engine::Renderer::AddLayer(
          0,
          [&](engine::Painter&) {
            ++draws;
            drawnAt = AppHost::frameCount();
          },
          [&] { ++settles; });
    });
    options_.frames = 4;
    options_.screenshot = c.screenshot ? (dir_ / "last.png").string() : "";
    // A screenshot path whose folder does not exist is refused before the first frame, so the
    // folder has to be there first.
    std::filesystem::create_directories(dir_);
    ASSERT_EQ(AppHost::Run(options_, [](float) {}), 0) << c.name;
    // The layer's callbacks refer to this pass's counters, so the layer must go before they do.
    engine::Renderer::RemoveLayer(layer);
    EXPECT_EQ(draws, c.draws) << c.name;
    // The settle count is the same in both cases: asking for a screenshot adds a draw and takes no
    // settle away.
    EXPECT_EQ(settles, 4) << c.name;
    if (c.screenshot) {
      EXPECT_EQ(drawnAt, 4) << "after the last frame's step";
      EXPECT_TRUE(std::filesystem::exists(dir_ / "last.png"));
    }
  }
}

TEST_F(AppHostTest, HeadlessRunStepsTheFramesWithAFixedDelta) {
  std::vector<float> deltas;
  int startsBeforeFirstFrame = -1;
  // Records how many steps had run when the hook fired: 0 means before the first frame, and -1
  // would mean that it never fired.
  AppHost::OnStart().Add([&] { startsBeforeFirstFrame = static_cast<int>(deltas.size()); });
  options_.frames = 5;
  EXPECT_EQ(AppHost::Run(options_, [&](float dt) { deltas.push_back(dt); }), 0);
  EXPECT_EQ(startsBeforeFirstFrame, 0);
  ASSERT_EQ(deltas.size(), 5u);
  for (float dt : deltas) EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
  EXPECT_EQ(AppHost::frameCount(), 5);
  EXPECT_TRUE(AppHost::headless());

  // The game's frame rate sets the headless delta.
  engine::Application::SetTargetFrameRate(30);
  deltas.clear();
  options_.frames = 2;
  EXPECT_EQ(AppHost::Run(options_, [&](float dt) { deltas.push_back(dt); }), 0);
  ASSERT_EQ(deltas.size(), 2u);
  EXPECT_FLOAT_EQ(deltas[0], 1.0f / 30.0f);

  // Each run has its own log; the one before is kept beside it.
  std::string log = engine::Files::ReadAll((dir_ / "data" / "log.txt").string()).value_or("");
  // The second run moved the five-frame log here and began a new one, so each text may appear only
  // in its own file.
  std::string previous = engine::Files::ReadAll((dir_ / "data" / "log-previous.txt").string()).value_or("");
  EXPECT_NE(log.find("stopped after 2 frames"), std::string::npos);
  EXPECT_EQ(log.find("stopped after 5 frames"), std::string::npos);
  EXPECT_NE(previous.find("stopped after 5 frames"), std::string::npos);
}

// A phone tells a starting app that it runs before its first frame: one pause call with false, which the
// objects made at start receive before their first update.
TEST_F(AppHostTest, TheAppHearsItIsNotPausedBeforeItsFirstFrame) {
  struct Listener : engine::Behaviour {
    std::vector<std::string>* calls = nullptr;
    void OnApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
    // Repeated updates collapse into one entry, so two frames give a single "update", while a
    // second pause or resume call would still show as an extra entry.
    void Update() override {
      if (calls->empty() || calls->back() != "update") calls->push_back("update");
    }
  };
  std::vector<std::string> calls;
  AppHost::OnStart().Add([&] { engine::GameObject::Create("Listener")->AddComponent<Listener>()->calls = &calls; });
  options_.frames = 2;
  EXPECT_EQ(AppHost::Run(options_), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"resume", "update"}));
}

TEST_F(AppHostTest, QuitFromTheGameEndsTheRunThroughTheQuitPath) {
  std::vector<std::string> order;
  AppHost::OnQuit().Add([&] { order.push_back("quit hook"); });
  int frames = 0;
  options_.frames = -1;  // no limit: only the quit ends it
  int code = AppHost::Run(options_, [&](float) {
    ++frames;
    // Nothing here saves explicitly, so finding this key in prefs.json afterwards shows that the
    // quit path wrote it.
    engine::Preferences::SetInt("frames_seen", frames);
    // The quit is asked for inside the fourth step; that step finishes and no fifth one follows,
    // hence the count of 4.
    if (frames == 4) engine::FrameLoop::RequestQuit();
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(order, std::vector<std::string>{"quit hook"});
  // Preferences were saved at quit.
  auto saved = engine::Files::ReadAll((dir_ / "data" / "prefs.json").string());
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("frames_seen"), std::string::npos);
  auto log = engine::Files::ReadAll((dir_ / "data" / "log.txt").string());
  ASSERT_TRUE(log.has_value());
  EXPECT_NE(log->find("stopped after 4 frames"), std::string::npos);
  // A run with no frame limit tells once how to end it; one with a limit ends on its own and says nothing.
  const std::string stopHint = "Ctrl+C (or SIGTERM) quits";
  size_t hint = log->find(stopHint);
  ASSERT_NE(hint, std::string::npos);
  // Searching again from one character past the first match finds a second copy of the hint if
  // there is one.
  EXPECT_EQ(log->find(stopHint, hint + 1), std::string::npos);
  options_.frames = 2;
  EXPECT_EQ(AppHost::Run(options_, [](float) {}), 0);
  EXPECT_EQ(engine::Files::ReadAll((dir_ / "data" / "log.txt").string()).value_or("").find(stopHint),
            std::string::npos);
}

TEST_F(AppHostTest, HelpPrintsTheUsageAndStartsNothing) {
  bool started = false;
  AppHost::OnStart().Add([&] { started = true; });
  std::string arg0 = "dorvelin", arg1 = "--help";
  // As in a C main, a null pointer follows the arguments and is not counted in the 2 passed below.
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  ::testing::internal::CaptureStdout();
  int code = AppHost::Main(2, argv);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(started);
  EXPECT_NE(out.find("usage: dorvelin"), std::string::npos);
  EXPECT_NE(out.find("--frames N"), std::string::npos);
}

TEST_F(AppHostTest, AStartHookThatFailsTheStartRunsNoFrameAndSavesNothing) {
  bool quitHook = false;
  AppHost::OnStart().Add([] { AppHost::FailStart("the save folder is a file"); });
  AppHost::OnQuit().Add([&] { quitHook = true; });
  // An unsaved change is pending, so a failed start that still took the saving path would leave a
  // prefs.json behind.
  engine::Preferences::SetInt("changed", 1);
  options_.frames = 5;
  int frames = 0;
  engine::LogCapture log;
  EXPECT_EQ(AppHost::Run(options_, [&](float) { ++frames; }), 2);
  EXPECT_EQ(frames, 0);
  EXPECT_FALSE(quitHook);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "prefs.json"));
  EXPECT_TRUE(log.Contains("the save folder is a file; the game does not start")) << log.Text();

  // The next run starts again.
  AppHost::OnStart().Clear();
  // The failure belongs to the run it stopped: with the hook cleared, the same options give all
  // five frames and exit code 0.
  EXPECT_EQ(AppHost::Run(options_, [&](float) { ++frames; }), 0);
  EXPECT_EQ(frames, 5);
}

TEST_F(AppHostTest, ScreenshotHasTheDesignSizeOfTheScreen) {
  options_.frames = 3;
  options_.screenWidth = 1080;
  options_.screenHeight = 2400;
  options_.screenshot = (dir_ / "shots" / "last.png").string();
  std::filesystem::create_directories(dir_ / "shots");
  engine::Renderer::LayerToken layer = 0;
  int screenWidthSeen = 0;
  AppHost::OnStart().Add([&] {
    screenWidthSeen = engine::Screen::width();
    layer = engine::Renderer::AddLayer(0, [](engine::Painter& p) {
      p.FillRect(engine::Rect(0, 0, 100, 100), engine::Color::red());
    });
  });
  ASSERT_EQ(AppHost::Run(options_, [](float) {}), 0);
  engine::Renderer::RemoveLayer(layer);
  EXPECT_EQ(screenWidthSeen, 1080);
  EXPECT_EQ(engine::Screen::height(), 2400);
  // The design width is 720, so a 1080 wide screen scales by 2/3 and its height of 2400 becomes
  // 1600. The picture below has that design size, not the screen's.
  EXPECT_EQ(engine::Screen::designHeight(), 1600);

  // Texture::Load takes a path below the content folder, so that folder points at the test's own
  // while the picture is read, and goes back before any assertion can leave the test.
  std::string oldContent = engine::Paths::ContentDir();
  engine::Paths::SetContentDir(dir_.string());
  engine::Texture shot = engine::Texture::Load("shots/last.png");
  engine::Paths::SetContentDir(oldContent);
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(shot.width(), 720);
  EXPECT_EQ(shot.height(), 1600);
  // (50, 50) lies inside the 100 by 100 red square and (500, 500) outside it, where the background
  // is opaque black.
  EXPECT_EQ(shot.GetPixel(50, 50), engine::Color32(255, 0, 0, 255));
  EXPECT_EQ(shot.GetPixel(500, 500), engine::Color32(0, 0, 0, 255));
  engine::Texture::ClearCache();
}

TEST_F(AppHostTest, UnwritableScreenshotFailsTheRun) {
  options_.frames = 1;
  std::filesystem::create_directories(dir_);
  // A plain file stands where the screenshot's folder would have to be, so the path cannot be
  // written whatever the user's permissions.
  engine::Files::WriteAtomic((dir_ / "file").string(), "x");
  // A folder that is not there stops the run before its first frame.
  options_.screenshot = (dir_ / "file" / "below-a-file.png").string();
  engine::LogCapture log;
  int frames = 0;
  // Exit code 2 means that the run was refused before any step; the 1 further down is a run that
  // got through but has no picture to save.
  EXPECT_EQ(AppHost::Run(options_, [&](float) { ++frames; }), 2);
  EXPECT_EQ(frames, 0);
  EXPECT_GE(log.ErrorCount(), 1);

  options_.frames = 0;  // no frame drawn: nothing to save
  options_.screenshot = (dir_ / "none.png").string();
  EXPECT_EQ(AppHost::Run(options_, [](float) {}), 1);
}

TEST_F(AppHostTest, SeedMakesRunsRepeatAndInputReachesTheStep) {
  std::vector<int32_t> first, second;
  std::vector<bool> backKey;
  options_.frames = 3;
  AppHost::Run(options_, [&](float) { first.push_back(engine::Random::Range(0, 1000000)); });
  // Added for the second run only, so the equal sequences also show that an injected key does not
  // disturb the random numbers.
  AppHost::OnStart().Add([] { engine::Input::InjectKeyPress(engine::KeyCode::Escape); });
  AppHost::Run(options_, [&](float) {
    second.push_back(engine::Random::Range(0, 1000000));
    backKey.push_back(engine::Input::GetKeyDown(engine::KeyCode::Escape));
  });
  EXPECT_EQ(first, second);
  // The press made at start counts as "down" in the first step alone; the next two steps no longer
  // report it.
  EXPECT_EQ(backKey, (std::vector<bool>{true, false, false}));
  engine::Input::Reset();
}

}  // namespace
