// One in-battle two-line toast (a skill learned, the active skill charged): plays its clip, fades
// out after 3 s of scaled time, lets the next waiting toast start at 3.2 s and goes back to the
// effect pool at 3.5 s. TipsManager shows them one after another.
#pragma once
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"


class TipsCtrl : public engine::Behaviour {
 public:
  static constexpr float kMissAt = 3.0f;      // seconds: the fade-out clip starts
  static constexpr float kNextAt = 3.2f;      // the next waiting toast may start
  static constexpr float kCacheAt = 3.5f;     // back to the pool
  static constexpr int32_t kShowSound = 1000007;

  void Init(const std::string& value1, const std::string& value2);
  float Time() const { return time; }

  engine::Ref<engine::Text> text1;
  engine::Ref<engine::Text> text2;
  float homeY = 0.0f;  // anchored y of its place while no choice is open

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<engine::Animation> ani;
  float time = 0.0f;
  bool bPlayMiss = false;
  bool bCanShowNext = false;
  bool bCached = false;
};
