// The on-screen sticks' events as the battle's controllers hear them: touch start, drag and release of
// the move stick ("MoveJoy") and the attack stick ("AttackJoy"), each with a copy of the stick's
// JoyData. A thin layer over the engine's Joystick until the battle screens build their joystick
// circle; Attach binds one engine stick under a name, and tests raise the events directly.
#pragma once
#include <string>

#include "engine/base/Event.h"
#include "src/battle/entity/JoyData.h"

namespace engine {
class Joystick;
}

class ScrollCircle {
 public:
  static inline engine::Event<const JoyData&> On_JoyTouchStart;
  static inline engine::Event<const JoyData&> On_JoyTouching;
  static inline engine::Event<const JoyData&> On_JoyTouchEnd;

  // Forwards the stick's begin, drag and end as the three events, named `name`; the move stick's
  // action is "Run".
  static void Attach(engine::Joystick* stick, const std::string& name);
  // The command of a stick state: direction (x, 0, y x 1.23) of the unit drag, its heading, length.
  static JoyData Make(const std::string& name, float x, float y, float length);
};
