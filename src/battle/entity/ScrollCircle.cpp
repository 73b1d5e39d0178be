#include "src/battle/entity/ScrollCircle.h"

#include "engine/ui/Joystick.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"

JoyData ScrollCircle::Make(const std::string& name, float x, float y, float length) {
  JoyData data;
  data.name = name;
  data.action = name == "MoveJoy" ? "Run" : "";
  data.direction = engine::Vector3(x, 0.0f, y * GameLogic::RoomScaleZ);
  data.angle = Utils::getAngle(data.direction);
  data.length = length;
  return data;
}

void ScrollCircle::Attach(engine::Joystick* stick, const std::string& name) {
  if (stick == nullptr) return;
  auto forward = [name](engine::Event<const JoyData&>& event) {
    return [name, &event](const engine::JoystickData& d) {
      event.Invoke(Make(name, d.direction.x, d.direction.y, d.length));
    };
  };
  stick->onBegin += forward(On_JoyTouchStart);
  stick->onDrag += forward(On_JoyTouching);
  stick->onEnd += forward(On_JoyTouchEnd);
}
