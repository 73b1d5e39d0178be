/*
 * Plays the arrow's hide and show clips by the hero's distance, measured each frame over all three
 * axes. bShow lets each clip play once per change.
 */
#include "src/screens/main/GuideArrowCtrl.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/screens/main/GuideSettings.h"

void GuideArrowCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("arrowparent/arrow")) ani = t->gameObject()->GetComponent<engine::Animation>();
}

// Taken once, so later moves of the arrow do not shift the point measured from.
void GuideArrowCtrl::Start() { pos = transform()->position(); }

void GuideArrowCtrl::Update() {
  if (EntityHero* hero = BattleLogic::Self()) UpdateHero(hero->position());
}

void GuideArrowCtrl::UpdateHero(engine::Vector3 hero) {
  const float dx = hero.x - pos.x, dy = hero.y - pos.y, dz = hero.z - pos.z;
  const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
  // With mindis 5 the arrow hides below 5 and returns only beyond 5 plus the margin; in between it
  // keeps its state, so a hero at the edge causes no flicker.
  if (d < mindis && bShow) {
    if (ani) ani->Play("guidearrow_miss");
    bShow = false;
  } else if (d > mindis + GuideSettings::Get().arrowShowMargin && !bShow) {
    if (ani) ani->Play("guidearrow_show");
    bShow = true;
  }
}
