// World components read from a prefab: the camera rig with its camera and music source, a body with
// a shared material by path; materials loaded once and shared; unknown layers reported once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/world/Material.h"
#include "engine/world/MeshRenderer.h"
#include "WorldTestSupport.h"

namespace {

class PrefabFieldsTest : public worldtest::WorldTest {};

TEST_F(PrefabFieldsTest, TheCameraRigAndASharedMaterialComeFromAPrefab) {
  std::vector<std::string> errors;
  int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  engine::Paths::SetContentDir(DORVELIN_FIXTURES_DIR);
  engine::Material::ClearCache();
  engine::GameObject* rig = engine::Resources::Instantiate("world/CameraRig");
  engine::MaterialPtr again = engine::Material::Load("world/Materials/Elite");
  engine::MaterialPtr missing = engine::Material::Load("world/Materials/NoSuch");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  ASSERT_NE(rig, nullptr);

  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject()->name(), "Camera");
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.0f);
  EXPECT_FLOAT_EQ(camera->heightLean(), 0.4f);
  EXPECT_EQ(camera->cullingMask(), ~(1u << 9));
  EXPECT_FLOAT_EQ(camera->depth(), -1.0f);
  auto* music = rig->transform()->Find("backgroundmusic")->GetComponent<engine::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume(), 0.5f);

  auto* body = rig->transform()->Find("EliteBody")->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->sharedMaterial(), again);  // loaded once, shared
  EXPECT_EQ(missing, nullptr);
  const engine::MaterialLook& look = body->look();
  EXPECT_EQ(look.mode, engine::DrawMode::Rim);
  EXPECT_FLOAT_EQ(look.power, 1.23f);
  EXPECT_EQ(look.edge, engine::Color(0.0f, 0.2588f, 1.0f, 1.0f));

  // An unknown sorting layer draws as Default and is reported once, however often it draws.
  for (int i = 0; i < 3; ++i) Render();
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(body->sortingLayerRank(), engine::WorldSettings::Get().SortingLayerRank("Default"));
  int layerReports = 0;
  for (const std::string& e : errors) layerReports += e.find("NoSuchLayer") != std::string::npos;
  EXPECT_EQ(layerReports, 1);
}

}  // namespace
