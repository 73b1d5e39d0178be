/*
 * Turns one hit into a moving, fading label and steps it each frame until its life runs out. Init
 * has to come first: it picks the curves, text, colour and size, stores the start time and sets
 * mFlying, without which LateUpdate does nothing. LateUpdate derives one progress value from game
 * time, feeds it to the curves and adds the random drift to the entity's projected position.
 * Despawn ends the run and returns the object to the effect cache.
 */
#include "src/screens/battle/HPChanger.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/MathQor.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr const char* kBlockEffect = "Effect/Heroes/Rovu/Rovu_Block";
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
const engine::Color kYellow(255.0f / 255.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);

// Searches the element table in order; an element with no entry gets white.
engine::Color ElementColor(EElementType element) {
  for (const auto& [type, data] : EntityData::ElementData()) {
    if (type == element) return data.color;
  }
  return kWhite;
}
}  // namespace

// A type beyond the table falls back to the first entry, 0.6 seconds, so the divisor in LateUpdate
// is never zero.
float HPChanger::LifeTime(HitType type) {
  const auto index = static_cast<size_t>(type);
  return index < mTimes.size() ? mTimes[index] : mTimes[0];
}

void HPChanger::Awake() { Wake(); }

// Runs once, from Awake or from Init, whichever comes first. FontSize must be read before Init
// scales the text: read again after a critical hit, a size of 30 would already be 45 and would
// grow with every reuse.
void HPChanger::Wake() {
  if (mAwake) return;
  mAwake = true;
  mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  if (engine::Transform* t = transform()->Find("Text")) text = t->gameObject()->GetComponent<engine::Text>();
  if (text) FontSize = text->fontSize();
}

void HPChanger::Init(EntityBase* entity, const HitStruct& hit) {
  Wake();
  mFlying = true;
  mHitType = hit.type;
  curve_pos = BattleLogic::GetHPChangerAnimation(mHitType, 0);
  curve_scale = BattleLogic::GetHPChangerAnimation(mHitType, 1);
  curve_alpha = BattleLogic::GetHPChangerAnimation(mHitType, 2);
  starttime = Updater::AliveTime();
  percent = 0.0f;
  // The drift is split into equal steps, one per LateUpdate call: an OffsetX of 28 over 14 moves
  // gives 2 units a frame. It therefore depends on the frame count, while the curves depend on
  // time.
  OffsetX = GameLogic::Random(-50.0f, 50.0f);
  OffsetY = GameLogic::Random(0.0f, 30.0f);
  CurrentMoveCount = MoveCount;
  MovePer = engine::Vector3(OffsetX / MoveCount, OffsetY / MoveCount, 0.0f);
  MoveAll = engine::Vector3();
  m_Entity = entity;
  if (entity != nullptr) {
    entitypos = entity->position();
    if (entity->m_Body != nullptr && entity->m_Body->HPMask) entitybodypos = entity->m_Body->HPMask->localPosition();
  }
  // Without a text component the view still flies and despawns on time, since the flight state is
  // already set.
  if (!text) return;
  const std::string amount = std::to_string(hit.real_hit);
  // Every kind sets its size: a pooled view must not keep a critical hit's size for a heal.
  int32_t size = FontSize;
  // An element takes precedence over the hit type: an elemental critical hit shows the plain
  // amount in the element's colour, without the exclamation mark or the larger size.
  if (hit.element != EElementType::eNone) {
    text->SetText(amount);
    text->SetColor(ElementColor(hit.element));
    text->SetFontSize(size);
    return;
  }
  switch (mHitType) {
    case HitType::Crit:
      text->SetText(Utils::FormatString("{0}!", hit.real_hit));
      text->SetColor(kRed);
      // With the default scale of 1.5 a font size of 30 becomes 45; the cast drops any fraction.
      size = static_cast<int32_t>(CritFontScale * static_cast<float>(FontSize));
      break;
    case HitType::HeadShot:
      text->SetText(UiTexts::Get("爆头"));
      text->SetColor(kRed);
      size = static_cast<int32_t>(HeadShotFontScale * static_cast<float>(FontSize));
      break;
    case HitType::Add:
      text->SetText(Utils::FormatString("+{0}", hit.real_hit));
      text->SetColor(kGreen);
      break;
    case HitType::Block:
      // A block shows no number; the effect attached to the entity's EffectMask stands for it.
      text->SetText("");
      text->SetColor(kGrey);
      if (engine::GameObject* effect = BattleLogic::EffectGet(kBlockEffect)) {
        engine::Transform* anchor = entity && entity->m_Body ? entity->m_Body->EffectMask.get() : nullptr;
        if (anchor != nullptr) GameTools::SetParentNormal(effect->transform(), anchor);
      }
      break;
    case HitType::Miss:
      text->SetText(UiTexts::Get("Miss_UI"));
      text->SetColor(kYellow);
      break;
    case HitType::HPMaxChange: {
      // The sign is written separately by GetSymbolString, so the amount itself is made
      // non-negative: -20 gives 20.
      const int64_t absolute = hit.real_hit < 0 ? -hit.real_hit : hit.real_hit;
      text->SetText(Utils::FormatString("{0}{1}{2}", UiTexts::Get("生命上限"), MathQor::GetSymbolString(hit.real_hit),
                                        absolute));
      text->SetColor(hit.real_hit < 0 ? kRed : kGreen);
      break;
    }
    default:
      text->SetText(amount);
      text->SetColor(kWhite);
      break;
  }
  text->SetFontSize(size);
}

void HPChanger::LateUpdate() {
  if (!mFlying) return;
  // The number's own transform lives as long as the number runs: it is read from the component, not
  // through its handle, since with thousands of numbers in flight every life record read is a cache
  // miss. The entity's and the canvas group's handles are read together, so that their misses overlap;
  // nothing below destroys either.
  engine::Transform* placed = transform();
  EntityBase* entity = m_Entity.get();
  engine::CanvasGroup* group = mCanvasGroup.get();
  const float life = LifeTime(mHitType);
  // Progress runs from 0 to 1: with a life of 0.6 seconds, 0.3 seconds after the start gives 0.5.
  percent = MathQor::Clamp01((Updater::AliveTime() - starttime) / life);
  if (percent >= 1.0f) {
    Despawn();
    return;
  }
  // The number follows a living entity and stays where a removed one was.
  if (entity != nullptr) {
    entitypos = entity->position();
    if (entity->m_Body != nullptr && entity->m_Body->HPMask) entitybodypos = entity->m_Body->HPMask->localPosition();
  }
  if (CurrentMoveCount > 0) {
    --CurrentMoveCount;
    MoveAll = MoveAll + MovePer;
  }
  // The stored world position is projected again each frame, so the number keeps its place in the
  // world when the camera moves.
  screens = Utils::World2Screen(entitypos);
  if (curve_pos != nullptr) screens.y += entitybodypos.y * 23.0f * GameLogic::HeightScale + curve_pos->Evaluate(percent);
  const engine::Vector3 at = screens + MoveAll;
  if (engine::RectTransform* rect = Rect(placed)) {
    // Screen coordinates count from a corner and the anchored position from the centre, so half
    // the screen is taken off: on a width of 1000, x = 500 becomes 0.
    rect->SetAnchoredPosition({at.x - GameLogic::Width * 0.5f, at.y - GameLogic::Height * 0.5f});
  } else {
    placed->SetLocalPosition(at);
  }
  if (curve_scale != nullptr) {
    // A scale set again to what it was would still mark the number's text as moved.
    const engine::Vector3 scale = engine::Vector3::one() * curve_scale->Evaluate(percent);
    const engine::Vector3 was = placed->localScale();
    if (scale.x != was.x || scale.y != was.y || scale.z != was.z) placed->SetLocalScale(scale);
  }
  if (curve_alpha != nullptr && group != nullptr) group->SetAlpha(curve_alpha->Evaluate(percent));
}

// Caches the cast's result, a null one included, so that dynamic_cast runs only when the transform
// differs from the last one.
engine::RectTransform* HPChanger::Rect(engine::Transform* now) {
  if (now != mRectFor) {
    mRectFor = now;
    mRect = dynamic_cast<engine::RectTransform*>(now);
  }
  return mRect;
}

void HPChanger::Despawn() {
  // Clearing mFlying makes LateUpdate return at once while the view lies in the cache, and
  // dropping the entity leaves no link to the last target.
  mFlying = false;
  m_Entity = nullptr;
  BattleLogic::EffectCache(gameObject());
}
