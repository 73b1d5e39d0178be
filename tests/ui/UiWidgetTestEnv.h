// Shared set-up of the widget tests: a fresh scene, clocks and hub, the toolkit's, the animation's and
// the widgets' component classes registered, a canvas "Canvas" with an event system, and the tips'
// single instances emptied. Texts come back as their ids (no holder, so no language manager).
// The fixture's bodies are in UiWidgetTestEnv.cpp (the dorvelin_ui_test_support library), compiled once.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

class UiWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static engine::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                         engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 position = {});
  // Frames of the given length (scaled and unscaled alike at time scale 1).
  static void Frames(int count, float delta = 1.0f / 60.0f);

  engine::RectTransform* canvas = nullptr;
};
