// One game run in the test's process, and the account tables the checks reckon with.
#include <string>

#include <gtest/gtest.h>

#include "app/GameStart.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ProgressModels.h"
#include "tests/e2e/SeedTrace.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace wholegame {

// Each frame runs tick first, then the game's step, the seed sample and after, so tick acts on the
// state the last frame left and after sees what this one made of it. Either returning true ends
// the run; after may be empty, tick may not.
int RunGame(const RunOptions& o, const std::function<bool(int64_t)>& tick,
            const std::function<bool(int64_t)>& after) {
  engine::AppOptions options;
  options.headless = true;
  options.frames = o.frames;
  options.seed = o.seed;
  options.dataDir = o.dataDir;
  // A size counts only when both sides are above zero; otherwise the options keep their own.
  if (o.width > 0 && o.height > 0) {
    options.screenWidth = o.width;
    options.screenHeight = o.height;
    options.sizeGiven = true;
  }
  engine::AppHost::SetDefaultContentDir(DORVELIN_CONTENT_DIR);
  AttachGameStart();
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  static int32_t runs = 0;
  // The counter is static, so two runs within one test get the trace names "Name-1" and "Name-2".
  e2e::SeedTrace seed(std::string(test != nullptr ? test->name() : "run") + "-" + std::to_string(++runs));
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    bool quit = tick(frame);
    engine::FrameLoop::Step(delta);
    seed.Sample(frame);
    if (after && after(frame)) quit = true;
    if (quit) engine::Application::Quit();
  });
  seed.Finish(o.dataDir);
  return code;
}

// Each level's table entry is the price of leaving it. With prices 100 and 150 for levels 1 and 2,
// level 1 with 80 exp gaining 200 has 280, pays both and ends at level 3 with 30. At the top level
// the gain is dropped, but what is left on reaching it stays.
std::pair<int64_t, int64_t> AfterExp(int64_t level, int64_t exp, int64_t gain) {
  const AccountLevelModel& levels = LocalModelManager::Instance().AccountLevelModel();
  if (level >= levels.GetMaxLevel()) return {level, exp};
  exp += gain;
  while (level < levels.GetMaxLevel() && exp >= levels.GetExp(static_cast<int32_t>(level))) {
    exp -= levels.GetExp(static_cast<int32_t>(level));
    ++level;
  }
  return {level, exp};
}

}  // namespace wholegame
