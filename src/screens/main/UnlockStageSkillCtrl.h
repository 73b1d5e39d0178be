// The battle skills a newly unlocked chapter brings, as icons that fade in one after another, five to a
// line; and one such icon.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"


#define UnlockStageSkillOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup)

class UnlockStageSkillOneCtrl : public engine::Behaviour {
 public:
  void Init(int32_t skillid);

  PREFAB_FIELDS(UnlockStageSkillOneCtrl, UnlockStageSkillOneCtrl_FIELDS)
};

#define UnlockStageSkillCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::GameObject>, copyitem) \
  F(engine::Ref<engine::Text>, Text_SkillContent)

class UnlockStageSkillCtrl : public engine::Behaviour {
 public:
  static constexpr int32_t kPerLine = 5;
  static constexpr float kIconStep = 145.0f;  // design units between icons and between lines

  // Appends one callback per skill to the sequence, each placing and fading in the next icon.
  void Init(engine::Sequence& seq, int32_t stage);
  void DeInit();
  static int32_t GetUnlockSkillCount(int32_t stage);

  PREFAB_FIELDS(UnlockStageSkillCtrl, UnlockStageSkillCtrl_FIELDS)

 protected:
  void Awake() override;

 private:
  engine::Ref<LocalObjctPool> mPool;
};
