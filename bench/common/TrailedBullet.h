// The bullet the drawing benchmarks fly: a small picture with a fading trail, on the battle's bullet layers.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/sprite/SpriteAtlas.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"

namespace bench {

inline engine::GameObject* TrailedBullet(const engine::SpritePtr& picture) {
  engine::GameObject* go = engine::GameObject::Create("Bullet");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  sprite->SetSprite(picture);
  sprite->SetSize(engine::Vector2(0.22f, 0.22f));
  sprite->SetSortingLayerName("Bullet");
  auto* trail = go->AddComponent<engine::TrailRenderer>();
  trail->time = 0.15f;
  trail->minVertexDistance = 0.08f;
  trail->maxPoints = 12;
  trail->style.startWidth = 0.16f;
  trail->style.endWidth = 0.02f;
  trail->style.startColor = engine::Color(1.0f, 0.8f, 0.3f, 0.9f);
  trail->style.endColor = engine::Color(1.0f, 0.8f, 0.3f, 0.0f);
  trail->SetSortingLayerName("BulletEffect");
  return go;
}

}  // namespace bench
