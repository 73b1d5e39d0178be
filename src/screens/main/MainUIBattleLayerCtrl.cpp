/*
 * Shows progress towards the next layer chest on a button. SetLayer takes the current total and
 * the next chest's total and derives the enabled flag, the stage label, the badge and the chest's
 * rotation from them. Awake wires the click and starts a bob that runs whatever that state is.
 * mMax is kept between calls so that a language change can rebuild the label without a new
 * SetLayer.
 */
#include "src/screens/main/MainUIBattleLayerCtrl.h"

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr float kBobHeight = 7.0f;   // design units
constexpr float kBobSeconds = 1.4f;  // each way
}  // namespace

void MainUIBattleLayerCtrl::Awake() {
  if (Button_Layer) {
    Button_Layer->SetDepondNet(true);
    Button_Layer->onClick = [this] {
      if (OnLayerClick) OnLayerClick();
    };
  }
  if (BoxTran) {
    engine::RectTransform* box = BoxTran.get();
    // The resting height is read once; every tween step then writes a height between y and y + 7,
    // so another vertical move of the box would be overwritten.
    const float y = box->anchoredPosition().y;
    engine::Ref<engine::RectTransform> alive = BoxTran;
    engine::Tweens::Float(y, y + kBobHeight, kBobSeconds, [alive](float v) {
      if (alive) alive->SetAnchoredPositionY(v);
    })
        .SetDelay(GameLogic::Random(0.0f, 1.0f))
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink([alive] { return static_cast<bool>(alive); });
  }
}

void MainUIBattleLayerCtrl::SetLayer(int32_t current, int32_t max) {
  mMax = max;
  // Reaching the total exactly is enough: 30 of 30 enables, 29 of 30 does not.
  bEnable = current >= max;
  UpdateStageCount();
  LocalSave* save = LocalSave::Instance();
  const int32_t count =
      LocalModelManager::Instance().BoxChapterModel().GetOpenCount(current, save->mStage()->BoxLayerID);
  if (mRedCtrl) {
    mRedCtrl->SetType(RedNodeType::eRedCount);
    mRedCtrl->SetValue(count);
  }
  if (BoxAni) {
    BoxAni->SetEnabled(count > 0);
    if (count > 0) {
      BoxAni->Play("BoxChestRotating");
    } else if (BoxTran) {
      // A stopped clip leaves the chest wherever it was in its turn, so angle and scale are put
      // back; the position belongs to the bob.
      BoxTran->SetLocalEulerAngles(engine::Vector3::zero());
      BoxTran->SetLocalScale(engine::Vector3::one());
    }
  }
}

void MainUIBattleLayerCtrl::UpdateStageCount() {
  int32_t chapter = 0;
  int32_t stage = 0;
  LocalSave::Instance()->mStage()->GetLayerBoxStageLayer(mMax, chapter, stage);
  if (Text_StageCount) {
    Text_StageCount->SetText(UiTexts::Get("Main_StageCount", {std::to_string(chapter) + "-" + std::to_string(stage)}));
    if (mMax >= kNoFurtherChest) Text_StageCount->gameObject()->SetActive(false);
  }
}

void MainUIBattleLayerCtrl::OnLanguageChange() {
  if (Text_Stage) Text_Stage->SetText(UiTexts::Get("Main_StageChest"));
  UpdateStageCount();
}
