// The game-over window (2) and the settlement of a run. The mediator picks one controller view per
// (mode, daily type) and keeps it for the app's life; the general controller settles the run once
// (account experience, best stage, artifacts, the run's gold and loot into the save, quests, analytics)
// and plays the result; its close button returns to the Main window through the loading screen.
// The run's gold is written at the settlement, so a quit on this screen keeps it; the close only plays
// its flight to the home screen's counter.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/PropOneEquip.h"
#include <cstdint>
#include <functional>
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

// The base of every game-over controller, with what their results play alike: the title growing in with
// its ornaments and the background behind it, the reward cells revealed in rows of five, and the end step
// that shows the tap-to-close hint and button. A controller hands its own parts in through Parts().
class GameOverModeCtrlBase : public MediatorCtrlBase {
 public:
  static constexpr float TextStartScale = 1.5f;
  static constexpr float playTime = 0.15f;
  static constexpr float DropWidth = 130.0f, DropHeight = 130.0f, DropTop = 10.0f;
  static constexpr float DropTime = 0.12f;
  static constexpr int32_t LineCount = 5;
  static constexpr float EquipScale = 0.9f;

  void OnLanguageChange() override {}
  std::any OnGetEvent(const std::string& eventName) override { return MediatorCtrlBase::OnGetEvent(eventName); }

  // Gold and item factors of a reward type chosen on the in-battle wheel.
  static int32_t GoldFactor(int32_t rewardType);
  static int32_t ItemFactor(int32_t rewardType);
  // Where cell k of the reward list sits, and the list content's height for n cells.
  static engine::Vector2 CellPosition(int32_t k);
  static float ContentHeight(int32_t n);
  // One reward cell: how it is filled.
  using CellInit = std::function<void(PropOneEquip*)>;

  float imagebgy = 0.0f, imagetitlex = 0.0f;
  engine::Ref<engine::GameObject> copyitem;
  LocalObjctPool* mPool = nullptr;
  std::vector<engine::Ref<PropOneEquip>> mDropList;  // the reward cells shown
  float startscale = 0.3f;
  int32_t mNetBackState = 0;
  bool bShowGot = false;
  bool bClosable = false;  // the end step has run

 protected:
  struct Frame {
    engine::RectTransform* title = nullptr;
    engine::RectTransform* left = nullptr;
    engine::RectTransform* right = nullptr;
    engine::RectTransform* bg = nullptr;
    engine::GameObject* getparent = nullptr;
    engine::GameObject* getparents = nullptr;
    engine::RectTransform* content = nullptr;  // the reward list's content
    engine::Image* viewpoint = nullptr;
    engine::Text* textClose = nullptr;
    ButtonCtrl* buttonClose = nullptr;
  };
  virtual Frame Parts() { return {}; }
  // The frame of a view whose parts carry the general view's names.
  template <typename C>
  static Frame NamedFrame(C& c) {
    Frame f;
    f.title = c.Image_Title.get();
    f.left = c.Title_Left.get();
    f.right = c.Title_Right.get();
    f.bg = c.Image_BG.get();
    f.getparent = c.getparent.get();
    f.getparents = c.getparents.get();
    f.content = c.mScrollContent.get();
    f.viewpoint = c.viewpoint.get();
    f.textClose = c.Text_Close.get();
    f.buttonClose = c.Button_Close.get();
    return f;
  }
  // The close of every result: the timeline stopped, the cells back in the pool, the view hidden.
  void CloseFrame();

  // Design sizes, the hidden cell template and its pool, the close button's action.
  void InitFrame(std::function<void()> onClose);
  // Hides the frame's parts and sets their start sizes and scales; the cells go back to the pool.
  void ResetFrame();
  // Appended to mSeq: a 0.2 s wait, then the title growing in (ornaments following) joined with the
  // background growing 0.25 s later.
  void AppendTitle(const std::function<void()>& beforeTitle = nullptr);
  // Once per opening: header and container appear, then one cell per entry, then the end step. A gold
  // cell counts as a cell and waits only DropTime after itself.
  void Reveal(std::vector<CellInit> cells, bool firstIsGold);
  // Appended to mSeq: with a reward the top block rises and the reveal starts (PlayGet); without one,
  // noReward and then the end step.
  void AppendRewardStep(bool hasReward, engine::RectTransform* topnode, std::function<void()> noReward = nullptr);
  virtual void PlayGet() {}
  static CellInit GoldCell(int32_t amount);
  void EndStep();
  void KillFrame();
  // Every reward cell back to the pool.
  void CollectCells();
  void OnDestroy() override { KillFrame(); }
  engine::Sequence mSeq;
  engine::Sequence mGetSeq;
  engine::Sequence mCloseFade;

 private:
  void PlaceTitle();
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
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void PlayGet() override;
  void OnClickClose();
  // Through the loading screen to the Main window (its page for the run's mode) with the gold's flight
  // to the counter and the save's upload.
  static void CloseToMain(int32_t runMode, int32_t gold);

  // Whether the settled run was a chapter run that passed the chapter's last stage.
  bool ClearedChapter() const;

  PREFAB_FIELDS(GameOverLevelCtrl, GameOverLevelCtrl_FIELDS)

  int32_t gochapter = 0, gostage = 0, allStage = 0;
  bool bNewBest = false;
  int32_t getgold = 0, getexp = 0;
  std::vector<LocalSave::EquipOne> mEquipDatas;
  int32_t mode = 0;

  // The run's loot after the reward factors of its wheel: a stack's count multiplied, a piece repeated.
  static std::vector<LocalSave::EquipOne> ApplyItemFactor(const std::vector<LocalSave::EquipOne>& loot, int32_t rewardType);

 protected:
  Frame Parts() override { return NamedFrame(*this); }

 private:
  void ResetView();
  void Settle();
  void BuildTimeline();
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
