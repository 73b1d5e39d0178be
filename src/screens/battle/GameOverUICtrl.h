// The game-over window (2) and the settlement of a run. The mediator picks one controller view per
// (mode, daily type) and keeps it for the app's life; the general controller settles the run once
// (account experience, best stage, artifacts, the run's gold and loot into the save, quests, analytics)
// and plays the result; its close button returns to the Main window through the loading screen.
// The run's gold is written at the settlement, so a quit on this screen keeps it; the close only plays
// its flight to the home screen's counter.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/PropOneEquip.h"
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/save/LocalSave_Equip.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/WindowMediator.h"

class LocalObjctPool;

struct GameOverMode {
  int32_t mMode = 0;
  int32_t mDailyType = 0;
  bool operator<(const GameOverMode& o) const {
    return mMode != o.mMode ? mMode < o.mMode : mDailyType < o.mDailyType;
  }
  bool operator==(const GameOverMode& o) const { return mMode == o.mMode && mDailyType == o.mDailyType; }
};

class GameOverModeCtrlBase : public MediatorCtrlBase {
 public:
  void OnLanguageChange() override {}
};

#define GameOverChallengeCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Text>, Text_Content)

class GameOverChallengeCtrl : public engine::Behaviour {
 public:
  void Show(bool show);
  void SetContent(const std::string& text);
  PREFAB_FIELDS(GameOverChallengeCtrl, GameOverChallengeCtrl_FIELDS)
};

#define GameOver_NoNetCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Image>, Image_NoNet) \
  F(engine::Ref<engine::Text>, Text_NoNet)

class GameOver_NoNetCtrl : public engine::Behaviour {
 public:
  void SetShow(bool show);
  void OnLanguageUpdate();
  PREFAB_FIELDS(GameOver_NoNetCtrl, GameOver_NoNetCtrl_FIELDS)

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence mFade;
};

#define GameOverLevelCtrl_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, Image_Title) \
  F(engine::Ref<engine::RectTransform>, Title_Left) \
  F(engine::Ref<engine::RectTransform>, Title_Right) \
  F(engine::Ref<engine::RectTransform>, Image_BG) \
  F(engine::Ref<engine::GameObject>, stageparent) \
  F(engine::Ref<engine::GameObject>, goldparent) \
  F(engine::Ref<engine::GameObject>, bestparent) \
  F(engine::Ref<engine::GameObject>, getparent) \
  F(engine::Ref<engine::GameObject>, getparents) \
  F(engine::Ref<engine::RectTransform>, topnode) \
  F(engine::Ref<engine::RectTransform>, mScrollContent) \
  F(engine::Ref<engine::Text>, Text_ReachLevel) \
  F(engine::Ref<engine::Text>, Text_Stage) \
  F(engine::Ref<engine::Text>, Text_Layer) \
  F(engine::Ref<engine::Text>, Text_GoldName) \
  F(engine::Ref<engine::Text>, Text_Get) \
  F(engine::Ref<engine::Text>, Text_Beat) \
  F(engine::Ref<engine::Text>, Text_Close) \
  F(engine::Ref<engine::GameObject>, Image_NewBest) \
  F(engine::Ref<GoldTextCtrl>, mScoreCtrl) \
  F(engine::Ref<engine::ScrollRect>, mScrollRect) \
  F(engine::Ref<engine::Image>, viewpoint) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<GameOver_NoNetCtrl>, mNoNetCtrl) \
  F(engine::Ref<GameOverChallengeCtrl>, mChallengeCtrl) \
  F(engine::Ref<MainUIBattleLevelCtrl>, mLevelCtrl)

class GameOverLevelCtrl : public GameOverModeCtrlBase {
 public:
  static constexpr float TextStartScale = 1.5f;
  static constexpr float playTime = 0.15f;
  static constexpr float DropWidth = 130.0f, DropHeight = 130.0f, DropTop = 10.0f;
  static constexpr float DropTime = 0.12f;
  static constexpr int32_t LineCount = 5;
  static constexpr float EquipScale = 0.9f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string& eventName) override { return MediatorCtrlBase::OnGetEvent(eventName); }
  void PlayGet();
  void OnClickClose();

  // Gold and item factors of a reward type chosen on the in-battle wheel.
  static int32_t GoldFactor(int32_t rewardType);
  static int32_t ItemFactor(int32_t rewardType);
  // Where cell k of the loot list sits, and the list content's height for n cells.
  static engine::Vector2 CellPosition(int32_t k);
  static float ContentHeight(int32_t n);
  // Whether the settled run was a chapter run that passed the chapter's last stage.
  bool ClearedChapter() const;

  PREFAB_FIELDS(GameOverLevelCtrl, GameOverLevelCtrl_FIELDS)

  int32_t gochapter = 0, gostage = 0, allStage = 0;
  bool bNewBest = false;
  int32_t getgold = 0, getexp = 0;
  float imagebgy = 0.0f, imagetitlex = 0.0f;
  engine::Ref<engine::GameObject> copyitem;
  LocalObjctPool* mPool = nullptr;
  std::vector<engine::Ref<PropOneEquip>> mDropList;
  std::vector<LocalSave::EquipOne> mEquipDatas;
  float startscale = 0.3f;
  int32_t mNetBackState = 0;
  bool bShowGot = false;
  int32_t mode = 0;
  bool bClosable = false;  // the end step has run

 protected:
  void OnDestroy() override;

 private:
  void ResetView();
  void Settle();
  void BuildTimeline();
  void EndStep();
  void PlaceTitle();
  engine::Sequence mSeq;
  engine::Sequence mGetSeq;
  engine::Sequence mCloseFade;
};

class GameOverModuleMediator : public WindowMediator {
 public:
  static constexpr const char* NAME = "GameOverModuleMediator";
  GameOverModuleMediator() : WindowMediator(NAME, "GameOverUI") {}

  static inline std::map<GameOverMode, engine::Ref<MediatorCtrlBase>> mModeCtrlList;
  static inline engine::Ref<MediatorCtrlBase> mCurrentModeCtrl;
  // A run is settled once: a second opening for the same run shows the result again and grants nothing.
  // Cleared when the battle window opens a new run.
  static inline bool bRunSettled = false;
  static void NewRun() { bRunSettled = false; }
  static const char* TemplateName(int32_t mode, int32_t dailyType);
  static void ResetForTest();

 protected:
  void OnRegisterEvery() override;
  void OnRemoveAfter() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
};
