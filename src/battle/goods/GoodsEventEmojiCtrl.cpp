/*
 * Switches the bubble's label and plays one clip in both directions, forward for Near and backward
 * for Far. Awake looks up the label and the animation once, and the other methods skip whichever
 * was not found.
 */
#include "src/battle/goods/GoodsEventEmojiCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/TextMesh.h"
#include "src/battle/goods/GoodsRegistration.h"

void GoodsEventEmojiCtrl::Near() {
  if (text != nullptr) text->text = "!";
  Play(1.0f);
}

void GoodsEventEmojiCtrl::Far() {
  if (text != nullptr) text->text = "?";
  Play(-1.0f);
}

void GoodsEventEmojiCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child/Text")) text = t->gameObject()->GetComponent<engine::TextMesh>();
  if (engine::Transform* t = transform()->Find("child")) ani = t->gameObject()->GetComponent<engine::Animation>();
  if (text != nullptr) {
    text->SetSortingLayerName("SkillEffect");
    text->SetSortingOrder(999);
  }
}

void GoodsEventEmojiCtrl::OnEnable() {
  // An object disabled while showing "!" starts again with the label for a hero who is away.
  if (text != nullptr) text->text = "?";
  if (ani != nullptr) ani->SetEnabled(true);
}

void GoodsEventEmojiCtrl::OnDisable() {
  if (ani != nullptr) ani->SetEnabled(false);
}

void GoodsEventEmojiCtrl::Play(float speed) {
  if (ani == nullptr) return;
  engine::AnimationState* state = ani->GetState(EventEmojiNear);
  if (state == nullptr) return;
  state->SetSpeed(speed);
  // Backward play has to begin at the clip's end (1), because from 0 there would be nothing left
  // to rewind.
  state->SetNormalizedTime(speed < 0 ? 1.0f : 0.0f);
  ani->Play(EventEmojiNear);
}

void RegisterGoodsEventEmojiCtrl() { RegisterGoodsKind<GoodsEventEmojiCtrl>("GoodsEventEmojiCtrl"); }
