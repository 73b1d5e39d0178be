// The game-over controllers of the tower (4001), the boss event (daily 501) and the defence-time match
// (3101). The tower settles the floor (a won floor grants its reward and unlocks the next, a lost one costs
// a ticket) and returns to the tower window; the boss event grants the loot, the run's gold and the boss
// rewards earned by the HP taken off the boss, all at the settlement so that leaving the game on this
// screen keeps them; the match shows its result and settles nothing. Each settles once per run.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/ui/Slider.h"
#include "src/screens/battle/GameOverUICtrl.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/TapToCloseCtrl.h"

#define GameOverTowerCtrl_FIELDS(F)                          \
  F(engine::Ref<ButtonCtrl>, Button_Close)                   \
  F(engine::Ref<engine::RectTransform>, rectTittle)          \
  F(engine::Ref<engine::RectTransform>, Title_Left)          \
  F(engine::Ref<engine::RectTransform>, Title_Right)         \
  F(engine::Ref<engine::RectTransform>, rectBG)              \
  F(engine::Ref<engine::RectTransform>, topnode)             \
  F(engine::Ref<engine::GameObject>, stageparent)            \
  F(engine::Ref<engine::Text>, labelFloor)                   \
  F(engine::Ref<engine::Text>, txtCurrentFloor)              \
  F(engine::Ref<engine::GameObject>, objTicket)              \
  F(engine::Ref<engine::GameObject>, getparent)              \
  F(engine::Ref<engine::GameObject>, getparents)             \
  F(engine::Ref<engine::RectTransform>, mScrollContent)      \
  F(engine::Ref<engine::Text>, Text_Get)                     \
  F(engine::Ref<engine::Text>, Text_Close)                   \
  F(engine::Ref<engine::ScrollRect>, mScrollRect)            \
  F(engine::Ref<engine::Image>, viewpoint)                   \
  F(engine::Ref<GameOver_NoNetCtrl>, mNoNetCtrl)             \
  F(engine::Ref<MainUIBattleLevelCtrl>, mLevelCtrl)          \
  F(std::vector<engine::Ref<engine::GameObject>>, wins)      \
  F(std::vector<engine::Ref<engine::GameObject>>, loses)

class GameOverTowerCtrl : public GameOverModeCtrlBase {
 public:
  // Artifacts a won floor unlocks, by their position in the artifact list.
  static constexpr int32_t ArtifactFloor10 = 5, ArtifactFloor25 = 2;

  PREFAB_FIELDS(GameOverTowerCtrl, GameOverTowerCtrl_FIELDS)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification&) override {}
  void OnLanguageChange() override;
  void PlayGet() override;
  void OnClickClose();

  int32_t gostage = 0;  // the run's layer; 0 on a lost floor
  int32_t floor = 0;    // the floor fought, read before a win moves the record on
  int32_t getExp = 0;
  std::vector<DropModel::DropData> mDropDatas;  // the floor's rewards

 protected:
  Frame Parts() override;

 private:
  void ResetView();
  void Settle(bool grant);
  void BuildTimeline();
  engine::Sequence mTicketSeq;
};

#define GameOverBossEvent_FIELDS(F)                          \
  F(engine::Ref<engine::RectTransform>, Image_Title)         \
  F(engine::Ref<engine::RectTransform>, Title_Left)          \
  F(engine::Ref<engine::RectTransform>, Title_Right)         \
  F(engine::Ref<engine::RectTransform>, Image_BG)            \
  F(engine::Ref<engine::GameObject>, stageparent)            \
  F(engine::Ref<engine::GameObject>, goldparent)             \
  F(engine::Ref<engine::GameObject>, getparent)              \
  F(engine::Ref<engine::GameObject>, getparents)             \
  F(engine::Ref<engine::RectTransform>, topnode)             \
  F(engine::Ref<engine::RectTransform>, mScrollContent)      \
  F(engine::Ref<engine::Text>, Text_GoldName)                \
  F(engine::Ref<engine::Text>, Text_Get)                     \
  F(engine::Ref<engine::Text>, Text_Close)                   \
  F(engine::Ref<GoldTextCtrl>, mScoreCtrl)                   \
  F(engine::Ref<engine::ScrollRect>, mScrollRect)            \
  F(engine::Ref<engine::Image>, viewpoint)                   \
  F(engine::Ref<ButtonCtrl>, Button_Close)                   \
  F(engine::Ref<GameOver_NoNetCtrl>, mNoNetCtrl)             \
  F(engine::Ref<GameOverChallengeCtrl>, mChallengeCtrl)      \
  F(engine::Ref<engine::Slider>, BossHPSlider)              \
  F(engine::Ref<engine::Text>, Text_BossHP)

class GameOverBossEvent : public GameOverModeCtrlBase {
 public:
  PREFAB_FIELDS(GameOverBossEvent, GameOverBossEvent_FIELDS)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification&) override {}
  void OnLanguageChange() override;
  void PlayGet() override;
  void OnClickClose();

  int32_t gostage = 0, allStage = 0;
  int32_t getgold = 0, getgem = 0;
  std::vector<LocalSave::EquipOne> mEquipDatas;
  std::vector<DropModel::DropData> mBossRewardData;
  std::vector<DropModel::DropData> mFinalRewardData;
  int32_t mode = 0;
  float bossHP = 0.0f;

 protected:
  Frame Parts() override { return NamedFrame(*this); }

 private:
  void ResetView();
  void Settle(bool grant);
  void BuildTimeline();
};

#define GameOverMatchDefenceTimeCtrl_FIELDS(F)   \
  F(engine::Ref<TapToCloseCtrl>, mCloseCtrl)     \
  F(engine::Ref<engine::Text>, Text_Result)

class GameOverMatchDefenceTimeCtrl : public GameOverModeCtrlBase {
 public:
  // Fixed texts: the match result does not go through the language table.
  static constexpr const char* WinText = "You win!";
  static constexpr const char* LossText = "You loss.";

  PREFAB_FIELDS(GameOverMatchDefenceTimeCtrl, GameOverMatchDefenceTimeCtrl_FIELDS)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override {}
  void OnHandleNotification(const Notification&) override {}
  void OnLanguageChange() override {}
  void OnClickClose();

 protected:
  void OnDestroy() override;

 private:
  engine::Tween mShowClose;
};
