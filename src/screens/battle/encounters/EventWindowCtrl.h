// The encounter objects a room generator places: a figure or stand the hero walks into. A fresh object
// cannot be touched in its first 1.5 s of battle time; the hero's first touch turns its bubble to "!",
// opens its window 0.3 s later and removes the object 1 s of battle time after the touch (so 0.7 s after
// the window, which pauses the battle, has closed). Anything but the hero, and every later touch, is
// ignored. EventNormalWindowCtrl instead opens its window on every entry and stays.
#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/ui/WindowID.h"

#include "engine/anim/Animation.h"
#include "engine/physics/Collider.h"
#include "src/battle/goods/GoodsEventEmojiCtrl.h"

#define EventWindowCtrl_FIELDS(F) F(WindowID, windowID, WindowID::WindowID_Invaild)

class EventWindowCtrl : public engine::Behaviour {
 public:
  static constexpr const char* EmojiPath = "child/child/body/Emotion_BG";
  static constexpr float ArmDelay = 1.5f;     // battle seconds before the trigger is switched on
  static constexpr float OpenDelay = 0.3f;    // seconds from the touch to the window
  static constexpr float RemoveDelay = 1.0f;  // battle seconds from the touch to the removal

  PREFAB_FIELDS(EventWindowCtrl, EventWindowCtrl_FIELDS)

  // The clip the object plays as it vanishes (backwards as it comes into view); empty: none.
  virtual std::string MissAction() const { return ""; }
  // No caller in the game: start the removal countdown, stop the pending opening.
  void Miss();
  void KillSequence();
  void Enter(engine::GameObject* other);

  engine::Ref<GoodsEventEmojiCtrl> eMojiCtrl;
  engine::Ref<engine::SphereCollider> mSphere;
  engine::Ref<engine::Animation> ani;
  engine::Sequence seq;
  bool bEvent = false;
  bool bDelay = false;
  bool bOpenUI = false;
  float delaystarttime = 0;
  float starttime = 0;
  float anispeed = 1.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnDestroy() override;

 private:
  void OpenUI();
  void PlayMiss(float speed);
};

class EventAngelGoodCtrl : public EventWindowCtrl {
 public:
  std::string MissAction() const override { return "Event_Angel_Miss"; }
};

class EventTurnTableCtrl : public EventWindowCtrl {
 public:
  std::string MissAction() const override { return "Event_GameTurnTable_Miss"; }
};

// The mystery shop's stand.
class GoodsGreedyShopCtrl : public EventWindowCtrl {
 public:
  std::string MissAction() const override { return "GreedyShop_Miss"; }
};

#define EventNormalWindowCtrl_FIELDS(F)                          \
  F(std::string, MissAction, "Event_Angel_Miss")                 \
  F(WindowID, windowID, WindowID::WindowID_Invaild)

class EventNormalWindowCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(EventNormalWindowCtrl, EventNormalWindowCtrl_FIELDS)

  engine::Ref<GoodsEventEmojiCtrl> eMojiCtrl;
  engine::Ref<engine::Animation> ani;
  engine::Sequence seq;

 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
