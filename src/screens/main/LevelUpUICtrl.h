// The account level-up window (33): opened once per level gained, it holds one pause request while open,
// shows the new level and that level's currency rewards, grants them as it opens and waits for a tap.
#pragma once
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "src/screens/main/LevelUpProxy.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"
#include "src/ui/UILineCtrl.h"

class LocalObjctPool;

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

  // Set in the template.
  engine::Ref<engine::Text> Text_LevelUp;
  engine::Ref<engine::Transform> LevelUpItem;
  engine::Ref<engine::Transform> LevelItem;
  engine::Ref<engine::Text> Text_Level;
  engine::Ref<UILineCtrl> mLineCtrl;
  engine::Ref<engine::Transform> rewardparent;
  engine::Ref<TapToCloseCtrl> mCloseCtrl;
  engine::Ref<engine::GameObject> copyreward;

  std::vector<engine::Ref<GoldTextCtrl>> mRewards;
  std::optional<LevelUpProxy::Transfer> mTransfer;

 protected:
  void OnDestroy() override;

 private:
  LocalObjctPool* mPool = nullptr;
  engine::Sequence mSeq;
  bool mPaused = false;
};
