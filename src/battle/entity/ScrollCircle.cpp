/*
 * Turns one finger's touch into joystick data and sends it out through the static start, moving
 * and end events. A touch-down fixes the origin, each drag is measured from it by DealDrag, which
 * refills m_Data, and the event then carries that same m_Data. While a double-tap action is set,
 * the start waits for the first drag. The radii that limit the knob come from the tuning values
 * and are computed again whenever those change.
 */
#include "src/battle/entity/ScrollCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/ui/SettingDebugMediator.h"
#include "src/core/GameLogic.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"

namespace {
constexpr float kTiny = 1e-5f;

// Shortens a vector to the radius and keeps its direction: (30, 40) with radius 40 becomes (24,
// 32). The tiny-length test avoids dividing by almost zero.
engine::Vector2 Limit(engine::Vector2 v, float radius) {
  const float length = v.magnitude();
  if (length <= radius) return v;
  if (length <= kTiny) return engine::Vector2();
  return v * (radius / length);
}
}  // namespace

ScrollCircle::~ScrollCircle() {
  // The handler added in Awake captures this, so it must be removed before the joystick goes away.
  // The cast gives null when the hero is already gone.
  if (auto* hero = dynamic_cast<EntityBase*>(mHero.get())) hero->OnFullMPAction.Remove(mFullMpToken);
}

void ScrollCircle::Awake() {
  ClickDelayTime = SettingDebugMediator::DoubleClick();
  if (child) StartPos = child->transform()->localPosition();
  // The knob's scale must be set before OnValueChange below, because ComputeRadii reads it back.
  if (touch) touch->transform()->SetLocalScale(engine::Vector3::one() * (SettingDebugMediator::JoyScaleTouch() / 100.0f));
  m_Data.name = JoyDic(JoyType);
  if (JoyType == JoyNameType::MoveJoy) m_Data.action = "Run";
  OnValueChange();
  // The callback is a single static slot, so the joystick that woke last owns it. The Ref makes a
  // call after its destruction do nothing.
  SettingDebugMediator::OnValueChange = [self = engine::Ref<ScrollCircle>(this)] {
    if (self) self->OnValueChange();
  };
  m_Data.direction = engine::Vector3();
  if (EntityHero* hero = BattleLogic::Self()) {
    mHero = hero;
    mFullMpToken = hero->OnFullMPAction.Add([this](bool full) { SetShow(full); });
    // The event reports later changes only through its handler, so the present MP state is applied
    // once here.
    SetShow(hero->m_EntityData && hero->m_EntityData->GetMPPercent() == 1.0f);
  }
}

void ScrollCircle::ComputeRadii() {
  // A radius below 0 counts as 0: a knob wider than the base must not turn the direction round.
  const float radiusScale = SettingDebugMediator::JoyRadius() / 100.0f;
  const float baseWidth = child ? child->rect().width : 0.0f;
  mRadius = std::max(0.0f, baseWidth * 0.5f * radiusScale);
  mRadiusSmall = mRadius;
  if (TouchIn && touch) {
    // Half the knob is taken off so that it stays inside the base. With a base 200 wide, a knob 80
    // wide and all scales at 1, the radii are 100 and 60.
    const float knob = touch->rect().width * 0.5f * radiusScale * touch->transform()->localScale().x;
    mRadiusSmall = std::max(0.0f, mRadius - knob);
  }
  const float bg = SettingDebugMediator::JoyScaleBG() / 100.0f;
  mRadius = std::max(0.0f, mRadius * bg);
  mRadiusSmall = std::max(0.0f, mRadiusSmall * bg);
}

void ScrollCircle::OnValueChange() {
  ComputeRadii();
  if (child) child->transform()->SetLocalScale(engine::Vector3::one() * (SettingDebugMediator::JoyScaleBG() / 100.0f));
  if (direction) direction->gameObject()->SetActive(isShowDirection);
}

engine::Vector3 ScrollCircle::GetPos(engine::Vector2 screen) {
  // The event system reports design pixels over the whole UI, y up: the design width and the height
  // that follows from the screen's aspect.
  const float w = static_cast<float>(engine::Screen::designWidth());
  const float h = static_cast<float>(engine::Screen::designHeight());
  // Moves the origin to the screen centre: with a design width of 720, x = 540 gives 180.
  return engine::Vector3((screen.x / w - 0.5f) * w, (screen.y / h - 0.5f) * h, 0.0f);
}

void ScrollCircle::OnPointerDown(engine::PointerEventData& e) {
  mTouchID = e.pointerId;
  OnPointerDown(GetPos(e.position));
}

void ScrollCircle::OnPointerDown(engine::Vector3 pos) {
  if (isDisable) return;
  isDrag = false;
  if (OnDoubleClick) {
    const float now = Updater::AliveTime();
    // −1 means no tap is pending. With a delay of 0.2, taps at 5.00 and 5.15 fire the action and
    // clear the time, so a third at 5.25 only opens a new pair.
    if (fClickTime >= 0.0f && now - fClickTime < ClickDelayTime) {
      fClickTime = -1.0f;
      if (BattleLogic::Self() != nullptr) OnDoubleClick();
    } else {
      fClickTime = now;
    }
    // A drag that follows starts the stick from where the finger came down
    posTouchDown = pos;
    return;
  }
  StartAt(pos);
}

void ScrollCircle::StartAt(engine::Vector3 pos) {
  posTouchDown = pos;
  isTouchDown = true;
  if (child) child->transform()->SetLocalPosition(pos);
  Origin = engine::Vector2(pos.x, pos.y);
  // Origin equals pos here, so the start event carries length 0 and no direction.
  DealDrag(pos.x, pos.y, true);
  On_JoyTouchStart.Invoke(m_Data);
}

void ScrollCircle::OnDrag(engine::PointerEventData& e) {
  if (e.pointerId != mTouchID || isDisable) return;
  const engine::Vector3 pos = GetPos(e.position);
  if (!isTouchDown) {
    if (child) child->gameObject()->SetActive(true);
    // From the touch-down point, so the first drag already steers
    StartAt(posTouchDown);
  }
  isDrag = true;
  DealDrag(pos.x, pos.y, true);
  On_JoyTouching.Invoke(m_Data);
}

void ScrollCircle::DealDrag(float pos_x, float pos_y, bool updateui) {
  engine::Vector2 offset(pos_x - Origin.x, pos_y - Origin.y);
  offset = Limit(offset, mRadius);
  offset = Limit(offset, mRadiusSmall);
  const float length = offset.magnitude();
  const engine::Vector2 unit = length <= kTiny ? engine::Vector2() : offset * (1.0f / length);
  m_Data.length = length;
  // The stick's y becomes the world's z, stretched by RoomScaleZ, so the direction is not always
  // of length 1. An offset of (30, 40) inside both radii gives length 50 and direction (0.6, 0,
  // 0.8 × RoomScaleZ).
  m_Data.direction = engine::Vector3(unit.x, 0.0f, unit.y * GameLogic::RoomScaleZ);
  m_Data.angle = Utils::getAngle(m_Data.direction);
  if (!updateui) return;
  if (touch) touch->transform()->SetLocalPosition(engine::Vector3(offset.x, offset.y, 0.0f));
  if (direction) direction->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -m_Data.angle));
}

void ScrollCircle::OnPointerUp(engine::PointerEventData& e) {
  if (e.pointerId != mTouchID || isDisable) return;
  isTouchDown = false;
  // A drag cancels the pending tap, so the next touch cannot complete a double tap with it.
  if (isDrag) fClickTime = -1.0f;
  // Listeners still get the last direction here. The event also follows a tap that never started
  // the stick, so an end can come without a start.
  On_JoyTouchEnd.Invoke(m_Data);
  if (child) child->transform()->SetLocalPosition(StartPos);
  if (touch) touch->transform()->SetLocalPosition(engine::Vector3());
  if (direction) direction->SetLocalEulerAngles(engine::Vector3());
}

void ScrollCircle::SetShow(bool isShow) {
  if (joyBG) joyBG->SetColor(isShow ? engine::Color(1.0f, 1.0f, 1.0f, 1.0f) : blurColor);
}

void ScrollCircle::OnEnable() {
  isDisable = false;
  isTouchDown = false;
  if (engine::Transform* parent = transform()->parent()) parent->SetAsFirstSibling();
}

void ScrollCircle::OnDisable() {
  isDisable = true;
  // Cleared so that the first drag after enabling goes through StartAt again.
  isTouchDown = false;
}

void ScrollCircle::ReadJoyType(ScrollCircle& s, const engine::FieldReader& f) {
  if (f.Has("JoyType")) s.JoyType = f.String("JoyType") == "AttackJoy" ? JoyNameType::AttackJoy : JoyNameType::MoveJoy;
}

void RegisterScrollCircle() {
  engine::ComponentTypes::Register<ScrollCircle>("ScrollCircle", &ScrollCircle::ReadFields);
}
