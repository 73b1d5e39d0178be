/*
 * Opens an encounter's window when the hero touches its object in the room. EventWindowCtrl works
 * once: its collider is armed after a delay, Enter starts both the opening sequence and the
 * removal timer, and Update destroys the object when that timer ends. EventNormalWindowCtrl stays
 * in place and opens its window again at each new entry.
 */
#include "src/screens/battle/encounters/EventWindowCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/goods/GoodsEventEmojiCtrl.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/ui/WindowUI.h"

namespace {

// Without a running release or its entity manager, no object counts as the hero, so contacts are
// ignored.
bool IsHero(const engine::GameObject* other) {
  ReleaseManager* release = GameLogic::Release();
  EntityManager* entities = release ? release->Entity() : nullptr;
  return other != nullptr && entities != nullptr && entities->IsSelfObject(other);
}

GoodsEventEmojiCtrl* FindEmoji(engine::Transform* root) {
  engine::Transform* t = root->Find(EventWindowCtrl::EmojiPath);
  return t ? t->gameObject()->GetComponent<GoodsEventEmojiCtrl>() : nullptr;
}

engine::Animation* FindAnimation(engine::Transform* root) {
  engine::Transform* t = root->Find("child");
  return t ? t->gameObject()->GetComponent<engine::Animation>() : nullptr;
}

// Plays a clip forward from its start (speed > 0) or backward from its end (speed < 0).
void PlayClip(engine::Animation* ani, const std::string& clip, float speed) {
  if (ani == nullptr || clip.empty()) return;
  engine::AnimationState* state = ani->GetState(clip);
  if (state == nullptr) return;
  state->SetSpeed(speed);
  // A backward clip has to begin at its end; at 0 it would have nothing left to play.
  state->SetNormalizedTime(speed < 0 ? 1.0f : 0.0f);
  ani->Play(clip);
}

}  // namespace

// --- EventWindowCtrl ---

void EventWindowCtrl::Awake() {
  mSphere = gameObject()->GetComponent<engine::SphereCollider>();
  eMojiCtrl = FindEmoji(transform());
  ani = FindAnimation(transform());
  starttime = Updater::AliveTime();
  // Must be set before OnEnable, which already plays the clip at this speed.
  if (windowID == WindowID::WindowID_EventBlackShop) anispeed = 1.5f;
}

void EventWindowCtrl::OnEnable() {
  if (!ani) return;
  ani->SetEnabled(true);
  // The clip for vanishing, played backward, serves as the appearance; OpenUI plays it forward.
  PlayMiss(-anispeed);
}

void EventWindowCtrl::OnDisable() {
  if (ani) ani->SetEnabled(false);
}

void EventWindowCtrl::Update() {
  const float now = Updater::AliveTime();
  if (bDelay && now - delaystarttime > RemoveDelay) {
    bDelay = false;
    engine::Object::Destroy(gameObject());
  }
  // After contact the collider is no longer switched on from here.
  if (!bEvent && now - starttime > ArmDelay && mSphere && !mSphere->enabled()) mSphere->SetEnabled(true);
}

void EventWindowCtrl::OnTriggerEnter(engine::Collider* other) { Enter(other ? other->gameObject() : nullptr); }

void EventWindowCtrl::OnCollisionEnter(const engine::Collision& collision) { Enter(collision.gameObject); }

void EventWindowCtrl::Enter(engine::GameObject* other) {
  // Trigger and collision both lead here, so bEvent lets just the first contact count.
  if (bEvent || !IsHero(other)) return;
  bEvent = true;
  bDelay = true;
  // Removal counts from the contact, not from the opening, so RemoveDelay must be longer than
  // OpenDelay: OnDestroy kills a sequence that is still waiting.
  delaystarttime = Updater::AliveTime();
  if (eMojiCtrl) eMojiCtrl->Near();
  KillSequence();
  engine::Ref<EventWindowCtrl> self = this;
  seq = engine::Tweens::NewSequence().AppendInterval(OpenDelay).AppendCallback([self] {
    if (self) self->OpenUI();
  });
}

void EventWindowCtrl::OpenUI() {
  if (bOpenUI) return;
  bOpenUI = true;
  WindowUI::ShowWindow(windowID);
  PlayMiss(anispeed);
}

void EventWindowCtrl::PlayMiss(float speed) { PlayClip(ani.get(), MissAction(), speed); }

// Starts the removal timer alone, without opening the window or playing the clip.
void EventWindowCtrl::Miss() {
  bDelay = true;
  delaystarttime = Updater::AliveTime();
}

void EventWindowCtrl::KillSequence() { seq.Kill(); }

void EventWindowCtrl::OnDestroy() { KillSequence(); }

// --- EventNormalWindowCtrl ---

void EventNormalWindowCtrl::Awake() {
  eMojiCtrl = FindEmoji(transform());
  ani = FindAnimation(transform());
  PlayClip(ani.get(), MissAction, -1.0f);
}

void EventNormalWindowCtrl::OnTriggerEnter(engine::Collider* other) {
  if (!IsHero(other ? other->gameObject() : nullptr)) return;
  if (eMojiCtrl) eMojiCtrl->Near();
  // A new entry replaces a pending opening, so quick re-entries restart the delay and don't stack
  // windows.
  seq.Kill();
  // The callback holds a copy of the id and so needs nothing from this object.
  const WindowID id = windowID;
  seq = engine::Tweens::NewSequence().AppendInterval(EventWindowCtrl::OpenDelay).AppendCallback([id] {
    WindowUI::ShowWindow(id);
  });
}

// Leaving changes the emoji only; an opening that is already pending still happens.
void EventNormalWindowCtrl::OnTriggerExit(engine::Collider* other) {
  if (!IsHero(other ? other->gameObject() : nullptr)) return;
  if (eMojiCtrl) eMojiCtrl->Far();
}

void EventNormalWindowCtrl::OnDestroy() { seq.Kill(); }
