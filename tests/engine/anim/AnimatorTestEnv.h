// The animator tests' fixture, shared by AnimatorTest.cpp, AnimatorTestPlayers.cpp, AnimatorTestCurves.cpp
// and AnimatorTestPaths.cpp: the frame loop and time scale put back around each test, and an animated
// object with the sample fighter controller.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationBindings.h"
#include "engine/anim/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace animator_test {

using namespace engine;

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetForTest();
    Time::SetTimeScale(1.0f);
    Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  }
  void TearDown() override {
    Time::SetTimeScale(1.0f);
    FrameLoop::ResetForTest();
  }

  // An animated object with the sample fighter controller; events are recorded by name.
  Animator* MakeFighter(std::vector<std::string>* events = nullptr) {
    GameObject* go = GameObject::Create("Fighter");
    auto* animator = go->AddComponent<Animator>();
    auto controller = AnimatorController::Load("Anim/Samples/Fighter");
    EXPECT_TRUE(controller);
    animator->SetController(controller);
    if (events) {
      animator->onEvent += [events](const AnimationEvent& e) {
        events->push_back(e.functionName + (e.stringParameter.empty() ? "" : ":" + e.stringParameter));
      };
    }
    return animator;
  }
  static std::string State(Animator* a) { return a->GetCurrentAnimatorStateInfo(0).name; }
};

}  // namespace animator_test
