// The camera the battle tests' arena pictures look through, and where the pictures go.
#pragma once
#include <string>

namespace engine {
class Camera;
struct Color;
struct Vector3;
}  // namespace engine

namespace battle_test {

// A phone-sized (720 x 1280) screen with the world's and the design's metrics read for it, and the main
// camera 20 up over `over`, looking down with the given half height and background.
engine::Camera* PhoneCamera(const engine::Vector3& over, float orthographicSize, const engine::Color& background);

// Saves the screen as `name` in the test program's folder for a person to look at, and says where;
// false when it could not be saved.
bool SaveArenaPicture(const std::string& name);

}  // namespace battle_test
