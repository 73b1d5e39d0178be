// The fixture the tween tests share: a fresh frame loop, and no tween left running after a test.
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/FrameLoop.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

class FreshTweensTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FrameLoop::ResetForTest(); }
  void TearDown() override {
    engine::Tweens::KillAll();
    engine::Tweens::Update(0.0f, 0.0f);
    engine::FrameLoop::ResetForTest();
  }
};

}  // namespace tweentest
