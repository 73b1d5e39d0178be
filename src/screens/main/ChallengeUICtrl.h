// The challenge screen (window 42): the ladder of numbered challenges as a strip of stops, the card of
// the current one (number, success condition, extra conditions, reward) and its start button. After a
// won challenge the next opening glides from the won stop to the next. Filling the card creates the
// challenge's rules in the battle-run data; closing the window ends them, starting the battle keeps them.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "src/core/LocalObjctPool.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ScrollRectBase.h"

struct Activity;

#define ChallengeOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_ID) \
  F(engine::Ref<engine::GameObject>, dots)

// One stop of the ladder: the challenge number and the connector towards the next stop.
class ChallengeOneCtrl : public engine::Behaviour {
 public:
  void Init(int32_t index, const Activity* row, int32_t allcount);

  PREFAB_FIELDS(ChallengeOneCtrl, ChallengeOneCtrl_FIELDS)
  int32_t mIndex = 0;
  const Activity* mData = nullptr;
};

#define ChallengeConditionOneCtrl_FIELDS(F) F(engine::Ref<engine::Text>, Text_Condition)

class ChallengeConditionOneCtrl : public engine::Behaviour {
 public:
  void Init(const std::string& text) {
    if (Text_Condition) Text_Condition->SetText(text);
  }
  PREFAB_FIELDS(ChallengeConditionOneCtrl, ChallengeConditionOneCtrl_FIELDS)
};

#define ChallengeConditionUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_ConditionContent) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::GameObject>, copyitem)

// The extra conditions of the current challenge, one line each, 40 design pixels apart.
class ChallengeConditionUICtrl : public engine::Behaviour {
 public:
  static constexpr float kLineSpacing = 40.0f;

  void Init();
  int32_t LineCount() const { return static_cast<int32_t>(mLines.size()); }
  ChallengeConditionOneCtrl* Line(int32_t i) const { return mLines[static_cast<size_t>(i)].get(); }

  PREFAB_FIELDS(ChallengeConditionUICtrl, ChallengeConditionUICtrl_FIELDS)

 private:
  engine::Ref<LocalObjctPool> mPool;
  std::vector<engine::Ref<ChallengeConditionOneCtrl>> mLines;
};

#define ChallengeInfoCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Success) \
  F(engine::Ref<engine::Text>, Text_SuccessContent) \
  F(engine::Ref<engine::Text>, Text_RewardContent) \
  F(engine::Ref<engine::Text>, Text_RewardCount) \
  F(engine::Ref<engine::Text>, Text_ChallengeButton) \
  F(engine::Ref<engine::Image>, Image_RewardIcon) \
  F(engine::Ref<ButtonCtrl>, Button_Challenge) \
  F(engine::Ref<ChallengeConditionUICtrl>, mConditionUICtrl)

// The card of one challenge; its button starts that challenge's battle.
class ChallengeInfoCtrl : public engine::Behaviour {
 public:
  // Fills the card of row id; done (the ladder's end passed) hides the start button.
  void Init(int32_t id, bool done = false);
  void OnClickChallenge();
  // The reward line of a row: type, id and count.
  void ShowReward(const Activity& row);

  PREFAB_FIELDS(ChallengeInfoCtrl, ChallengeInfoCtrl_FIELDS)
  int32_t m_ID = 0;

 protected:
  void Awake() override;
};

#define ChallengeUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Shadow) \
  F(engine::Ref<ChallengeInfoCtrl>, mInfoCtrl) \
  F(engine::Ref<ScrollRectBase>, mScrollRect) \
  F(engine::Ref<engine::GridLayoutGroup>, scrollGroup) \
  F(engine::Ref<engine::GameObject>, copyitems) \
  F(engine::Ref<engine::GameObject>, copyitem)

class ChallengeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kAdvanceWaitSeconds = 0.5f;

  void OnInit() override;
  void OnOpen() override { InitUI(); }
  std::any OnGetEvent(const std::string&) override { return {}; }
  void InitUI();
  void PlayInfo(bool show);
  void MoveToNext();
  const std::vector<engine::Ref<ChallengeOneCtrl>>& Stops() const { return mStops; }

  PREFAB_FIELDS(ChallengeUICtrl, ChallengeUICtrl_FIELDS)
  std::vector<const Activity*> mList;
  int32_t mCurrentID = 0;

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<LocalObjctPool> mPool;
  std::vector<engine::Ref<ChallengeOneCtrl>> mStops;
  engine::Sequence mAdvance;
  engine::Tween mPop;
};
