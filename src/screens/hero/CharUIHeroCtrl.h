// The hero showcase of the character and hero screens, here in its thin form: the hero's portrait in
// the showcase's frame. The turning model, its weapon and its clips come with the character screen.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

#define CharUIHeroCtrl_FIELDS(F) \
  /* Set in the template. */     \
  F(engine::Ref<engine::Image>, imgHero)

class CharUIHeroCtrl : public engine::Behaviour {
 public:
  void InitSkin(int32_t heroID);
  void Show(bool value, bool playAnimation);
  void InitWeapon(int32_t id) { weaponid = id; }
  void InitCloth(int32_t) {}
  void InitPet(int32_t index, int32_t petid) {
    if (index == 0 || index == 1) petsid[index] = petid;
  }
  void PlayAnim() {}
  int32_t weaponid = -1;
  int32_t petsid[2] = {-1, -1};
  int32_t HeroID() const { return mHeroID; }

  PREFAB_FIELDS(CharUIHeroCtrl, CharUIHeroCtrl_FIELDS)

 private:
  int32_t mHeroID = 0;
};
