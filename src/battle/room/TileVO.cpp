/*
 * Fills and empties one map cell, keeping Value in step with the objects parented under the tile.
 * SetTileData replaces whatever stands there and remembers the drawn part in good, which
 * HideTerrain later slides away. SetTile fills only an empty tile and leaves good alone. Both
 * clearing paths end in ResetTile, which destroys every child and zeroes Value.
 */
#include "src/battle/room/TileVO.h"

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SpriteRenderer.h"

namespace {

// The editor's run starts and caps: the cap each start lays, and the end each cap stands for.
int32_t CapOfStart(int32_t id) {
  // 0 means the id lays no cap, which SetTile tests for.
  switch (id) {
    case 22002: return 2012;
    case 22004: return 2011;
    case 22006: return 2014;
    case 22008: return 2013;
    default: return 0;
  }
}
int32_t StoredValue(int32_t id) {
  switch (id) {
    case 22012: return 22003;
    case 22013: return 22005;
    case 22014: return 22007;
    case 22015: return 22009;
    default: return id;
  }
}

}  // namespace

void TileVO::Init(int32_t x, int32_t y, int32_t value) {
  X = x;
  Y = y;
  Value = value;
  IsLock = value != 0;
}

void TileVO::SetTileData(int32_t id, const engine::GameObject* prefab) {
  // This must precede the assignment, since it zeroes Value; with a null prefab the tile still
  // keeps the id.
  ResetTile();
  Value = id;
  if (prefab == nullptr) return;
  engine::GameObject* o = engine::Object::Instantiate(prefab, transform());
  if (o == nullptr) return;
  o->transform()->SetLocalPosition(prefab->transform()->localPosition());
  o->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  o->transform()->SetLocalRotation(engine::Quaternion::identity());
  engine::Transform* drawn = o->transform()->Find("child/good");
  good = drawn != nullptr ? drawn->gameObject() : nullptr;
  if (drawn != nullptr) {
    if (auto* render = drawn->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      // Lower z draws on top: z -3.7 gives order 3, as the cast drops the fraction.
      render->SetSortingOrder(static_cast<int32_t>(-drawn->position().z));
    }
  }
}

void TileVO::ResetTile() {
  std::vector<engine::Transform*> children = transform()->children();
  for (engine::Transform* c : children) engine::Object::Destroy(c->gameObject());
  good.Reset();
  Value = 0;
}

void TileVO::HideTerrain() {
  if (IsWater()) {
    ResetTile();
    return;
  }
  if (!good) return;
  // The tile may be gone when the slide ends, so the callback holds a reference and tests it.
  // Until then Value stays set and SetTile refuses the tile.
  engine::TransformTweens::LocalMove(good->transform(), engine::Vector3(0.0f, 0.1f, -0.4f), 1.0f).OnComplete([self = engine::Ref<TileVO>(this)] {
    if (self) self->ResetTile();
  });
}

void TileVO::SetTile(int32_t id, const engine::GameObject* prefab) {
  if (Value != 0) return;
  if (prefab != nullptr) {
    if (engine::GameObject* o = engine::Object::Instantiate(prefab, transform())) {
      o->transform()->SetLocalPosition(engine::Vector3());
      o->AddComponent<engine::BoxCollider>();
      o->SetLayer(31);
    }
  }
  // Id 22002 lays cap 2012 and is stored unchanged; id 22012 lays none and is stored as 22003.
  if (const int32_t cap = CapOfStart(id)) CreateSubGood(cap);
  Value = StoredValue(id);
}

engine::GameObject* TileVO::CreateSubGood(int32_t goodsid) {
  engine::GameObject* o = engine::Resources::Instantiate("Game/Goods/" + std::to_string(goodsid), transform());
  if (o != nullptr) o->transform()->SetLocalPosition(engine::Vector3());
  return o;
}
