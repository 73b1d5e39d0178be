// The camera the battle tests' arena pictures look through.
#pragma once

namespace engine {
class Camera;
struct Color;
struct Vector3;
}  // namespace engine

namespace battle_test {

// A phone-sized (720 x 1280) screen with the world's and the design's metrics read for it, and the main
// camera 20 up over `over`, looking down with the given half height and background.
engine::Camera* PhoneCamera(const engine::Vector3& over, float orthographicSize, const engine::Color& background);

}  // namespace battle_test
