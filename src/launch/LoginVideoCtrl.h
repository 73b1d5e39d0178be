// A looping backdrop behind a start screen. This platform has no video player: the backdrop is a
// sequence of picture frames from content, played at a fixed rate and started again at its end. The
// component shows the player's current frame on its raw image every frame and tells OnPlayEnd at each
// loop point.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/assets/PrefabFields.h"
#include "engine/base/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// The frames (PNG resource paths below content, or textures made in code) played in a loop.
class FrameSequencePlayer {
 public:
  void SetFrames(const std::vector<std::string>& paths);
  void SetFrames(std::vector<engine::Texture> frames) { frames_ = std::move(frames); }
  float frameRate = 12.0f;
  // Advances by seconds; raises loopPointReached each time the last frame has been shown its time.
  void Step(float seconds);
  // The frame to show now (empty without frames).
  engine::Texture texture() const;
  engine::Event<> loopPointReached;

 private:
  std::vector<engine::Texture> frames_;
  float time_ = 0.0f;
};

#define LoginVideoCtrl_FIELDS(F)          \
  F(engine::Ref<engine::RawImage>, image) \
  F(float, frameRate, 12.0f)

class LoginVideoCtrl : public engine::Behaviour {
 public:
  // The template's "frames": the resource paths of the pictures, in order.
  static void ReadFrames(LoginVideoCtrl& self, const engine::FieldReader& f) { self.frames = f.Strings("frames"); }
  PREFAB_FIELDS(LoginVideoCtrl, LoginVideoCtrl_FIELDS, ReadFrames)
  std::vector<std::string> frames;
  FrameSequencePlayer mPlayer;
  std::function<void()> OnPlayEnd;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Event<>::Token mLoopToken{};
  bool mSubscribed = false;
};
