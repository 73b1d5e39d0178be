// Simple particles for hits, deaths, pick-up sparkles and glows: particles born at a rate per second
// and in bursts at set times, each living its lifetime, moving at its start speed away from where
// it was born (a circle, a cone along the object's forward, or the edge of a body renderer), its
// size and colour running from their start values over its life. Runs on scaled time (stopping when
// the game pauses) or on unscaled time; Simulate(dt) advances a paused system by hand, so a pause
// screen can show an effect frozen at a chosen moment. Drawn as round dots, or as its sprite.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldRenderer.h"

namespace engine {


class ParticleSystem : public WorldRenderer {
 public:
  struct Burst {
    float time = 0.0f;  // seconds into the cycle
    int32_t count = 0;
  };
  enum class ShapeKind { Circle, Cone, RendererEdge };
  enum class Space { Local, World };

  // Main settings (seconds, world units).
  float duration = 1.0f;
  bool loop = true;
  bool playOnAwake = true;
  float startLifetime = 1.0f;
  float startSpeed = 2.0f;
  float startSize = 0.2f;
  Color startColor = Color::white();
  int32_t maxParticles = 100;
  Space simulationSpace = Space::Local;
  bool useUnscaledTime = false;
  float gravity = 0.0f;  // pulls height y down, units per second squared
  // Emission.
  float rateOverTime = 10.0f;
  std::vector<Burst> bursts;
  // Shape.
  ShapeKind shape = ShapeKind::Circle;
  float radius = 0.5f;
  float angle = 25.0f;  // cone half angle, degrees
  Ref<BodyRenderer> edgeRenderer;  // RendererEdge; the object's own body renderer when empty
  // Over the lifetime: size multiplied from start to end; colour multiplied from start to end.
  float sizeStart = 1.0f;
  float sizeEnd = 1.0f;
  Color colorStart = Color::white();
  Color colorEnd = Color::white();
  // Drawn as this sprite when set, else as dots.
  SpritePtr sprite;
  // The seed of this system's draws; equal seeds give equal effects.
  uint32_t seed = 1;

  void Play();
  // Ends emission; living particles play out. With clear they go at once too.
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  // Advances by t seconds of the system's own time and leaves it paused (restart: from the start).
  void Simulate(float t, bool restart = true);
  // Adds count particles now.
  void Emit(int32_t count);

  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  bool isEmitting() const { return playing_ && emitting_; }
  bool IsAlive() const { return emitting_ || !particles_.empty(); }
  int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return time_; }

  void Draw(WorldView& view) override;
  Vector2 footprint() const override { return {radius * 2.0f, radius * 2.0f}; }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Particle {
    Vector3 position;  // world, or local to the object in Local space
    Vector3 velocity;
    float age;
    float lifetime;
  };
  void Step(float dt);
  void Spawn();
  size_t AliveAtMost() const;
  float Random01();

  std::vector<Particle> particles_;
  std::vector<Vector3> edge_;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  int32_t nextBurst_ = 0;
  uint32_t state_ = 0;
  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool started_ = false;
};

}  // namespace engine
