// What the benchmarks that run the real game share: a data folder whose first start (the intro) is past,
// made by a short run of the game in a child process, so that the benchmark's own run in this process
// starts as a returning player's does, on the home screen.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/GameStart.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/FrameLoop.h"
#include "src/launch/AppFacade.h"
#include "src/save/LocalPrefsEncrypt.h"

namespace benchgame {

// The game's options for a benchmark's run: headless, fixed seed, that data folder.
inline engine::AppOptions Options(const std::filesystem::path& data, int64_t frames) {
  engine::AppOptions options;
  options.headless = true;
  options.frames = frames;
  options.seed = 5;
  options.dataDir = data.string();
  engine::AppHost::SetDefaultContentDir(DORVELIN_CONTENT_DIR);
  return options;
}

// Empties data and runs three frames of a first start in a child, storing what an intro played to its end
// stores. False when that run failed.
inline bool StartedDataFolder(const std::filesystem::path& data) {
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    AttachGameStart();
    const int code = engine::AppHost::Run(Options(data, 3), [](float delta) {
      if (engine::AppHost::frameCount() == 1) LocalPrefsEncrypt::SetInt(AppFacade::FirstStartKey, 0);
      engine::FrameLoop::Step(delta);
    });
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace benchgame
