/*
 * Keeps the shared list of enabled renderers and works out each one's layer rank, material look
 * and visibility. OnEnable appends a renderer to the list; OnDisable and the destructor take it
 * out through Unlist. Visibility combines a renderer's own flag with a shared clock, so a frame
 * that saw everything need not touch the renderers one by one.
 */
#include "engine/world/WorldRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldSettings.h"
#include "engine/world/internal/WorldLists.h"

namespace engine {
namespace detail {
std::vector<WorldRenderer*>& EnabledRenderers() {
  static std::vector<WorldRenderer*> renderers;
  return renderers;
}
VisibleClock& Visibility() {
  static VisibleClock clock;
  return clock;
}
}  // namespace detail

namespace {
uint64_t NextSerial() {
  static uint64_t serial = 0;
  return ++serial;
}
}  // namespace

WorldRenderer::WorldRenderer() : serial_(NextSerial()) {}

// The list slot and visibility fields are left at their defaults: a copied listed_ would make two
// renderers claim one slot. A clone enters the list through its own OnEnable.
WorldRenderer::WorldRenderer(const WorldRenderer& other)
    : Behaviour(other),
      sortingLayerName_(other.sortingLayerName_),
      sortingLayerRank_(other.sortingLayerRank_),
      sortingOrder_(other.sortingOrder_),
      castShadows_(other.castShadows_),
      shadowSize_(other.shadowSize_),
      sharedMaterial_(other.sharedMaterial_),
      // An own material is copied too: a clone looks like its original, and changing one changes
      // only that one.
      ownMaterial_(other.ownMaterial_ ? std::make_shared<Material>(*other.ownMaterial_) : nullptr),
      serial_(NextSerial()) {}

WorldRenderer::~WorldRenderer() { Unlist(); }

void WorldRenderer::Unlist() {
  // The last entry moves into the freed slot: with three listed and slot 0 leaving, the one from
  // slot 2 gets listed_ 0. If this is itself the last, it briefly writes its own index back, so
  // kNotListed must be set at the end.
  if (listed_ == kNotListed) return;
  auto& list = detail::EnabledRenderers();
  WorldRenderer* last = list.back();
  list[listed_] = last;
  last->listed_ = listed_;
  list.pop_back();
  listed_ = kNotListed;
}

void WorldRenderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  sortingLayerRank_ = -1;
}

int32_t WorldRenderer::sortingLayerRank() const {
  if (sortingLayerRank_ < 0) sortingLayerRank_ = WorldSettings::Get().SortingLayerRank(sortingLayerName_);
  return sortingLayerRank_;
}

void WorldRenderer::SetSharedMaterial(MaterialPtr material) {
  sharedMaterial_ = std::move(material);
  // Dropping the own copy lets the new shared look show; a pointer taken earlier from material()
  // dangles after this.
  ownMaterial_.reset();
}

Material* WorldRenderer::material() {
  if (!ownMaterial_) {
    ownMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
  }
  return ownMaterial_.get();
}

const MaterialLook& WorldRenderer::look() const {
  if (ownMaterial_) return ownMaterial_->look();
  if (sharedMaterial_) return sharedMaterial_->look();
  static const MaterialLook plain;
  return plain;
}

Vector3 WorldRenderer::sortPoint() const { return transform()->position(); }

bool WorldRenderer::isVisible() const {
  // With visibleAt_ at 5, an allSeenAt of 6 reads as drawn, while 5 falls back to visible_.
  if (listed_ != kNotListed && detail::Visibility().allSeenAt > visibleAt_) return true;
  return visible_;
}

void WorldRenderer::SetVisible(bool visible) {
  visible_ = visible;
  visibleAt_ = detail::Visibility().now;
}

void WorldRenderer::OnEnable() {
  if (listed_ != kNotListed) return;
  auto& list = detail::EnabledRenderers();
  listed_ = list.size();
  list.push_back(this);
  // Frames settled before it was enabled did not see it.
  visibleAt_ = detail::Visibility().now;
}

void WorldRenderer::OnDisable() {
  Unlist();
  SetVisible(false);
}

}  // namespace engine
