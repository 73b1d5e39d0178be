// The easing functions of the tween library: how a tween's progress (0 at its start, 1 at its end)
// maps to the share of the change applied. Stateless; every tween, sequence and fill bar of the game
// goes through Evaluate.
#pragma once
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
};

struct Easing {
  // The tween library's default for value tweens (sequences default to Linear).
  static constexpr Ease kDefault = Ease::OutQuad;
  // The back easings overshoot by this much (the customary 1.70158).
  static constexpr float kBackOvershoot = 1.70158f;

  // t is clamped to 0..1; the result is 0 at t = 0 and 1 at t = 1 (back easings leave 0..1 between).
  static float Evaluate(Ease ease, float t);
  // "OutBack", "InOutQuad", ... as data names them; Linear with false for an unknown name.
  static bool Parse(std::string_view name, Ease& out);
};

}  // namespace engine
