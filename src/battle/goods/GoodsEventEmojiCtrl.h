// The bubble over an in-room encounter: "?" while the hero is away, "!" with a pop when the hero comes.
// The encounter object calls Near and Far as the hero touches it and leaves.
#pragma once
#include "engine/scene/Behaviour.h"

namespace engine {
class Animation;
class TextMesh;
}  // namespace engine

class GoodsEventEmojiCtrl : public engine::Behaviour {
 public:
  static constexpr const char* EventEmojiNear = "EventEmojiNear";

  void Near();
  void Far();

  engine::TextMesh* text = nullptr;
  engine::Animation* ani = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Forward from its start, or backward from its end.
  void Play(float speed);
};
