// The windows on the six-slot wheel: the in-battle lucky wheel (12: one free spin of experience, skills
// and an HP addition, then the advert wheel beside it), the advert wheel (70: a spin for a rewarded
// video), the reward wheel (35: the run's reward multiplier, shown at 50 gems and free) and the first-gold
// wheel (61: met once per run, it must be spun). The last three close on the wheel's first result.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SequencePool.h"
#include "src/screens/battle/encounters/AdTurnTableCtrl.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

// A chapter column's slots ("kind,amount": kind 1 gold, else gems; an amount below 1 or unparsable an
// Empty slot), at most six, entry i with quality i of the window's list, padded with Empty of quality 0.
std::vector<TurnTableData> ChapterTurnSlots(const std::vector<std::string>& column, const std::vector<int32_t>& qualities);
// The current chapter's AdTurn or GoldTurn column.
const std::vector<std::string>& ChapterAdTurn();
const std::vector<std::string>& ChapterGoldTurn();

#define GameTurnTableUICtrl_FIELDS(F)                      \
  F(engine::Ref<engine::RectTransform>, gameturnparent)    \
  F(engine::Ref<ButtonCtrl>, Button_Start)                 \
  F(engine::Ref<GameTurnTableCtrl>, mTurnCtrl)             \
  F(engine::Ref<engine::Text>, Text_Title)                 \
  F(engine::Ref<engine::Text>, Text_Start)                 \
  F(engine::Ref<AdTurnTableCtrl>, mAdTurnCtrl)

class GameTurnTableUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t HPAddSkill = 1100001;
  static constexpr int32_t SkillRedraws = 100;

  PREFAB_FIELDS(GameTurnTableUICtrl, GameTurnTableUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // The free wheel's six contents.
  std::vector<TurnTableData> InitUI();
  // Whether the skill may stand on the free wheel (no weapon skill, a SkillBattle row, no arrow kind).
  static bool SkillFits(int32_t skillId);

  TurnTableType resultType = TurnTableType::eInvalid;
  SequencePool mSeqPool;
  float adx = 0;

 private:
  void OnTurnEnd(const TurnTableData& data);
  EncounterFrame::PauseHold mPause;
};

#define EventAdTurnTableUICtrl_FIELDS(F)           \
  F(engine::Ref<engine::Text>, Text_Title)         \
  F(engine::Ref<engine::Text>, Text_Turn)          \
  F(engine::Ref<ButtonCtrl>, Button_Cancel)        \
  F(engine::Ref<ButtonCtrl>, Button_Ad)            \
  F(engine::Ref<GameTurnTableCtrl>, mTurnCtrl)

class EventAdTurnTableUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* Placement = "TurnTable";
  PREFAB_FIELDS(EventAdTurnTableUICtrl, EventAdTurnTableUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  bool bStartTurn = false;
  TurnTableType resultType = TurnTableType::eInvalid;
  std::vector<int32_t> qualities{1, 1, 1, 2, 2, 3};

 private:
  void OnVideo();
  void ShowButtons(bool show);
  EncounterFrame::PauseHold mPause;
  EncounterFrame::VideoListener mVideo;
};

#define EventRewardTurnUICtrl_FIELDS(F)            \
  F(engine::Ref<engine::Text>, Text_Title)         \
  F(engine::Ref<ButtonCtrl>, Button_Start)         \
  F(engine::Ref<ButtonCtrl>, Button_Close)         \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl)          \
  F(engine::Ref<GameTurnTableCtrl>, mTurnCtrl)

class EventRewardTurnUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t ShownPrice = 50;  // gems shown on the label; the spin takes none
  PREFAB_FIELDS(EventRewardTurnUICtrl, EventRewardTurnUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  TurnTableType resultType = TurnTableType::eInvalid;
  std::vector<int32_t> qualities{1, 1, 1, 2, 2, 3};

 private:
  EncounterFrame::PauseHold mPause;
};

#define EventFirstGoldUICtrl_FIELDS(F)             \
  F(engine::Ref<engine::Text>, Text_Title)         \
  F(engine::Ref<ButtonCtrl>, Button_Start)         \
  F(engine::Ref<engine::Text>, Text_Start)         \
  F(engine::Ref<GameTurnTableCtrl>, mTurnCtrl)

class EventFirstGoldUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(EventFirstGoldUICtrl, EventFirstGoldUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  TurnTableType resultType = TurnTableType::eInvalid;
  std::vector<int32_t> qualities{1, 1, 1, 3, 3, 4};

 private:
  EncounterFrame::PauseHold mPause;
};

class GameTurnTableMediator : public MediatorBase {
 public:
  GameTurnTableMediator() : MediatorBase("GameTurnTableMediator", "GameTurnTableUIPanel") {}
};
class EventAdTurnTableMediator : public MediatorBase {
 public:
  EventAdTurnTableMediator() : MediatorBase("EventAdTurnTableMediator", "EventAdTurnTableUIPanel") {}
};
class EventRewardTurnMediator : public MediatorBase {
 public:
  EventRewardTurnMediator() : MediatorBase("EventRewardTurnMediator", "EventRewardTurnUIPanel") {}
};
class EventFirstGoldMediator : public MediatorBase {
 public:
  EventFirstGoldMediator() : MediatorBase("EventFirstGoldMediator", "EventFirstGoldUIPanel") {}
};
