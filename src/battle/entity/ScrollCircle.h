// The on-screen joystick the player steers the hero with: a view component of "Game/UI/MoveJoy" that
// turns the event system's pointer down, drag and up (by pointer id: a new finger takes it over, the
// others press buttons) into three static events carrying a JoyData, which the hero's movement and
// attack controllers hear. A tap is held back for double-tap detection while a double-tap action is set
// (the hero's super and active skills); the base dims while the hero's MP is not full. Its size and feel
// come from the developer tuning values. In the battle's library because the controllers subscribe to
// its events; the battle screens register it with the prefab loader.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "src/battle/entity/JoyData.h"


#define ScrollCircle_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, child) /* the base */ \
  F(engine::Ref<engine::Image>, joyBG) \
  F(engine::Ref<engine::RectTransform>, touch) /* the knob */ \
  F(engine::Ref<engine::Transform>, direction) /* the arrow */ \
  F(bool, isShowDirection, true) \
  F(engine::Color, blurColor, 140.0f / 255.0f, 140.0f / 255.0f, 140.0f / 255.0f, 140.0f / 255.0f)

class ScrollCircle : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
 public:
  enum class JoyNameType : int32_t { MoveJoy = 0, AttackJoy = 1 };
  static const char* JoyDic(JoyNameType type) { return type == JoyNameType::AttackJoy ? "AttackJoy" : "MoveJoy"; }

  using JoyTouchStart = engine::Event<const JoyData&>;
  using JoyTouching = engine::Event<const JoyData&>;
  using JoyTouchEnd = engine::Event<const JoyData&>;
  static inline JoyTouchStart On_JoyTouchStart;
  static inline JoyTouching On_JoyTouching;
  static inline JoyTouchEnd On_JoyTouchEnd;
  // While set, a touch-down only counts toward a double tap.
  static inline std::function<void()> OnDoubleClick;
  static inline bool TouchIn = true;

  ~ScrollCircle() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // A touch-down at a point already in joystick units.
  void OnPointerDown(engine::Vector3 pos);
  void DealDrag(float pos_x, float pos_y, bool updateui);
  // The touch point relative to the screen centre, in design units.
  static engine::Vector3 GetPos(engine::Vector2 screenPosition);
  void SetShow(bool isShow);
  void OnValueChange();

  JoyNameType JoyType = JoyNameType::MoveJoy;
  // JoyType by name: "AttackJoy", else MoveJoy.
  static void ReadJoyType(ScrollCircle& s, const engine::FieldReader& f);
  PREFAB_FIELDS(ScrollCircle, ScrollCircle_FIELDS, ReadJoyType)

  JoyData m_Data;
  engine::Vector3 StartPos;
  engine::Vector2 Origin;
  float mRadius = 0.0f;
  float mRadiusSmall = 0.0f;
  bool isDisable = false;
  int32_t mTouchID = -1;
  bool isTouchDown = false;
  engine::Vector3 posTouchDown;
  bool isDrag = false;
  float fClickTime = -1.0f;
  float ClickDelayTime = 0.2f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartAt(engine::Vector3 pos);
  void ComputeRadii();
  engine::Event<bool>::Token mFullMpToken{};
  engine::Ref<engine::Behaviour> mHero;
};

// Registers ScrollCircle with the prefab loader (the template "Game/UI/MoveJoy" carries it).
void RegisterScrollCircle();
