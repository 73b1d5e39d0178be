// The account level-up window (33): opened once per level gained, it holds one pause request while open,
// shows the new level and that level's currency rewards, grants them as it opens and waits for a tap.
#pragma once
#include <optional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "src/screens/main/LevelUpProxy.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"
#include "src/ui/UILineCtrl.h"

class LocalObjctPool;

#define LevelUpUICtrl_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<engine::Text>, Text_LevelUp) \
  F(engine::Ref<engine::Transform>, LevelUpItem) \
  F(engine::Ref<engine::Transform>, LevelItem) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<UILineCtrl>, mLineCtrl) \
  F(engine::Ref<engine::Transform>, rewardparent) \
  F(engine::Ref<TapToCloseCtrl>, mCloseCtrl) \
  F(engine::Ref<engine::GameObject>, copyreward)

class LevelUpUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kRewardStep = 70.0f;      // label spacing downwards
  static constexpr int32_t kLineFontSize = 40;
  static constexpr float kPopScale = 1.5f;
  static constexpr float kPopSeconds = 0.225f;
  static constexpr float kPopGap = 0.3f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();

  PREFAB_FIELDS(LevelUpUICtrl, LevelUpUICtrl_FIELDS)

  std::vector<engine::Ref<GoldTextCtrl>> mRewards;
  std::optional<LevelUpProxy::Transfer> mTransfer;

 protected:
  void OnDestroy() override;

 private:
  LocalObjctPool* mPool = nullptr;
  engine::Sequence mSeq;
  bool mPaused = false;
};
