// A picture chooser: of its listed objects only the one with the chosen name shows.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"

#define BulletUICtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(std::vector<engine::Ref<engine::GameObject>>, ListBullets)

class BulletUICtrl : public engine::Behaviour {
 public:
  void Show(bool isShow) {
    if (child) child->SetActive(isShow);
  }
  void SetData(const std::string& bulletName) {
    // Everything is hidden first, so an unknown name leaves no picture showing.
    for (const auto& o : ListBullets) {
      if (o) o->SetActive(false);
    }
    auto it = Bullets.find(bulletName);
    if (it != Bullets.end() && it->second) it->second->SetActive(true);
  }

  PREFAB_FIELDS(BulletUICtrl, BulletUICtrl_FIELDS)
  std::map<std::string, engine::Ref<engine::GameObject>> Bullets;

 protected:
  // Builds the name lookup that SetData uses; before this has run, SetData finds no name and shows
  // nothing.
  void Awake() override {
    for (const auto& o : ListBullets) {
      if (!o) continue;
      // When two objects share a name the later one takes the entry, and SetData can no longer
      // show the earlier one.
      Bullets[o->name()] = o;
      o->SetActive(false);
    }
  }
};
