#include "src/core/GameLogic.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/core/Debugger.h"
#include "src/core/GameNode.h"
#include "src/core/Utils.h"

namespace {
// The holders weakly, as the components they are: the kit knows them only by name.
engine::Ref<engine::Behaviour> g_hold;
HoldManager* g_holdAs = nullptr;
engine::Ref<engine::Behaviour> g_release;
ReleaseManager* g_releaseAs = nullptr;
}  // namespace

void GameLogic::EnsureStatics() {
  if (mStaticsReady) return;
  mStaticsReady = true;
  ScreenWidth = engine::Screen::width();
  ScreenHeight = engine::Screen::height();
  ScreenRatio = static_cast<float>(ScreenHeight) / static_cast<float>(ScreenWidth);
  Width = ScreenWidth;
  Height = ScreenHeight;
  WidthScale = static_cast<float>(Width) / DesignWidth;
  HeightScale = static_cast<float>(Height) / DesignHeight;
  WidthScaleAll = WidthScale < HeightScale ? WidthScale / HeightScale : 1.0f;
}

// --- Holders and flags ---

HoldManager* GameLogic::Hold() { return g_hold.get() ? g_holdAs : nullptr; }
ReleaseManager* GameLogic::Release() { return g_release.get() ? g_releaseAs : nullptr; }
void GameLogic::RegisterHold(HoldManager* hold, engine::Behaviour* self) {
  g_hold = self;
  g_holdAs = hold;
}
void GameLogic::RegisterRelease(ReleaseManager* release, engine::Behaviour* self) {
  g_release = self;
  g_releaseAs = release;
}

void GameLogic::SetInGame(bool gaming) {
  mInGame = gaming;
  if (engine::GameObject* camera = GameNode::m_Camera()) camera->SetActive(gaming);
  if (engine::GameObject* light = GameNode::m_Light()) light->SetActive(gaming);
}

void GameLogic::SetPause(bool pause) {
  bPause += pause ? 1 : -1;
  engine::Time::SetTimeScale(bPause > 0 ? 0.0f : bBulletTime);
}

void GameLogic::SetBulletTime(float time) {
  bBulletTime = time;
  engine::Time::SetTimeScale(bPause > 0 ? 0.0f : bBulletTime);
}

// --- Random ---

int32_t GameLogic::Random(int32_t min, int32_t max) {
  if (max == min) return min;
  if (ScriptedRange) return ScriptedRange(min, max);
  // A reversed range draws from (max, min]; shifted after the draw so that min at the top of the
  // 32-bit range does not overflow (the same value as drawing in [max + 1, min + 1)).
  if (max < min) return engine::Random::Range(max, min) + 1;
  return engine::Random::Range(min, max);
}

float GameLogic::Random(float min, float max) {
  if (ScriptedFloat) return ScriptedFloat(min, max);
  return engine::Random::Range(min, max);
}

int64_t GameLogic::Random(int64_t min, int64_t max) {
  return Random(static_cast<int32_t>(min), static_cast<int32_t>(max));
}

// --- Design metrics and render resolution ---

void GameLogic::InitDesignMetrics() {
  EnsureStatics();
  const int32_t sw = ScreenWidth, sh = ScreenHeight;
  // The UI canvas the windows fill and the world's bars are placed in: 720 wide on a phone, the design
  // height kept on a screen wider than 9:16 (a tablet), where a 720-wide canvas would cut a window's top
  // and bottom off.
  if (static_cast<int64_t>(sh) * DesignWidth < static_cast<int64_t>(sw) * DesignHeight) {
    Width = static_cast<int32_t>(static_cast<float>(sw) * static_cast<float>(DesignHeight) / static_cast<float>(sh));
    Height = DesignHeight;
  } else {
    Width = 720;
    Height = static_cast<int32_t>(static_cast<float>(sh) * 720.0f / static_cast<float>(sw));
  }
  WidthScale = static_cast<float>(Width) / static_cast<float>(DesignWidth);
  HeightScale = static_cast<float>(Height) / static_cast<float>(DesignHeight);
  ScreenSize = engine::Vector2(static_cast<float>(DesignHeight * sw) / static_cast<float>(sh),
                               static_cast<float>(DesignHeight));
  WidthScaleAll = WidthScale < HeightScale ? WidthScale / HeightScale : 1.0f;
  _WidthReal = std::min(static_cast<float>(Width) / static_cast<float>(Height) * DesignHeight,
                        static_cast<float>(DesignWidth));
}

float GameLogic::WidthReal() {
  EnsureStatics();
  if (_WidthReal == 0.0f)
    _WidthReal = std::min(static_cast<float>(Width) / static_cast<float>(Height) * DesignHeight, 720.0f);
  return _WidthReal;
}

void GameLogic::ResetMaxResolution() { SetResolution(1080); }

bool GameLogic::SetResolution(int32_t res) {
  EnsureStatics();
  int32_t h = static_cast<int32_t>(static_cast<float>(res) * static_cast<float>(ScreenHeight) /
                                   static_cast<float>(ScreenWidth));
  if (ScreenWidth >= res && ScreenHeight >= h) {
    SetResolution(res, h);
    return true;
  }
  SetResolution(ScreenWidth, ScreenHeight);
  return false;
}

void GameLogic::SetResolution(int32_t width, int32_t height) {
  if (width == mBeforeWidth) return;
  mBeforeWidth = width;
  Debugger::Log(Utils::GetString("SetResolution w ", width, " h ", height));
  mRenderWidth = width;
  mRenderHeight = height;
  // The engine draws the world at this size, stretched to the window.
  engine::Screen::SetRenderSize(width, height);
}

void GameLogic::ResetForTest() {
  bPause = 0;
  bBulletTime = 1.0f;
  GameState = EGameState::Main;
  mInGame = false;
  mBeforeWidth = -1;
  mRenderWidth = mRenderHeight = 0;
  _WidthReal = 0.0f;
  ScreenSize = engine::Vector2();
  mStaticsReady = false;
  ScriptedRange = nullptr;
  ScriptedFloat = nullptr;
  EnsureStatics();
  engine::Time::SetTimeScale(1.0f);
}
