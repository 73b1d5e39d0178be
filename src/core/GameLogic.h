// The hub every subsystem reaches without holding a reference: the two service holders, the pause
// counter and slow-motion factor that decide the engine's time scale, the coarse game state, the design
// metrics of the portrait screen, the render widths of the graphics qualities and random wrappers.
// Static; main thread only. The battle's shortcuts (hero, pools, hits) are BattleLogic's, the stored
// quality GraphicsQuality's, the battle starts the hub's.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine
class HoldManager;
class ReleaseManager;

class GameLogic {
 public:
  enum class EGameState { Main = 0, Gaming = 1, Pause = 2, Over = 3 };

  static constexpr float RoomScaleZ = 1.23f;  // depth of one room cell relative to its width
  static constexpr int32_t DesignWidth = 720;
  static constexpr int32_t DesignHeight = 1280;

  // --- Holders and flags ---
  // Set by the holders themselves when the scene is created; none before.
  static HoldManager* Hold();
  static ReleaseManager* Release();
  // The holder and its component (the same object): the kit keeps it weakly without knowing its class.
  static void RegisterHold(HoldManager* hold, engine::Behaviour* self);
  static void RegisterRelease(ReleaseManager* release, engine::Behaviour* self);
  static bool InGame() { return mInGame; }
  // Stores the flag and switches the battle camera and the scene's light to the same state.
  static void SetInGame(bool gaming);
  static bool Paused() { return bPause > 0; }
  // One pause request more (true) or less (false); not clamped: an unmatched resume goes below 0. The
  // time scale is 0 while the count is above 0, else the slow-motion factor.
  static void SetPause(bool pause);
  static void SetBulletTime(float time);

  // --- Random (the engine's shared generator) ---
  // [min, max); min when max == min; in (max, min] when max < min.
  static int32_t Random(int32_t min, int32_t max);
  // [min, max], both ends included.
  static float Random(float min, float max);
  // The integer form on the low 32 bits of both bounds.
  static int64_t Random(int64_t min, int64_t max);
  // Draws a test gives in place of the engine's generator: the whole-number draw gets (min, max) as asked
  // (min != max), the float draw its bounds. Empty: the engine's generator.
  static inline std::function<int32_t(int32_t min, int32_t max)> ScriptedRange;
  static inline std::function<float(float min, float max)> ScriptedFloat;

  // --- Design metrics and render resolution ---
  // Recomputes the metrics from the device screen (the start-up path calls it).
  static void InitDesignMetrics();
  static float WidthReal();
  static void SetWidthReal(float value) { _WidthReal = value; }
  static void ResetMaxResolution();
  static bool SetResolution(int32_t res);
  static void SetResolution(int32_t width, int32_t height);
  // The render size last applied (0 x 0 before the first).
  static int32_t RenderWidth() { return mRenderWidth; }
  static int32_t RenderHeight() { return mRenderHeight; }

  // Back to the values of a fresh start: counters, state, metrics from the current screen (tests).
  static void ResetForTest();

  // --- Static fields ---
  static inline int32_t bPause = 0;
  static inline float bBulletTime = 1.0f;
  static inline EGameState GameState = EGameState::Main;
  static inline int32_t ScreenWidth = 0;
  static inline int32_t ScreenHeight = 0;
  static inline float ScreenRatio = 0.0f;
  static inline int32_t Width = 0;
  static inline int32_t Height = 0;
  static inline float WidthScale = 0.0f;
  static inline float HeightScale = 0.0f;
  static inline engine::Vector2 ScreenSize;
  static inline float WidthScaleAll = 1.0f;
  static inline float _WidthReal = 0.0f;
  static inline bool mInGame = false;
  // Render width by graphics quality (1 low, 2 medium, 3 high).
  static inline std::map<int32_t, int32_t> mQualitys = {{1, 480}, {2, 720}, {3, 1080}};
  static inline int32_t mBeforeWidth = -1;

 private:
  static void EnsureStatics();

  static inline int32_t mRenderWidth = 0;
  static inline int32_t mRenderHeight = 0;
  static inline bool mStaticsReady = false;
};
