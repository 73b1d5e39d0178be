/*
 * Ties component names in prefab data to C++ types and to the functions that fill their fields.
 * RegisterWorldComponents hands ComponentTypes a name and a reader for each type, so it has to run
 * before those names are looked up. The renderers' readers start with the shared ReadRenderer,
 * then add their own fields; bodies and strips have helpers of their own. Fields are mostly read
 * with the component's current value as the default, so what the data leaves out keeps the value
 * set in the class.
 */
#include "engine/world/WorldComponents.h"

#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/EnumField.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/VideoPlayer.h"

namespace engine {
namespace {

// Flat [x0, z0, x1, z1, ...] pairs.
std::vector<Vector2> ReadPairs(const FieldReader& f, std::string_view key) {
  std::vector<float> v = f.Floats(key);
  std::vector<Vector2> out;
  // A last number without a partner is dropped: five numbers give two points.
  for (size_t i = 0; i + 1 < v.size(); i += 2) out.emplace_back(v[i], v[i + 1]);
  return out;
}

// Fields common to the renderers. A "material" path wins over a "shader" given beside it; with
// neither, the material the renderer has is left alone.
void ReadRenderer(WorldRenderer& r, const FieldReader& f) {
  if (f.Has("sortingLayer")) r.SetSortingLayerName(f.String("sortingLayer"));
  r.SetSortingOrder(f.Int("sortingOrder", r.sortingOrder()));
  r.SetCastShadows(f.Bool("shadow", r.castShadows()));
  r.SetShadowSize(f.Vec2("shadowSize", r.shadowSize()));
  r.SetEnabled(f.Bool("enabled", r.enabled()));
  // A shared material by path, or the renderer's own from the fields beside it.
  if (f.Has("material")) r.SetSharedMaterial(Material::Load(f.String("material")));
  else if (f.Has("shader")) r.SetSharedMaterial(Material::Read(f));
}

// Shared by lines and trails, which both keep a StripStyle.
void ReadStrip(StripStyle& s, const FieldReader& f) {
  s.startWidth = f.Float("startWidth", s.startWidth);
  s.endWidth = f.Float("endWidth", s.endWidth);
  s.startColor = f.ColorValue("startColor", s.startColor);
  s.endColor = f.ColorValue("endColor", s.endColor);
  s.textureScale = f.Vec2("textureScale", s.textureScale);
  s.textureOffset = f.Vec2("textureOffset", s.textureOffset);
}

const std::pair<std::string_view, DrawnBody::Shape> kShapes[] = {
    {"circle", DrawnBody::Shape::Circle}, {"capsule", DrawnBody::Shape::Capsule}, {"box", DrawnBody::Shape::Box},
    {"polygon", DrawnBody::Shape::Polygon}, {"sprite", DrawnBody::Shape::Sprite}};

void ReadBody(BodyRenderer& r, const FieldReader& f) {
  ReadRenderer(r, f);
  DrawnBody& b = r.body;
  b.shape = EnumField(f, "shape", kShapes, b.shape);
  b.size = f.Vec2("size", b.size);
  b.offset = f.Vec2("offset", b.offset);
  // The corners are replaced as a whole, not added to, and have to be listed in order around the
  // polygon.
  if (f.Has("points")) b.points = ReadPairs(f, "points");
  b.color = f.ColorValue("color", b.color);
  b.sprite = SpriteAtlases::ReadSpriteField(f, b.sprite);
  b.standing = f.Bool("standing", b.standing);
  // Comes after both reads: a sprite without a "shape" makes the body a sprite, while a shape that
  // is given stands, even next to a sprite.
  if (b.sprite && !f.Has("shape")) b.shape = DrawnBody::Shape::Sprite;
}

const std::pair<std::string_view, TextAnchor> kAnchors[] = {
    {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
    {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight},
};

}  // namespace

void RegisterWorldComponents() {
  ComponentTypes::Register<Camera>("Camera", [](Camera& c, const FieldReader& f) {
    c.SetOrthographicSize(f.Float("orthographicSize", c.orthographicSize()));
    c.SetHeightLean(f.Float("heightLean", c.heightLean()));
    // Read as Long because a mask may use the top bit: 4294967295, all 32 bits set, doesn't fit a
    // signed 32-bit integer.
    if (f.Has("cullingMask")) c.SetCullingMask(static_cast<uint32_t>(f.Long("cullingMask", c.cullingMask())));
    c.SetBackgroundColor(f.ColorValue("backgroundColor", c.backgroundColor()));
    static const std::pair<std::string_view, CameraClearFlags> kFlags[] = {
        {"SolidColor", CameraClearFlags::SolidColor}, {"Nothing", CameraClearFlags::Nothing}};
    c.SetClearFlags(EnumField(f, "clearFlags", kFlags, c.clearFlags()));
    c.SetDepth(f.Float("depth", c.depth()));
  });
  // This type and the skinned one add no fields to BodyRenderer, so one reader serves both; they
  // are registered apart so that code can ask for either type.
  ComponentTypes::Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& r, const FieldReader& f) { ReadBody(r, f); });
  ComponentTypes::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                                [](SkinnedMeshRenderer& r, const FieldReader& f) { ReadBody(r, f); });
  ComponentTypes::Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, const FieldReader& f) {
    ReadRenderer(r, f);
    r.SetSprite(SpriteAtlases::ReadSpriteField(f, r.sprite()));
    r.SetColor(f.ColorValue("color", r.color()));
    // If either side is 0, DrawnSize takes both from the sprite: 3 by 0 doesn't keep the 3.
    r.SetSize(f.Vec2("size", r.size()));
    r.SetStanding(f.Bool("standing", r.standing()));
    r.SetFlipX(f.Bool("flipX", r.flipX()));
    r.SetFlipY(f.Bool("flipY", r.flipY()));
  });
  ComponentTypes::Register<LineRenderer>("LineRenderer", [](LineRenderer& r, const FieldReader& f) {
    ReadRenderer(r, f);
    ReadStrip(r.style, f);
    r.useWorldSpace = f.Bool("useWorldSpace", r.useWorldSpace);
    r.loop = f.Bool("loop", r.loop);
    if (f.Has("positions")) {
      std::vector<float> v = f.Floats("positions");
      std::vector<Vector3> points;
      // Takes whole triples of x, y, z: seven numbers give two points and the seventh is dropped.
      for (size_t i = 0; i + 2 < v.size(); i += 3) points.emplace_back(v[i], v[i + 1], v[i + 2]);
      r.SetPositions(points);
    }
    if (f.Has("texture")) r.texture = Texture::Load(f.String("texture"));
  });
  ComponentTypes::Register<TrailRenderer>("TrailRenderer", [](TrailRenderer& r, const FieldReader& f) {
    ReadRenderer(r, f);
    // Same strip fields as a line, but no positions are read.
    ReadStrip(r.style, f);
    r.time = f.Float("time", r.time);
    r.minVertexDistance = f.Float("minVertexDistance", r.minVertexDistance);
    r.emitting = f.Bool("emitting", r.emitting);
    r.maxPoints = f.Int("maxPoints", r.maxPoints);
    r.useUnscaledTime = f.Bool("useUnscaledTime", r.useUnscaledTime);
    if (f.Has("texture")) r.texture = Texture::Load(f.String("texture"));
  });
  ComponentTypes::Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const FieldReader& f) {
    ReadRenderer(p, f);
    p.duration = f.Float("duration", p.duration);
    p.loop = f.Bool("loop", p.loop);
    p.playOnAwake = f.Bool("playOnAwake", p.playOnAwake);
    p.startLifetime = f.Float("startLifetime", p.startLifetime);
    p.startSpeed = f.Float("startSpeed", p.startSpeed);
    p.startSize = f.Float("startSize", p.startSize);
    p.startColor = f.ColorValue("startColor", p.startColor);
    p.maxParticles = f.Int("maxParticles", p.maxParticles);
    static const std::pair<std::string_view, ParticleSystem::Space> kSpaces[] = {
        {"Local", ParticleSystem::Space::Local}, {"World", ParticleSystem::Space::World}};
    p.simulationSpace = EnumField(f, "simulationSpace", kSpaces, p.simulationSpace);
    p.useUnscaledTime = f.Bool("useUnscaledTime", p.useUnscaledTime);
    p.gravity = f.Float("gravity", p.gravity);
    p.rateOverTime = f.Float("rateOverTime", p.rateOverTime);
    // Appended in the order of the data, which should be by rising time: Step stops at the first
    // burst not yet due. With 0.5 listed before 0.1, the second waits behind the first, and by
    // then its time has usually passed, so it is skipped.
    f.Objects("bursts", [&p](const FieldReader& b) {
      p.bursts.push_back(ParticleSystem::Burst{b.Float("time"), b.Int("count")});
    });
    static const std::pair<std::string_view, ParticleSystem::ShapeKind> kKinds[] = {
        {"Circle", ParticleSystem::ShapeKind::Circle}, {"Cone", ParticleSystem::ShapeKind::Cone},
        {"RendererEdge", ParticleSystem::ShapeKind::RendererEdge}};
    // The same key as a body's "shape" but with other names: here it picks where particles are
    // born and which way they move.
    p.shape = EnumField(f, "shape", kKinds, p.shape);
    p.radius = f.Float("radius", p.radius);
    p.angle = f.Float("angle", p.angle);
    // Left empty, Spawn uses the body renderer on the particle system's own object.
    f.Ref("edgeRenderer", p.edgeRenderer);
    if (f.Has("sizeOverLifetime")) {
      // One pair carries both ends, x at birth and y at death: 1 and 0 shrink a particle to
      // nothing, with half its size left at half its life.
      Vector2 s = f.Vec2("sizeOverLifetime", Vector2(p.sizeStart, p.sizeEnd));
      p.sizeStart = s.x;
      p.sizeEnd = s.y;
    }
    p.colorStart = f.ColorValue("colorStart", p.colorStart);
    p.colorEnd = f.ColorValue("colorEnd", p.colorEnd);
    p.sprite = SpriteAtlases::ReadSpriteField(f, p.sprite);
    // Long again, for seeds above 2147483647. Play copies the seed when it starts afresh, and
    // Random01 swaps a state of 0 for a fixed number, since xorshift would stay at 0.
    p.seed = static_cast<uint32_t>(f.Long("seed", p.seed));
  });
  ComponentTypes::Register<TextMesh>("TextMesh", [](TextMesh& t, const FieldReader& f) {
    ReadRenderer(t, f);
    t.text = f.String("text", t.text);
    t.fontSize = f.Int("fontSize", t.fontSize);
    t.characterSize = f.Float("characterSize", t.characterSize);
    t.color = f.ColorValue("color", t.color);
    // Without the field the anchor stays at MiddleCenter, set by the constructor.
    t.anchor = EnumField(f, "anchor", kAnchors, t.anchor);
    t.outline = f.Bool("outline", t.outline);
  });
  // Reading "clip" calls SetClip, which loads the description at once, so a broken clip is logged
  // here, while errorReceived waits for Prepare.
  ComponentTypes::Register<VideoPlayer>("VideoPlayer", &VideoPlayer::ReadFields);
  ComponentTypes::Register<AudioSource>("AudioSource", [](AudioSource& a, const FieldReader& f) {
    if (f.Has("clip")) a.clip = AudioClip::Load(f.String("clip"));
    a.loop = f.Bool("loop", a.loop);
    a.playOnAwake = f.Bool("playOnAwake", a.playOnAwake);
    a.SetVolume(f.Float("volume", a.volume()));
    a.SetMute(f.Bool("mute", a.mute()));
  });
}

}  // namespace engine
