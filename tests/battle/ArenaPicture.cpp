/*
 * Sets up the phone screen and camera that arena pictures are taken through, then writes the
 * finished screen to the battle output folder.
 */
#include "tests/battle/ArenaPicture.h"

#include <iostream>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/world/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/WorldSettings.h"
#include "src/core/GameLogic.h"

namespace battle_test {

engine::Camera* PhoneCamera(const engine::Vector3& over, float orthographicSize, const engine::Color& background) {
  // The size is set first, because the two metric reads after it take their values from the
  // screen.
  engine::Screen::SetSize(720, 1280);
  engine::WorldSettings::Reload();
  GameLogic::InitDesignMetrics();
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  // Height is fixed at 20 and over.y is ignored: (3, 5, 7) puts the camera at (3, 20, 7).
  cam->transform()->SetPosition({over.x, 20, over.z});
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(orthographicSize);
  camera->SetBackgroundColor(background);
  return camera;
}

bool SaveArenaPicture(const std::string& name) {
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/" + name;
  if (!engine::UiTestDriver::SaveScreenshot(png)) return false;
  std::cout << "arena picture: " << png << "\n";
  return true;
}

}  // namespace battle_test
