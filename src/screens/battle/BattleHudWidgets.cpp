/*
 * Draws the battle HUD's bars, gold and wave countdown. The bars take their full widths from the
 * prefab in Awake and later show a fraction of them, so Awake has to run before Init resizes
 * anything. The experience bar is driven through update_ui by the progress animation, and the boss
 * bar hands its trailing fills to a helper that shrinks them from the Updater. The wave counter
 * runs on its own clock once SetInfo has given it data.
 */
#include "src/screens/battle/BattleHudWidgets.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"

namespace {
void SetWidth(engine::RectTransform* rect, float width) {
  if (rect == nullptr) return;
  rect->SetSizeDelta({width, rect->sizeDelta().y});
}
float Width(const engine::RectTransform* rect) { return rect ? rect->sizeDelta().x : 0.0f; }
void Play(engine::Animator* ani, const char* state) {
  if (ani != nullptr && ani->hasController()) ani->Play(state);
}
const EntityData* HeroData() {
  EntityHero* hero = BattleLogic::Self();
  return hero ? hero->m_EntityData.get() : nullptr;
}
}  // namespace

// --- BattleExpCtrl ---

void BattleExpCtrl::Awake() {
  ExpWidth = static_cast<int32_t>(Width(Exp_FG.get()));
  ExpBGWidth = static_cast<int32_t>(Width(Exp_BG.get()));
  // The shake and the fringe shift both work from this resting place.
  if (engine::GameObject* bar = Bar()) mBarAnchor = bar->transform()->localPosition();
}

engine::GameObject* BattleExpCtrl::Bar() const { return Ani_Exp ? Ani_Exp->gameObject() : nullptr; }

void BattleExpCtrl::Init() {
  SetWidth(Exp_FG.get(), 0);
  SetWidth(Exp_Add.get(), 0);
  SetWidth(Exp_Add1.get(), 0);
  SetWidth(Exp_BG.get(), 0);
  if (Exp_FG) Exp_FG->transform()->SetLocalScale(engine::Vector3());
  if (Text_Level) Text_Level->SetText("");
  // The callback uses this, which is why DeInit and OnDestroy clear the pool.
  engine::Sequence seq = mSequencePool.Get();
  seq.AppendInterval(0.5f).AppendCallback([this] {
    SetWidth(Exp_BG.get(), static_cast<float>(ExpBGWidth));
    SetWidth(Exp_Add.get(), static_cast<float>(ExpWidth));
    SetWidth(Exp_Add1.get(), static_cast<float>(ExpWidth));
    if (const EntityData* data = HeroData()) SetLevel(data->Level);
    Play(Ani_Exp.get(), ExpAnimationName);
    // Only the scale comes back; the fill's width stays 0 until update_ui sets it.
    if (Exp_FG) Exp_FG->transform()->SetLocalScale(engine::Vector3::one());
  });
}

void BattleExpCtrl::SetLevel(int32_t level) {
  if (!Text_Level) return;
  const EntityData* data = HeroData();
  if (data != nullptr && level == data->MaxLevel) {
    Text_Level->SetText("Lv.MAX");
  } else {
    Text_Level->SetText(Utils::FormatString("Lv.{0}", level));
  }
}

void BattleExpCtrl::update_ui(ProgressAniManager::ProgressTransfer& transfer) {
  SetLevel(transfer.currentlevel);
  SetWidth(Exp_FG.get(), static_cast<float>(ExpWidth) * transfer.percent());
  if (engine::GameObject* bar = Bar()) {
    // Each step offsets the fixed anchor by 2 on both axes, so shakes never add up, and the last
    // one puts the bar back exactly.
    engine::Vector3 at = mBarAnchor;
    if (!transfer.isend) {
      at.x += GameLogic::Random(0, 2) == 0 ? -2.0f : 2.0f;
      at.y += GameLogic::Random(0, 2) == 0 ? -2.0f : 2.0f;
    }
    bar->transform()->SetLocalPosition(at);
  }
  if (transfer.islevelup) Facade::Instance().SendNotification("BATTLE_LEVEL_UP");
}

// With bDropExp false the bar stays hidden whatever show asks.
void BattleExpCtrl::Show(bool show) {
  engine::GameObject* bar = Bar();
  if (bar == nullptr) return;
  if (!bDropExp) {
    bar->SetActive(false);
    return;
  }
  if (show) {
    bar->SetActive(true);
  } else {
    bar->SetActive(false);
    Play(Ani_Exp.get(), ExpAnimationName);
  }
}

// Adds to the anchor at each call: two calls with a height of 80 move it by 160. Awake must have
// run, as it overwrites the anchor.
void BattleExpCtrl::SetFringe() {
  mBarAnchor.y += static_cast<float>(PlatformHelper::GetFringeHeight());
  if (engine::GameObject* bar = Bar()) bar->transform()->SetLocalPosition(mBarAnchor);
}

// --- BattleUIBossHPCtrl ---

BattleUIBossHPCtrl::BattleUIBossHPCtrl(engine::RectTransform* t1_, engine::RectTransform* t2_, int32_t width_)
    : t1(t1_), t2(t2_), width(width_) {
  mUpdate = UpdateCallback::Of<&BattleUIBossHPCtrl::OnUpdate>(this);
  Updater::AddUpdate("BattleUIBossHPCtrl", mUpdate, false);
}

void BattleUIBossHPCtrl::Reduce(float endx) {
  // Hits during a running shrink only move the target; the delay counts from the first one.
  if (!bStart) starttime = Updater::AliveTime();
  bStart = true;
  // Removed and added again so that it is registered once, also after a DeInit.
  Updater::RemoveUpdate("BattleUIBossHPCtrl", mUpdate);
  Updater::AddUpdate("BattleUIBossHPCtrl", mUpdate, false);
  mEndX = endx;
}

void BattleUIBossHPCtrl::DeInit() {
  bStart = false;
  if (Updater::bCreate()) Updater::RemoveUpdate("BattleUIBossHPCtrl", mUpdate);
}

// From width 300 to a target of 230, it waits 0.2 s and then takes 1 s at 70 units per second. A
// target above the current width is reached in one step, since next is below it at once.
void BattleUIBossHPCtrl::OnUpdate(float delta) {
  if (!bStart || !t1 || Updater::AliveTime() - starttime < delay) return;
  float next = Width(t1.get()) - delta * speed;
  if (next < mEndX) {
    next = mEndX;
    bStart = false;
  }
  SetWidth(t1.get(), next);
  if (t2) t2->SetSizeDelta(t1->sizeDelta());
}

// --- BattleBossHPCtrl ---

void BattleBossHPCtrl::Awake() { BossHPWidth = static_cast<int32_t>(Width(BossHP_FG.get())); }

void BattleBossHPCtrl::Init() {
  if (!mBossHPCtrl) mBossHPCtrl = std::make_shared<BattleUIBossHPCtrl>(BossHP_FGReduce1.get(), BossHP_FGReduce.get(), BossHPWidth);
}

// bShow starts true, so the first call that has an effect is Show(false).
void BattleBossHPCtrl::Show(bool show) {
  if (show == bShow) return;
  bShow = show;
  if (!child) return;
  child->SetActive(show);
  if (show) Play(Ani_Boss.get(), BossAnimationName);
}

// value is the remaining share: 0.5 of a 400 wide bar gives 200. At 0 or less the bar is hidden
// instead, which a caller can read through IsShow.
void BattleBossHPCtrl::UpdateBossHP(float value) {
  Init();
  if (value > 0.0f) {
    SetWidth(BossHP_FG.get(), static_cast<float>(BossHPWidth) * value);
    mBossHPCtrl->Reduce(static_cast<float>(BossHPWidth) * value);
  } else {
    Show(false);
  }
}

void BattleBossHPCtrl::DeInit() {
  if (mBossHPCtrl) mBossHPCtrl->DeInit();
}

// --- BattleGoldCtrl ---

void BattleGoldCtrl::UpdateGold() {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  if (Text_Gold && data != nullptr) Text_Gold->SetText(std::to_string(static_cast<int64_t>(data->GetGold())));
}

// --- BattleLevelWaveCtrl ---

void BattleLevelWaveCtrl::SetInfo(const BattleLevelWaveData& data) {
  mData = data;
  starttime = Updater::AliveTime();
  if (child) child->SetActive(mData.showui);
  if (mData.showui) Refresh();
}

void BattleLevelWaveCtrl::SetActive(bool value) {
  if (child) child->SetActive(value);
}

void BattleLevelWaveCtrl::Update() {
  if (mData.showui) Refresh();
}

// With lasttime 10, 7.5 s in, 2.5 is left and shows as 3. Rounding up keeps 0 on show until left
// is down to -1, so the counter moves on about 11 s after the wave began.
void BattleLevelWaveCtrl::Refresh() {
  const float left = starttime - Updater::AliveTime() + static_cast<float>(mData.lasttime);
  const int32_t seconds = static_cast<int32_t>(std::ceil(left));
  if (Text_Wave) {
    Text_Wave->SetText(Utils::FormatString("{0}:{1}/{2}     {3}:{4}", UiTexts::Get("battle_level_wave"), mData.currentwave,
                                           mData.maxwave, UiTexts::Get("battle_level_nexttime"),
                                           UiTexts::Get("倒计时_s", {seconds})));
  }
  if (seconds < 0) {
    ++mData.currentwave;
    // With maxwave 3, going from 1 to 2 starts a fresh clock; at 3 no further wave is due and the
    // widget hides.
    if (mData.currentwave < mData.maxwave) {
      starttime = Updater::AliveTime();
    } else {
      mData.showui = false;
      if (child) child->SetActive(false);
    }
  }
}

// --- BattleLevelAchieveCtrl ---

void BattleLevelAchieveCtrl::Show(bool value) {
  if (child) child->SetActive(value);
  bShow = value;
  if (value && mCondition) {
    engine::Object::Destroy(mCondition->gameObject());
    // Cleared at once so that Update does not refresh the destroyed widget.
    mCondition = nullptr;
  }
}

void BattleLevelAchieveCtrl::Update() {
  if (bShow && mCondition) mCondition->Refresh();
}
