// The account level and experience bar, with the level-up animation the game-over, idle-reward and
// level-up windows play. The save is written at once; the animation only shows what was written.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "src/ui/ProgressCtrl.h"


#define MainUIBattleLevelCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<ProgressCtrl>, mProgress) \
  F(float, progresstime, 1.0f) /* seconds for a full bar */

class MainUIBattleLevelCtrl : public engine::Behaviour {
 public:
  void UpdateLevel();
  void SetLevel(int32_t level);
  void SetExp(int64_t current, int64_t max);
  // Adds the experience to the save and, with a parent sequence, appends the bar's fills and one
  // level-up window per level gained (each pauses the parent until it closes). Seconds the fills take;
  // 0 at the top level (nothing written).
  float AddExpAnimation(int32_t addexp, engine::Sequence* seqparent);

  PREFAB_FIELDS(MainUIBattleLevelCtrl, MainUIBattleLevelCtrl_FIELDS)
};
