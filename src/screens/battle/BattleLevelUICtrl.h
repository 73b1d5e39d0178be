// The HUD of every mode that uses the panel "BattleLevelPanel": pause button, experience bar with its
// level, boss bar, the run's gold and the wave counter. It turns the battle's notifications into the
// queue of level-up skill choices, the game-over window and the battle currency bar, and its closing
// ends the battle. Also the trial-hero HUD, which has only the pause button and answers no query.
#pragma once
#include <deque>
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "src/screens/battle/BattleHudWidgets.h"
#include "src/ui/ButtonCtrl.h"
#include <cstdint>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/ui/MediatorCtrlBase.h"

class LocalObjctPool;

#define BattleLevelUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Pause) \
  F(engine::Ref<BattleExpCtrl>, mExpCtrl) \
  F(engine::Ref<BattleBossHPCtrl>, mHPCtrl) \
  F(engine::Ref<BattleGoldCtrl>, mGoldCtrl) \
  F(engine::Ref<engine::GameObject>, copyitems) \
  F(engine::Ref<engine::GameObject>, copyGold) \
  F(engine::Ref<engine::Image>, Image_Gold) \
  F(engine::Ref<BattleLevelAchieveCtrl>, mAchieveCtrl) \
  F(engine::Ref<engine::Transform>, challenge_parent)

class BattleLevelUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* WavePath = "UIPanel/BattleUI/waveparent";

  ~BattleLevelUICtrl() override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override {}
  std::any OnGetEvent(const std::string& eventName) override;

  void OnClickPause();
  void OnGotoNextRoom(const RoomGenerateBase::Room& room);
  void UpdateGold();
  void ShowBossHP(bool show);
  void StartGame();
  void init_level_wave();
  void OpenLevelUpUI();
  void OnCloseLevelUpUI();
  void challenge_init();
  void CacheGoldText(engine::GameObject* item);

  PREFAB_FIELDS(BattleLevelUICtrl, BattleLevelUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  engine::Ref<BattleLevelWaveCtrl> mLevelWaveCtrl;
  engine::Sequence seq_levelup;
  int32_t levelupCount = 0;
  // The level each queued choice was earned at, oldest first: two level-ups in one frame offer a choice
  // for each level in turn, each naming its own level.
  std::deque<int32_t> mLevelUpLevels;

 protected:
  void InitUI();
  void SubscribeNextRoom();
  void UnsubscribeNextRoom();
  void ShowPauseButton();

 private:
  LocalObjctPool* mGoldPool = nullptr;
  engine::Event<const RoomGenerateBase::Room&>::Token mNextRoomToken = 0;
  bool mNextRoomSubscribed = false;
};

#define BattleTestHeroUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Pause) \
  F(engine::Ref<ButtonCtrl>, Button_Refresh)

class BattleTestHeroUICtrl : public MediatorCtrlBase {
 public:
  ~BattleTestHeroUICtrl() override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override {}
  void OnClickPause();
  void OnGotoNextRoom(const RoomGenerateBase::Room& room);
  void StartGame();

  PREFAB_FIELDS(BattleTestHeroUICtrl, BattleTestHeroUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

 private:
  void ShowPauseButton();
  engine::Event<const RoomGenerateBase::Room&>::Token mNextRoomToken = 0;
  bool mNextRoomSubscribed = false;
};
