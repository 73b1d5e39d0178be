// The HP bar over an entity, a UI component on the bar object (taken from "Game/UI/" + the entity's
// HPSliderName and put under the HP layer): the HP fill with a lagging red remainder and a hit line,
// the shield overlay, the hero's MP fill and, for the hero, divider lines every 200 HP (at most 40, further
// apart on a bigger maximum) on a bar whose width grows with max HP up to 1.75 times the max HP it started
// with. Shown while its count is above 0.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"

class EntityBase;
class EntityData;

#define HpSlider_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_HP) \
  F(engine::Ref<engine::Image>, Image_Fg) \
  F(engine::Ref<engine::Image>, Image_Fg_Reduce) \
  F(engine::Ref<engine::Image>, HP_Shield) \
  F(engine::Ref<engine::Image>, ImgMP) \
  F(engine::Ref<engine::Image>, Image_MP_Reduce) \
  F(engine::Ref<engine::Image>, Line) \
  F(engine::Ref<engine::Transform>, LineParent)

class HpSlider : public engine::Behaviour {
 public:
  static constexpr int32_t LineFrame = 8;      // frames of the hit line animation
  static constexpr float perHPWidth = 30.0f;   // bar width per quarter of base HP
  static constexpr float kWidthCap = 0.25f * 7.0f;
  // Dividers drawn at most: past 200 x this many HP each one stands for more (a bar of millions of HP
  // would otherwise build millions of images before the battle starts).
  static constexpr int64_t kMaxHPLines = 40;
  // What the numbers give the bar beyond HP (shields and MP land with the numbers); neutral by default.
  static inline std::function<int64_t(const EntityData&)> ShieldValueOf = [](const EntityData&) { return int64_t{0}; };
  static inline std::function<float(const EntityData&)> MPPercentOf = [](const EntityData&) { return 0.0f; };

  void Init(EntityBase* entity);
  void DeInit();
  void UpdateHP();
  void UpdateMP();
  void ShowHP(bool show);
  void ShowMP(bool show);
  // The hero's max-HP change: the bar's layout follows.
  void OnMaxHPUpdate(int64_t before, int64_t after);
  void OnMaxHPUpdateInternal();
  // The HP one divider stands for at this maximum: mPerHP, or a multiple of it past kMaxHPLines dividers.
  int64_t HPPerLine(int64_t max) const;
  // The lag fill and hit line, one frame.
  void StepFrame();
  // Places the bar over its owner.
  void Place();
  bool Shown() const { return ShowHPCount > 0; }
  float BarWidth() const;

  PREFAB_FIELDS(HpSlider, HpSlider_FIELDS)
  engine::SpritePtr SprMPNormal;
  engine::SpritePtr SprMPFull;

  engine::Ref<engine::GameObject> child;
  engine::Ref<engine::RectTransform> rectParent, rectHPBG, rectHPReduce, rectHP, rectShield, rectMP;

  EntityBase* entity = nullptr;
  engine::Ref<engine::Behaviour> entityAlive_;  // the entity, null once it is freed
  bool bReducingHP = false;
  float minReduceScale = 0.008f;
  float reducesHP = 0.0f;
  bool bUpdateLine = false;
  float bReducingHP_PosX = 0.0f;
  engine::Color LineColor{1, 1, 1, 0};
  int32_t LineIndex = 0;
  float maxHP = 0.0f;
  int64_t mPerHP = 200;
  std::vector<engine::Ref<engine::Image>> mHPLineList;
  std::deque<engine::Ref<engine::Image>> mHPLineCacheList;
  int32_t ShowHPCount = 1;
  bool mMPFull = false;  // the full MP sprite is shown

 protected:
  void Awake() override;
  void Update() override { StepFrame(); }
  void LateUpdate() override {
    // The bar lives in the UI layer: its entity can be freed without a teardown (a battle's release).
    if (entity != nullptr && !entityAlive_) entity = nullptr;
    Place();
  }

 private:
  void FindParts();
  void UpdateHPText();
  void UpdateHpShield();
  engine::Image* GetHPLine();
  void CacheHPLine(engine::Image* line);
  void LineAnimationStart();
  void LineAnimation();
  void LineAniationEnd();
  float HPFraction() const;
};
