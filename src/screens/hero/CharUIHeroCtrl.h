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
  int32_t HeroID() const { return mHeroID; }

  PREFAB_FIELDS(CharUIHeroCtrl, CharUIHeroCtrl_FIELDS)

 private:
  int32_t mHeroID = 0;
};
