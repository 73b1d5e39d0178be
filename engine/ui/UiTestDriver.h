// Plays the screens headless as a player would, for the tests of every screen: finds a UI object by
// its path, taps or drags it through the real input and event system (whatever covers it takes the
// tap instead), reads its text, steps frames as the app host does and saves the frame as a PNG.
// Static and stateless: the scene, the input and the frame are the game's.
//
// Points are design pixels with the origin at the top left and y down, as input counts them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

class UiTestDriver {
 public:
  static constexpr float kFrameDelta = 1.0f / 60.0f;

  // n frames as the app host runs them: queued input applied, then one frame of delta seconds.
  // Nothing is drawn (see SaveScreenshot).
  static void Frames(int32_t n, float delta = kFrameDelta);

  // The active object at a path from a root ("Canvas/Shop/Button_Buy"); nullptr, with a warning
  // naming the path, when there is none.
  static GameObject* Find(std::string_view path);
  // Where a tap on the object lands: the centre of its rectangle after the layout. nullopt (with a
  // warning) when the path finds nothing or the object has no RectTransform.
  static std::optional<Vector2> PointOf(std::string_view path);

  // A tap at the centre of the object at path: finger down for one frame, up the next, then
  // framesAfter more frames (the game's buttons call their handlers two frames after the release).
  // True when the tap reached the object or something below it; false, with a warning saying what
  // took it, when something else is on top there or the object cannot be tapped (missing, inactive,
  // no event system). A tap that lands elsewhere is still made: it does what a player's would (a
  // label that takes no raycasts passes the tap to what is under it, its button: tap the button).
  // fingerId picks the finger (0 the primary; another one taps while finger 0 is held elsewhere).
  static bool Click(std::string_view path, int32_t framesAfter = 3, int32_t fingerId = 0);

  // A finger put down at `from`, moved in equal steps to `to` (one frame each), lifted there.
  static void Drag(Vector2 from, Vector2 to, int32_t steps = 10, int32_t fingerId = 0);
  // The same from the centre of the object at path, by delta; false (nothing done) without it.
  static bool Drag(std::string_view path, Vector2 delta, int32_t steps = 10);

  // One finger's own steps, no frames stepped: a test holds finger 0 on the joystick with these
  // while another finger taps (Click with its fingerId).
  static void FingerDown(int32_t fingerId, Vector2 point);
  static void FingerMove(int32_t fingerId, Vector2 point);
  static void FingerUp(int32_t fingerId, Vector2 point);

  // What the Text on the object at path shows, or the first active Text below it; nullopt with a
  // warning when there is none.
  static std::optional<std::string> ReadText(std::string_view path);

  // Every text on screen that a player cannot read whole: its letters reaching past the screen's edge,
  // or lines dropped because they did not fit its box. One line each, "path: why". A text inside a
  // mask (a scroll view's content) is the mask's to cut, and a text faded out or empty is not shown.
  static std::vector<std::string> TextsThatDoNotFit();

  // Draws the current frame at the design size (every Renderer layer: the battle view, then the
  // canvases) and writes it as a PNG; false with an error line when it could not be written.
  static bool SaveScreenshot(const std::string& file);
};

}  // namespace engine
