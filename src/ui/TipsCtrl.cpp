/*
 * Drives a pooled toast by one clock that Init resets and Update advances. Each stage has a flag
 * so that it happens once, and the manager is told when the next toast may start and when to take
 * this one back.
 */
#include "src/ui/TipsCtrl.h"
#include "src/ui/UiLinks.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/ui/TipsManager.h"

void TipsCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("Image_BG/Text1")) text1 = t->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* t = transform()->Find("Image_BG/Text2")) text2 = t->gameObject()->GetComponent<engine::Text>();
  ani = gameObject()->GetComponent<engine::Animation>();
}

void TipsCtrl::OnEnable() {
  if (ani) ani->SetEnabled(true);
}

void TipsCtrl::OnDisable() {
  if (ani) ani->SetEnabled(false);
}

void TipsCtrl::Init(const std::string& value1, const std::string& value2) {
  if (text1) text1->SetText(value1);
  if (text2) text2->SetText(value2);
  // The object is reused from the pool, so the clock and flags of its last showing must be
  // cleared.
  time = 0.0f;
  bPlayMiss = false;
  bCanShowNext = false;
  bCached = false;
  if (ani) ani->Play("TipsOne");
  UiLinks::Get().PlaySound(kShowSound);
}

void TipsCtrl::Update() {
  // After its return to the pool the toast stays idle until the next Init.
  if (bCached) return;
  TipsManager::Instance().Place(dynamic_cast<engine::RectTransform*>(transform()), homeY);
  time += engine::Time::deltaTime();
  // The stages are separate tests in time order, so one long frame from 2.9 s to 3.6 s runs all
  // three.
  if (time >= kMissAt && !bPlayMiss && !bCanShowNext) {
    bPlayMiss = true;
    if (ani) ani->Play("TipsOne_Miss");
  }
  if (bPlayMiss && !bCanShowNext && time >= kNextAt) {
    bCanShowNext = true;
    TipsManager::Instance().CanShowNext();
  }
  if (time >= kCacheAt) {
    bPlayMiss = false;
    bCached = true;
    TipsManager::Instance().Cache(gameObject());
  }
}
