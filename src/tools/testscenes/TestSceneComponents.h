// Components developers place in test scenes: the frame-time readout, the repeated ping of a host, the
// protocol's log-in sample, and the skill test that teaches the battle's hero any battle skill by id. Each works only while its
// object lives; none is reached from the game's own flow.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/net/Ping.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/InputField.h"
#include "src/save/IProtocol.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/InfinityScrollGroup.h"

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

#define Samples_FIELDS(F)                                            \
  F(std::string, serverUrl, std::string("http://127.0.0.1:4433/"))   \
  F(std::string, testUserId, std::string("sample-user-1"))

// One log-in request of the binary protocol, sent by a click of the button on its own object (a game
// button or a plain one) to the test server at serverUrl: the frame and the reply are logged in
// hexadecimal, then the reply's header; a log-in or status reply is read, nothing more is done with it.
class Samples : public engine::Behaviour {
 public:
  PREFAB_FIELDS(Samples, Samples_FIELDS)

  // Sends the request; false (nothing sent) while one is in flight.
  bool PostUserLoginData();
  // What the last reply said: its header, and the message read from it (none when the reply was short,
  // of another kind, or not a frame).
  struct Reply {
    size_t bytes = 0;
    int32_t tag = -1, code = -1, length = -1;
    std::shared_ptr<IProtocol> message;
  };
  const std::optional<Reply>& lastReply() const { return lastReply_; }
  bool inFlight() const { return inFlight_; }

 protected:
  void Start() override;

 private:
  void OnReply(const std::string& body);

  bool inFlight_ = false;
  std::optional<Reply> lastReply_;
};

#define PingTest_FIELDS(F) F(std::string, IP, std::string())

// Pings IP every second and logs the delay ("Network delay : 12ms"), or "No network!" after 3 s unanswered.
class PingTest : public engine::Behaviour {
 public:
  PREFAB_FIELDS(PingTest, PingTest_FIELDS)
  static constexpr float NoAnswerMs = 999.0f;

  PingTest() = default;
  // A clone of a template pings on its own: the running ping is not copied.
  PingTest(const PingTest& o) : engine::Behaviour(o), IP(o.IP), delayTime(o.delayTime) {}

  float delayTime = 0.0f;  // milliseconds

 protected:
  void Start() override;

 private:
  engine::Routine Loop();
  std::unique_ptr<engine::Ping> ping;
};

#define AnimationTest_FIELDS(F)            \
  F(std::string, AniString, std::string()) \
  F(std::string, AniString2, std::string())

// Plays two clips of the object's animation one after the other when A is pressed, both at half speed.
class AnimationTest : public engine::Behaviour {
 public:
  PREFAB_FIELDS(AnimationTest, AnimationTest_FIELDS)
  float time = 0.0f;  // seconds the first clip plays at half speed

 protected:
  void Start() override;
  void Update() override;
};

#define Test_GridInfinity_FIELDS(F)                       \
  F(engine::Ref<Qor::UI::InfinityScrollGroup>, infinity)  \
  F(engine::Ref<engine::GameObject>, copyItem)            \
  F(int32_t, initItemCount, 0)                            \
  F(int32_t, initDisplayCount, 0)                         \
  F(engine::Ref<engine::InputField>, inputItemIndex)

// The recycling grid on trial: cells numbered "0007", scrolling to a typed index, refreshing, a count
// that grows and shrinks by one.
class Test_GridInfinity : public engine::Behaviour {
 public:
  PREFAB_FIELDS(Test_GridInfinity, Test_GridInfinity_FIELDS)

  void OnClickScrollTo();
  void OnClickRefresh();
  void OnClickItemCountPlus();
  void OnClickItemCountMinus();
  void OnClickDisplayCountPlus() {}
  void OnClickDisplayCountMinus() {}

 protected:
  void Start() override;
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
