// The bubble over an in-room encounter: "?" while the hero is away, "!" with a pop when the hero comes.
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/TextMesh.h"
#include "src/battle/goods/GoodsRegistration.h"

class GoodsEventEmojiCtrl : public engine::Behaviour {
 public:
  static constexpr const char* EventEmojiNear = "EventEmojiNear";

  void Near() {
    if (text != nullptr) text->text = "!";
    Play(1.0f);
  }
  void Far() {
    if (text != nullptr) text->text = "?";
    Play(-1.0f);
  }

  engine::TextMesh* text = nullptr;
  engine::Animation* ani = nullptr;

 protected:
  void Awake() override {
    if (engine::Transform* t = transform()->Find("child/Text")) text = t->gameObject()->GetComponent<engine::TextMesh>();
    if (engine::Transform* t = transform()->Find("child")) ani = t->gameObject()->GetComponent<engine::Animation>();
    if (text != nullptr) {
      text->SetSortingLayerName("SkillEffect");
      text->SetSortingOrder(999);
    }
  }
  void OnEnable() override {
    if (text != nullptr) text->text = "?";
    if (ani != nullptr) ani->SetEnabled(true);
  }
  void OnDisable() override {
    if (ani != nullptr) ani->SetEnabled(false);
  }

 private:
  // Forward from its start, or backward from its end.
  void Play(float speed) {
    if (ani == nullptr) return;
    engine::AnimationState* state = ani->GetState(EventEmojiNear);
    if (state == nullptr) return;
    state->SetSpeed(speed);
    state->SetNormalizedTime(speed < 0 ? 1.0f : 0.0f);
    ani->Play(EventEmojiNear);
  }
};

void RegisterGoodsEventEmojiCtrl() { RegisterGoodsKind<GoodsEventEmojiCtrl>("GoodsEventEmojiCtrl"); }
