// Shared set-up of the runtime kit's tests: a fresh scene and clocks, GameLogic and the anchors back to
// their start, the kit's links back to their neutral answers, and a data folder of the test program's
// own. The hub's tests add the tables', the save's and the windows' resets (tests/hub/HubTestSupport.h).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "src/core/CoreLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/RayCastManager.h"

// A physics stand-in for ray casts: answers with the hits it is given and keeps the last query.
// Install() puts it in CoreLinks::Physics_RaycastAll until the links are reset.
class RecordingCaster {
 public:
  std::vector<RayHit> hits;
  engine::Vector3 lastOrigin, lastDirection;
  float lastLength = 0;
  int32_t lastMask = 0;
  void Install() {
    CoreLinks::Get().Physics_RaycastAll = [this](engine::Vector3 origin, engine::Vector3 direction, float length,
                                                 int32_t mask) {
      lastOrigin = origin;
      lastDirection = direction;
      lastLength = length;
      lastMask = mask;
      return hits;
    };
  }
};

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder a process, removed when the process ends (not by a forked child).
    struct TempDataDir {
      pid_t owner = ::getpid();
      std::string path = (std::filesystem::temp_directory_path() / ("dorvelin-core-" + std::to_string(owner))).string();
      TempDataDir() { std::filesystem::create_directories(path); }
      ~TempDataDir() {
        std::error_code ignored;
        if (::getpid() == owner) std::filesystem::remove_all(path, ignored);
      }
    };
    static const TempDataDir folder;
    const std::string& dataDir = folder.path;
    // Every test starts on an empty data folder, as it does in a process of its own: files a test
    // saved must not reach the next one.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, ignored))
      std::filesystem::remove_all(entry.path(), ignored);
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::Paths::SetDataDir(dataDir);
    engine::Preferences::DeleteAll();
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::FrameLoop::ResetForTest();
    GameLogic::ResetForTest();
    GameNode::ResetForTest();
    CoreLinks::Reset();
  }
  void TearDown() override { engine::FrameLoop::ResetForTest(); }

  // An object by its exact name anywhere in the scene (names may hold "/"), or nullptr. The object
  // class is a parameter only so that its body is compiled where a test uses it: this header then
  // needs no more of the game object than its name.
  template <typename GameObject = engine::GameObject>
  static GameObject* FindByName(const std::string& name, bool includeInactive = true) {
    GameObject* found = nullptr;
    engine::Scene::ForEachObject(
        [&](GameObject* o) {
          if (found == nullptr && o->name() == name) found = o;
        },
        includeInactive);
    return found;
  }
  template <typename GameObject = engine::GameObject>
  static int CountByName(const std::string& name) {
    int count = 0;
    engine::Scene::ForEachObject([&](GameObject* o) { count += o->name() == name; }, true);
    return count;
  }

  // Frames of the given unscaled length.
  static void Frames(int count, float delta) {
    for (int i = 0; i < count; ++i) engine::FrameLoop::Step(delta);
  }
};
