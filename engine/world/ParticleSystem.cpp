#include "engine/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldView.h"

namespace engine {
namespace {
constexpr float kTwoPi = 6.28318530718f;
// Simulation steps no longer than this, so Simulate(2 s) moves particles as 2 s of frames would.
constexpr float kMaxStep = 1.0f / 30.0f;
}  // namespace

float ParticleSystem::Random01() {
  // xorshift32: cheap, and the same seed gives the same effect.
  uint32_t x = state_ == 0 ? 0x9E3779B9u : state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state_ = x;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

void ParticleSystem::Start() {
  if (playOnAwake && !started_) Play();
}

void ParticleSystem::Play() {
  started_ = true;
  if (paused_) {
    paused_ = false;
    playing_ = true;
    return;
  }
  if (!playing_) {
    time_ = 0.0f;
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
    state_ = seed;
  }
  playing_ = true;
  emitting_ = true;
  particles_.reserve(AliveAtMost());
}

size_t ParticleSystem::AliveAtMost() const {
  // Room for what can live at once, not for the cap: a hit's burst of six asks for six places, not a
  // hundred (a crowd's hits make new effects by the hundred a frame). Emit by hand grows it further.
  const float lifetime = Mathf::Max(1e-3f, startLifetime);
  double most = std::ceil(static_cast<double>(Mathf::Max(0.0f, rateOverTime)) * lifetime) + 1.0;
  double burst = 0.0;
  for (const Burst& b : bursts) burst += std::max(0, b.count);
  // A looping system's bursts of the cycles a particle outlives.
  const double cycles = loop && duration > 0.0f ? std::floor(static_cast<double>(lifetime / duration)) + 2.0 : 1.0;
  most += burst * cycles;
  return static_cast<size_t>(std::min(most, static_cast<double>(std::max(0, maxParticles))));
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  emitting_ = false;
  paused_ = false;
  if (clear) Clear();
}

void ParticleSystem::Pause() {
  if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Simulate(float t, bool restart) {
  started_ = true;
  if (restart) {
    Clear();
    playing_ = false;
    paused_ = false;
  }
  if (!playing_) Play();
  paused_ = false;
  while (t > 0.0f) {
    float dt = Mathf::Min(t, kMaxStep);
    Step(dt);
    t -= dt;
  }
  paused_ = true;
}

void ParticleSystem::Emit(int32_t count) {
  for (int32_t i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Update() {
  if (paused_ || (!playing_ && particles_.empty())) return;
  float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (dt > 0.0f) Step(dt);
}

void ParticleSystem::Step(float dt) {
  // Age and move the living ones first, so newborns start at their place.
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_ || !emitting_) return;
  float before = time_;
  time_ += dt;
  emitDebt_ += rateOverTime * dt;
  // A hair under one counts: 20 a second over 15 steps of 1/30 s is 10, not 9 and a rounding error.
  while (emitDebt_ >= 1.0f - 1e-4f) {
    emitDebt_ -= 1.0f;
    Spawn();
  }
  while (nextBurst_ < static_cast<int32_t>(bursts.size())) {
    const Burst& b = bursts[static_cast<size_t>(nextBurst_)];
    if (b.time > time_) break;
    if (b.time >= before || before == 0.0f) Emit(b.count);
    ++nextBurst_;
  }
  if (time_ >= duration) {
    if (loop && duration > 0.0f) {
      time_ = std::fmod(time_, duration);
      nextBurst_ = 0;
      // Bursts at the start of the new cycle that its first part already passed.
      while (nextBurst_ < static_cast<int32_t>(bursts.size()) && bursts[static_cast<size_t>(nextBurst_)].time <= time_) {
        Emit(bursts[static_cast<size_t>(nextBurst_)].count);
        ++nextBurst_;
      }
    } else {
      emitting_ = false;
      playing_ = false;
    }
  }
}

void ParticleSystem::Spawn() {
  if (static_cast<int32_t>(particles_.size()) >= maxParticles) return;
  const Transform* t = transform();
  Vector3 localPos, localDir;
  switch (shape) {
    case ShapeKind::Circle: {
      float a = Random01() * kTwoPi, r = std::sqrt(Random01()) * radius;
      localDir = Vector3(std::cos(a), 0.0f, std::sin(a));
      localPos = localDir * r;
      break;
    }
    case ShapeKind::Cone: {
      float spread = (Random01() * 2.0f - 1.0f) * angle * Mathf::Deg2Rad;
      localDir = Vector3(std::sin(spread), 0.0f, std::cos(spread));
      localPos = Vector3((Random01() * 2.0f - 1.0f) * radius, 0.0f, 0.0f);
      break;
    }
    case ShapeKind::RendererEdge: {
      BodyRenderer* body = edgeRenderer.get();
      if (body == nullptr) body = GetComponent<BodyRenderer>();
      if (body != nullptr) {
        if (edge_.empty()) edge_.reserve(32);
        body->OutlinePoints(32, edge_);
        Vector3 world = edge_[static_cast<size_t>(Random01() * 31.999f)];
        Vector3 center = body->transform()->position();
        Vector3 out = Vector3(world.x - center.x, 0.0f, world.z - center.z).normalized();
        localPos = t->InverseTransformPoint(world);
        localDir = t->InverseTransformDirection(out);
      }
      break;
    }
  }
  Particle p;
  p.age = 0.0f;
  p.lifetime = Mathf::Max(1e-3f, startLifetime);
  if (simulationSpace == Space::World) {
    p.position = t->TransformPoint(localPos);
    p.velocity = t->TransformDirection(localDir) * startSpeed;
  } else {
    p.position = localPos;
    p.velocity = localDir * startSpeed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Draw(WorldView& view) {
  if (particles_.empty()) return;
  const Transform* t = transform();
  const MaterialLook& look = this->look();
  bool additive = look.mode == DrawMode::Additive;
  float ppu = view.pixelsPerUnit();
  Vector3 scale = t->lossyScale();
  float sizeScale = simulationSpace == Space::Local ? std::fabs(scale.x) : 1.0f;
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    Vector3 world = simulationSpace == Space::World ? p.position : t->TransformPoint(p.position);
    float size = startSize * Mathf::Lerp(sizeStart, sizeEnd, life) * sizeScale;
    Color base = startColor * Color::Lerp(colorStart, colorEnd, life);
    if (base.a <= 0.0f || size <= 0.0f) continue;
    Vector2 at = view.ToDesign(world);
    float r = size * 0.5f * ppu;
    if (!view.Visible(at, r)) continue;
    if (sprite) {
      DrawWorldSprite(view, *sprite, world, 0.0f, Vector2(size, size), base, look, false);
    } else {
      view.FillEllipsePlain(at, {r, r}, WorldView::Tinted(base, look), additive);
    }
  }
}

}  // namespace engine
