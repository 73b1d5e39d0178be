#include "src/screens/hero/CharUIHeroCtrl.h"

#include "src/ui/SpriteManager.h"

void CharUIHeroCtrl::InitSkin(int32_t heroID) {
  mHeroID = heroID;
  gameObject()->SetActive(true);
  if (imgHero) imgHero->SetSprite(SpriteManager::GetHeroIcon(heroID));
}

void CharUIHeroCtrl::Show(bool value, bool) { gameObject()->SetActive(value); }
