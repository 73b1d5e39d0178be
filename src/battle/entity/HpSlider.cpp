/*
 * Turns an entity's HP, shield and MP into x scales of the bar's parts, where 1 is a full bar, and
 * keeps the bar over its owner on screen. Init binds the owner, fixes the width cap and, for the
 * player's own hero, lays out width and dividers. UpdateHP sets the fill at once and, on a loss,
 * arms the lagging fill; StepFrame then closes that gap frame by frame and fades the hit line once
 * it is closed. Parts are looked up by child name and may be missing, so the scale and width
 * helpers accept null.
 */
#include "src/battle/entity/HpSlider.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/core/ResourceManager.h"
#include "src/core/Utils.h"

namespace {
// Gives null for a missing parent, a missing child or a child whose transform is not a
// RectTransform.
engine::RectTransform* RectOf(engine::Transform* parent, const char* path) {
  engine::Transform* t = parent != nullptr ? parent->Find(path) : nullptr;
  return dynamic_cast<engine::RectTransform*>(t);
}
void SetScaleX(engine::Transform* t, float x) {
  if (t != nullptr) t->SetLocalScale(engine::Vector3(x, 1.0f, 1.0f));
}
float ScaleX(const engine::Transform* t) { return t != nullptr ? t->localScale().x : 0.0f; }
}  // namespace

void HpSlider::Awake() { FindParts(); }

// Without an HPSlider child nothing is set; child stays null, which makes Init look again.
void HpSlider::FindParts() {
  engine::Transform* c = transform()->Find("HPSlider");
  if (c == nullptr) return;
  child = c->gameObject();
  rectParent = dynamic_cast<engine::RectTransform*>(c);
  rectHPBG = RectOf(c, "HP_BG");
  rectHPReduce = RectOf(c, "HP_FG_Reduce");
  rectHP = RectOf(c, "HP_FG");
  rectShield = RectOf(c, "HP_FG_Blue");
  rectMP = RectOf(c, "MP");
}

float HpSlider::HPFraction() const {
  return entity != nullptr && entity->m_EntityData != nullptr ? entity->m_EntityData->GetHPPercent() : 0.0f;
}

void HpSlider::Init(EntityBase* owner) {
  if (!child) FindParts();
  entity = owner;
  entityAlive_ = owner;
  if (owner == nullptr || owner->m_EntityData == nullptr) return;
  // The cap comes from the maximum at Init and stays when the maximum grows later: a start of 600
  // caps the width at 1050 HP.
  maxHP = static_cast<float>(owner->m_EntityData->MaxHP) * kWidthCap;
  if (owner->IsSelf()) OnMaxHPUpdateInternal();
  UpdateHP();
}

void HpSlider::DeInit() {
  entity = nullptr;
  engine::Object::Destroy(gameObject());
}

void HpSlider::UpdateHP() {
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  const float fraction = HPFraction();
  // Compared before the fill is overwritten, since the old scale serves as the previous HP. A heal
  // does not arm the lag or the hit line.
  if (ScaleX(rectHP.get()) > fraction) {
    bReducingHP = true;
    LineAnimationStart();
  }
  SetScaleX(rectHP.get(), fraction);
  UpdateHPText();
  UpdateHpShield();
}

void HpSlider::UpdateHPText() {
  if (Text_HP && entity != nullptr) Text_HP->SetText(std::to_string(entity->m_EntityData->CurrentHP));
}

// Expects an entity with data, which UpdateHP has checked. A maximum of 0 gives an empty overlay
// instead of a division by zero; 150 shield on 600 HP gives 0.25.
void HpSlider::UpdateHpShield() {
  const EntityData& d = *entity->m_EntityData;
  const float shield = d.MaxHP > 0 ? static_cast<float>(ShieldValueOf(d)) / static_cast<float>(d.MaxHP) : 0.0f;
  SetScaleX(rectShield.get(), shield);
}

void HpSlider::UpdateMP() {
  if (!ImgMP || entity == nullptr || entity->m_EntityData == nullptr) return;
  const float fraction = MPPercentOf(*entity->m_EntityData);
  SetScaleX(ImgMP->transform(), fraction);
  // Full means exactly 1, so 0.99 keeps the normal sprite. A null sprite leaves the current one in
  // place.
  mMPFull = fraction == 1.0f;
  if (engine::SpritePtr s = mMPFull ? SprMPFull : SprMPNormal) ImgMP->SetSprite(s);
}

// Calls are counted, so overlapping hides need as many shows: from the initial 1, two hides give
// -1, one show gives 0 and the bar stays hidden, the next gives 1 and shows it.
void HpSlider::ShowHP(bool show) {
  ShowHPCount += show ? 1 : -1;
  if (child) child->SetActive(ShowHPCount > 0);
}

void HpSlider::ShowMP(bool show) {
  if (ImgMP) ImgMP->gameObject()->SetActive(show);
  UpdateMP();
}

// The layout reads MaxHP from the entity, not from after, so the entity's data must hold the new
// maximum before this call.
void HpSlider::OnMaxHPUpdate(int64_t before, int64_t after) {
  if (after - before != 0) BattleLogic::ShowHPMaxChange(after - before);
  OnMaxHPUpdateInternal();
}

float HpSlider::BarWidth() const { return rectParent ? rectParent->sizeDelta().x : 0.0f; }

void HpSlider::OnMaxHPUpdateInternal() {
  if (entity == nullptr || entity->m_EntityData == nullptr) return;
  const int64_t max = entity->m_EntityData->MaxHP;
  const int64_t perLine = HPPerLine(max);
  const int64_t n = perLine > 0 ? max / perLine : 0;
  while (static_cast<int64_t>(mHPLineList.size()) < n) {
    engine::Image* line = GetHPLine();
    // Dividers already listed still get their right places, since the spacing below comes from the
    // maximum and not from the list's size.
    if (line == nullptr) break;
    mHPLineList.emplace_back(line);
  }
  while (static_cast<int64_t>(mHPLineList.size()) > n) {
    CacheHPLine(mHPLineList.back().get());
    mHPLineList.pop_back();
  }
  // A base HP of 0 or less would divide by zero: the bar then counts the maximum as its base.
  int64_t base = entity->m_EntityData->attribute.GetHPBase();
  if (base <= 0) base = max;
  // With a base and starting maximum of 600, 600 HP gives 600 / 150 * 30 = 120 wide; 1200 HP is
  // cut to the cap of 1050 and gives 210.
  const float w = base > 0 ? std::min(maxHP, static_cast<float>(max)) / (static_cast<float>(base) * 0.25f) * perHPWidth
                           : 0.0f;
  auto width = [](engine::RectTransform* r, float value) {
    if (r != nullptr) r->SetSizeDelta({value, r->sizeDelta().y});
  };
  width(rectParent.get(), w);
  width(rectHPBG.get(), w);
  for (engine::RectTransform* r : {rectHP.get(), rectHPReduce.get(), rectShield.get()}) {
    if (r == nullptr) continue;
    r->SetAnchoredPosition({3.0f, 0.0f});
    width(r, w - 6.0f);
  }
  SetScaleX(rectShield.get(), 0.0f);
  if (rectMP) {
    rectMP->SetAnchoredPositionX(3.0f);
    width(rectMP.get(), w - 6.0f);
  }
  // Kept as a fraction so that a partial last step keeps its true length: 700 HP at 200 a divider
  // is 3.5 steps. At 600 HP and width 120 the dividers sit at x -20, 20 and 60, measured from the
  // bar's middle.
  const float lines = static_cast<float>(max) / static_cast<float>(perLine);
  for (size_t i = 0; i < mHPLineList.size(); ++i) {
    if (!mHPLineList[i]) continue;
    const float x = w * static_cast<float>(i + 1) / lines - w / 2.0f;
    mHPLineList[i]->transform()->SetLocalPosition(engine::Vector3(x, 0.0f, 0.0f));
  }
  UpdateHP();
}

// Rounding the quotient up keeps the count within the limit: 8200 HP holds 41 steps, so each
// divider stands for 400 HP and 20 are drawn. A result of 0 means no dividers.
int64_t HpSlider::HPPerLine(int64_t max) const {
  if (mPerHP <= 0 || max <= 0) return 0;
  const int64_t lines = max / mPerHP;
  if (lines <= kMaxHPLines) return mPerHP;
  // Each divider then stands for a whole number of steps, so that they still fall on round HP.
  return mPerHP * ((lines + kMaxHPLines - 1) / kMaxHPLines);
}

// Reuses a cached divider first, dropping entries whose image is gone. Gives null when the prefab,
// its copy or the copy's Image is missing.
engine::Image* HpSlider::GetHPLine() {
  while (!mHPLineCacheList.empty()) {
    engine::Ref<engine::Image> line = mHPLineCacheList.front();
    mHPLineCacheList.pop_front();
    if (!line) continue;
    line->gameObject()->SetActive(true);
    return line.get();
  }
  const engine::GameObject* prefab = ResourceManager::Load("Game/UI/HPLine");
  engine::Transform* parent = LineParent ? LineParent.get() : transform();
  engine::GameObject* o = prefab != nullptr ? engine::Object::Instantiate(prefab, parent) : nullptr;
  if (o == nullptr) return nullptr;
  o->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
  o->transform()->SetLocalEulerAngles(engine::Vector3());
  return o->GetComponent<engine::Image>();
}

void HpSlider::CacheHPLine(engine::Image* line) {
  if (line == nullptr) return;
  line->gameObject()->SetActive(false);
  mHPLineCacheList.emplace_back(line);
}

void HpSlider::StepFrame() {
  if (bReducingHP && rectHPReduce && rectHP) {
    const float lag = ScaleX(rectHPReduce.get());
    const float fill = ScaleX(rectHP.get());
    // The step is a 70th of the gap but at least 0.008, so the end does not crawl: a gap of 0.7
    // moves 0.01, a gap of 0.35 moves 0.008. When a step would pass the fill, the lag snaps onto
    // it and the line's fade begins on the next call.
    reducesHP = std::max((lag - fill) / 70.0f, minReduceScale);
    if (fill > lag - reducesHP) {
      SetScaleX(rectHPReduce.get(), fill);
      bReducingHP = false;
      bUpdateLine = true;
      return;
    }
    SetScaleX(rectHPReduce.get(), lag - reducesHP);
  }
  LineAnimation();
}

void HpSlider::LineAnimationStart() {
  if (!Line) return;
  // The line marks the new HP end on a span of 90 units centred on 0: half HP gives 0, full HP
  // gives 45.
  bReducingHP_PosX = HPFraction() * 90.0f - 45.0f;
  Line->transform()->SetLocalPosition(engine::Vector3(bReducingHP_PosX, 0.0f, 0.0f));
  Line->SetColor(engine::Color(1, 1, 1, 1));
  Line->transform()->SetLocalScale(engine::Vector3(1, 3, 1));
  LineIndex = LineFrame;
}

void HpSlider::LineAnimation() {
  if (!bUpdateLine || !Line) return;
  engine::Vector3 s = Line->transform()->localScale();
  s.y += 2.0f;
  Line->transform()->SetLocalScale(s);
  // LineIndex counts from 8 down to 0, so alpha falls from 1 to 0 in steps of 0.125 over nine
  // calls while the height grows from 3 to 21.
  Line->SetColor(engine::Color(1, 1, 1, static_cast<float>(LineIndex) * 0.125f));
  if (--LineIndex < 0) LineAniationEnd();
}

void HpSlider::LineAniationEnd() {
  bUpdateLine = false;
  Line->SetColor(LineColor);
  Line->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void HpSlider::Place() {
  // A dead owner's bar stays where it was last placed.
  if (entity == nullptr || entity->GetIsDead()) return;
  float height = 0.0f;
  if (entity->m_Body != nullptr && entity->m_Body->HPMask) height = entity->m_Body->HPMask->localPosition().y;
  engine::Vector3 screen = Utils::World2Screen(entity->position());
  screen.y += height * 23.0f;
  // Placed every frame: a bar's transform is a RectTransform itself, told by its type before any cast.
  engine::Transform* t = transform();
  auto* rect = t != nullptr && typeid(*t) == typeid(engine::RectTransform) ? static_cast<engine::RectTransform*>(t)
                                                                            : dynamic_cast<engine::RectTransform*>(t);
  if (rect != nullptr) {
    // Moves the origin from the screen's corner to its middle: a point at half the width and
    // height lands on 0, 0.
    rect->SetAnchoredPosition({screen.x - GameLogic::Width * 0.5f, screen.y - GameLogic::Height * 0.5f});
  }
}
