// The floating HP number over an entity, in the thin form the app core needs until the battle screens
// are built: it keeps what it was started with.
#pragma once
#include "engine/scene/Behaviour.h"
#include "src/battle/entity/HitStruct.h"

class HPChanger : public engine::Behaviour {
 public:
  void Init(EntityBase* entity, const HitStruct& hs) {
    target = entity;
    hit = hs;
  }
  EntityBase* target = nullptr;
  HitStruct hit;
};
