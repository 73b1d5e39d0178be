/*
 * Shows the skills a chapter unlocks as rows of icons that appear one after another. Awake builds
 * the icon pool, which has to exist by the time the callbacks run. Init collects the icons of the
 * previous run and then only queues callbacks and pauses on the caller's sequence, so an icon is
 * taken from the pool and placed when its turn comes.
 */
#include "src/screens/main/UnlockStageSkillCtrl.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/core/LocalObjctPool.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr float kIconPause = 0.05f;
constexpr float kIconFade = 0.2f;
constexpr float kIconRise = 50.0f;
}  // namespace

void UnlockStageSkillOneCtrl::Init(int32_t skillid) {
  // Looked up once and kept, because pooled icons are initialised again and again.
  if (!mCanvasGroup) mCanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skillid);
  if (Image_Icon) Image_Icon->SetSprite(row ? SpriteManager::GetSkillIcon(row->SkillIcon) : nullptr);
}

void UnlockStageSkillCtrl::Awake() {
  mPool = gameObject()->AddComponent<LocalObjctPool>();
  if (copyitem) {
    mPool->CreateCache<UnlockStageSkillOneCtrl>(copyitem.get());
    copyitem->SetActive(false);
  }
}

int32_t UnlockStageSkillCtrl::GetUnlockSkillCount(int32_t stage) {
  return static_cast<int32_t>(LocalModelManager::Instance().SkillChapterModel().GetSkillsByStage(stage).size());
}

void UnlockStageSkillCtrl::DeInit() {
  if (mPool) mPool->Collect<UnlockStageSkillOneCtrl>();
}

void UnlockStageSkillCtrl::Init(engine::Sequence& seq, int32_t stage) {
  DeInit();
  if (Text_SkillContent) Text_SkillContent->SetText(UiTexts::Get("UnlockStage_Skill"));
  const std::vector<int32_t> skills = LocalModelManager::Instance().SkillChapterModel().GetSkillsByStage(stage);
  // The width of the first row, at most kPerLine; later rows start at the same x even when they
  // are shorter.
  const int32_t n = std::clamp(static_cast<int32_t>(skills.size()), 0, kPerLine);
  // Centres the first row on 0: three icons start at -kIconStep and stand at -1, 0 and 1 steps,
  // two stand at -0.5 and 0.5.
  const float startx = static_cast<float>(1 - n) * kIconStep * 0.5f;
  engine::Ref<UnlockStageSkillCtrl> self = this;
  for (int32_t i = 0; i < static_cast<int32_t>(skills.size()); ++i) {
    const int32_t skill = skills[i];
    seq.AppendCallback([self, i, skill, startx] {
      // The callback runs later, when the control may already be gone, hence the held reference
      // and this test.
      if (!self || !self->mPool) return;
      UnlockStageSkillOneCtrl* icon = self->mPool->DeQueue<UnlockStageSkillOneCtrl>();
      if (icon == nullptr) return;
      if (self->child) icon->transform()->SetParent(self->child->transform(), false);
      // Whole-number division gives the row: i = kPerLine is the first icon of the second row, one
      // step lower.
      const float line = -static_cast<float>(i / kPerLine) * kIconStep;
      // Starts kIconRise below its place; the move further down lifts it to line while it fades
      // in.
      icon->transform()->SetLocalPosition({startx + static_cast<float>(i % kPerLine) * kIconStep, line - kIconRise, 0.0f});
      icon->Init(skill);
      if (icon->mCanvasGroup) {
        icon->mCanvasGroup->SetAlpha(0.0f);
        engine::UiTweens::Fade(icon->mCanvasGroup.get(), 1.0f, kIconFade);
      }
      engine::TransformTweens::LocalMoveY(icon->transform(), line, kIconFade);
    });
    // Shorter than the fade, so icons overlap: the second starts at 0.05 s while the first fades
    // until 0.2 s.
    seq.AppendInterval(kIconPause);
  }
}
