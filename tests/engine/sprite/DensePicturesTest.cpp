// Pictures drawn at twice their size for a dense screen look the same on the design canvas as those
// drawn at their size: sliced frames keep their corners, simple images their box.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Files.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

// Draws one small screen, two sliced frames and a simple icon, with atlas pictures at scale 1 and
// again at scale 2, then compares the two pixel by pixel. The helper rebuilds the scene from
// nothing on each call, because the frame loop, the atlas cache and the picture scale are shared
// state. The content and data directories are set before it runs, and the test resets the shared
// state at the end.
RenderTarget* DrawScreen(int32_t framePixelsPerDesignPixel) {
  FrameLoop::ResetForTest();
  RegisterSceneComponents();
  RegisterUiComponents();
  SpriteAtlases::Clear();
  // Set after the cache is emptied and before the first sprite is asked for, so that no picture
  // made at the other scale is used again.
  SpriteAtlases::SetPictureScale(static_cast<float>(framePixelsPerDesignPixel));
  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<RectTransform>();
  root->AddComponent<Canvas>();
  struct Part {
    const char* sprite;
    Image::Type type;
    Vector2 position, size;
  } parts[] = {{"Button_Yellow", Image::Type::Sliced, {40, -40}, {300, 120}},
               {"Panel_Frame", Image::Type::Sliced, {40, -200}, {400, 260}},
               {"Currency_Gold", Image::Type::Simple, {400, -40}, {96, 96}}};
  for (const Part& part : parts) {
    GameObject* go = GameObject::Create(part.sprite, root->transform());
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(part.size);
    rt->SetAnchoredPosition(part.position);
    auto* image = go->AddComponent<Image>();
    image->SetSprite(SpriteAtlases::GetSprite("uicommon", part.sprite));
    image->SetType(part.type);
  }
  Canvas::UpdateLayouts();
  // Two targets, since the caller compares both screens after the second call; static, so that the
  // returned pointers outlive it.
  static RenderTarget targets[2] = {RenderTarget(720, 1280), RenderTarget(720, 1280)};
  RenderTarget& target = targets[framePixelsPerDesignPixel > 1 ? 1 : 0];
  target.Clear(Color(0.2f, 0.2f, 0.2f));
  Canvas::DrawAll(target.painter());
  return &target;
}

TEST(DensePicturesTest, TwiceTheDrawnSizeShowsTheSameScreen) {
  auto data = std::filesystem::temp_directory_path() / ("dorvelin-dense-" + std::to_string(::getpid()));
  Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  Paths::SetDataDir(data.string());
  RenderTarget* once = DrawScreen(1);
  RenderTarget* twice = DrawScreen(2);
  int differing = 0, drawn = 0;
  for (int32_t y = 0; y < once->height(); ++y) {
    for (int32_t x = 0; x < once->width(); ++x) {
      Color32 a = once->GetPixel(x, y), b = twice->GetPixel(x, y);
      // The background of 0.2 is 0.2 * 255 = 51 in each channel, so a pixel with another value was
      // drawn on.
      if (a.r != 51 || a.g != 51 || a.b != 51) ++drawn;
      if (std::abs(a.r - b.r) > 60 || std::abs(a.g - b.g) > 60 || std::abs(a.b - b.b) > 60) ++differing;
    }
  }
  // The boxes add up to 36000 + 104000 + 9216 = 149216 square units; this check keeps two empty
  // screens from passing as equal.
  EXPECT_GT(drawn, 100000);
  // Only the anti-aliased edges differ; corners twice as large would differ over thousands of pixels.
  EXPECT_LT(differing, drawn / 100) << differing << " of " << drawn;
  SpriteAtlases::SetPictureScale(1.0f);
  SpriteAtlases::Clear();
  FrameLoop::ResetForTest();
  std::filesystem::remove_all(data);
}

}  // namespace
