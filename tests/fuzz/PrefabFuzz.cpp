// Prefab files with references, loaded through the asset store as the game loads them: the input is
// the prefab "Fuzz/Input" beside the test prefabs (which it may copy, or try to copy itself). The
// scene's, the UI toolkit's and the animation components are registered, and one component with a field
// of every kind the loader reads. A prefab that loads is cloned into the scene and both are destroyed.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiComponents.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// What FuzzPart's references point at (a class cannot hold a Ref of itself while it is being declared).
struct FuzzPiece : engine::Behaviour {
  int32_t level = 0;
};

struct FuzzPart : engine::Behaviour {
  int32_t number = 0;
  int64_t big = 0;
  float rate = 0.0f;
  bool flag = false;
  std::string label;
  engine::Color tint;
  engine::Vector2 size;
  engine::Vector3 offset;
  engine::Vector4 margins;
  std::vector<int32_t> numbers;
  std::vector<float> rates;
  std::vector<std::string> labels;
  engine::Ref<FuzzPiece> other;
  engine::Ref<engine::Transform> body;
  engine::Ref<engine::GameObject> self;
  FuzzPiece* plain = nullptr;
  std::vector<engine::Ref<FuzzPiece>> others;
  int32_t nested = 0;
  void OnCloned(const engine::CloneMap& map) override { plain = map(plain); }
};

std::string g_inputFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  const std::string content = engine::Files::Join(fuzz::DataFolder(), "content");
  std::filesystem::create_directories(content + "/Fuzz");
  std::filesystem::create_directory_symlink(std::string(DORVELIN_FIXTURES_DIR) + "/engine/Prefabs", content + "/Prefabs");
  engine::Paths::SetContentDir(content);
  g_inputFile = content + "/Fuzz/Input.prefab";
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  engine::RegisterAnimComponents();
  engine::ComponentTypes::Register<FuzzPiece>("FuzzPiece", [](FuzzPiece& p, const engine::FieldReader& f) {
    p.level = f.Int("level", p.level);
  });
  engine::ComponentTypes::Register<FuzzPart>("FuzzPart", [](FuzzPart& p, const engine::FieldReader& f) {
    p.number = f.Int("number", p.number);
    p.big = f.Long("big", p.big);
    p.rate = f.Float("rate", p.rate);
    p.flag = f.Bool("flag", p.flag);
    p.label = f.String("label", p.label);
    p.tint = f.ColorValue("tint", p.tint);
    p.size = f.Vec2("size", p.size);
    p.offset = f.Vec3("offset", p.offset);
    p.margins = f.Vec4("margins", p.margins);
    p.numbers = f.Ints("numbers");
    p.rates = f.Floats("rates");
    p.labels = f.Strings("labels");
    f.Ref("other", p.other);
    f.Ref("body", p.body);
    f.Ref("self", p.self);
    f.Pointer("plain", p.plain);
    f.Refs("others", p.others);
    f.Object("settings", [&p](const engine::FieldReader& inner) { p.nested += inner.Int("level", 0); });
    f.Objects("steps", [&p](const engine::FieldReader& inner) { p.nested += inner.Int("level", 0); });
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!engine::Files::WriteAtomic(g_inputFile, fuzz::Text(data, size))) __builtin_trap();
  if (const engine::GameObject* prefab = engine::Resources::LoadPrefab("Fuzz/Input")) {
    if (engine::GameObject* clone = engine::Resources::Instantiate("Fuzz/Input")) {
      (void)clone->GetComponentsInChildren<FuzzPart>();
      engine::Object::DestroyImmediate(clone);
    }
    (void)prefab;
  }
  engine::Resources::ClearForTest();
  engine::FrameLoop::ResetForTest();
  if (engine::Scene::objectCount() != 0) __builtin_trap();
  return 0;
}
