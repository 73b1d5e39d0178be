// Components developers place in test scenes: the frame-time readout, the repeated ping of a host and
// the skill test that teaches the battle's hero any battle skill by id. Each works only while its
// object lives; none is reached from the game's own flow.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/net/Ping.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/InputField.h"
#include "src/ui/ButtonCtrl.h"

#define FPSDisplay_FIELDS(F) F(bool, _isShowFps, true)

// Frame time and frames per second in the screen's upper left corner, on a smoothed frame time.
class FPSDisplay : public engine::Behaviour {
 public:
  PREFAB_FIELDS(FPSDisplay, FPSDisplay_FIELDS)

  // The label's height in device pixels: 2 % of the screen's height, whole pixels.
  static int32_t LabelHeight(int32_t screenHeight) { return screenHeight * 2 / 100; }
  // "16.7 ms (60 fps)".
  static std::string Reading(float deltaTime);

  float deltaTime = 0.0f;  // seconds, smoothed

 protected:
  void Update() override;
};

#define PingTest_FIELDS(F) F(std::string, IP, std::string())

// Pings IP every second and logs the delay ("Network delay : 12ms"), or "No network!" after 3 s unanswered.
class PingTest : public engine::Behaviour {
 public:
  PREFAB_FIELDS(PingTest, PingTest_FIELDS)
  static constexpr float NoAnswerMs = 999.0f;

  float delayTime = 0.0f;  // milliseconds

 protected:
  void Start() override;

 private:
  engine::Routine Loop();
  std::unique_ptr<engine::Ping> ping;
};

// Teaches the battle's hero the typed battle skill on the "Button_Sure" child or on Return.
class SkillTest_Ctrl : public engine::Behaviour {
 public:
  void OnButtonClick();

  engine::Ref<engine::InputField> mInput;
  engine::Ref<ButtonCtrl> Button_Sure;
  int32_t skillid = 0;

 protected:
  void Awake() override;
  void Update() override;
};
