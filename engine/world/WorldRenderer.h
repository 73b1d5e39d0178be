// The base of everything the world camera draws (bodies, sprites, lines, trails, particles, world
// texts): its sorting layer and order, its ground shadow and its material. Enabled renderers on
// active objects are drawn by every camera whose culling mask holds their object's layer, in this
// order: sorting layer (as settings/render lists them), sorting order, lower on screen in front,
// then the order the renderers were made in (a parent before its children, siblings in order).
// A renderer's shadow is a ground ellipse under it, drawn in its layer before every body of that
// layer, fading as the renderer rises. HP bars are UI, not world renderers.
#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/world/Material.h"

namespace engine {

class WorldView;

class WorldRenderer : public Behaviour {
 public:
  WorldRenderer();
  WorldRenderer(const WorldRenderer& other);
  ~WorldRenderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name);
  // The layer's rank in the settings' order (0 at the back).
  int32_t sortingLayerRank() const;
  int32_t sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

  // Ground shadow: on or off, and its size in world units (x across, z deep); a zero size takes
  // the renderer's own footprint.
  bool castShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  Vector2 shadowSize() const { return shadowSize_; }
  void SetShadowSize(Vector2 size) { shadowSize_ = size; }

  // The material shared with others (loaded by path or set by code); may be null (plain drawing).
  const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
  void SetSharedMaterial(MaterialPtr material);
  // This renderer's own material: a copy of the shared one made on first use (a plain one when
  // there is none), so that changing it changes no other renderer.
  Material* material();
  void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
  // The look drawn: the own copy's, else the shared material's, else plain.
  const MaterialLook& look() const;

  // Drawn by some camera in the last frame.
  bool isVisible() const;

  // Engine side: draws into the view; where the renderer stands for the depth sort (world point);
  // its footprint for the default shadow (world units across, deep).
  virtual void Draw(WorldView& view) = 0;
  virtual Vector3 sortPoint() const;
  virtual Vector2 footprint() const { return {1.0f, 1.0f}; }
  // The order renderers were made in (ties of the draw order).
  uint64_t serial() const { return serial_; }
  void SetVisible(bool visible);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayerName_ = "Default";
  mutable int32_t sortingLayerRank_ = -1;  // resolved on first use
  int32_t sortingOrder_ = 0;
  bool castShadows_ = false;
  Vector2 shadowSize_;
  MaterialPtr sharedMaterial_;
  MaterialPtr ownMaterial_;
  uint64_t serial_ = 0;
  bool visible_ = false;
  uint64_t visibleAt_ = 0;  // the visibility clock when visible_ was written
  // Where this renderer sits in the list of enabled ones (kNotListed when disabled): the list's order
  // means nothing (the draw sorts by layer, order, height and serial), so leaving it is a swap.
  static constexpr size_t kNotListed = static_cast<size_t>(-1);
  size_t listed_ = kNotListed;
  void Unlist();
};

}  // namespace engine
