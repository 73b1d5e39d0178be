// Shared set-up of the runtime kit's tests: a fresh scene and clocks, GameLogic and the anchors back to
// their start, the kit's links back to their neutral answers, and a data folder of the test program's
// own. The hub's tests add the tables', the save's and the windows' resets (tests/hub/HubTestSupport.h).
// The fixture's bodies are in CoreTestSupport.cpp, compiled once.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  void Install();
};

class CoreTest : public ::testing::Test {
 protected:
  // A fresh data folder, scene, clocks and links (CoreTestSupport.cpp, compiled once).
  void SetUp() override;
  void TearDown() override;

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
