// The defence-time match (mode 3101): the level HUD with a score board at the top (time, both names and
// scores, two bars meeting at a marker, the leader's name pulsing), a revive countdown that runs on real
// time while the game is paused, and the opponent's info line. The defence card's info panel lives here
// too. The opponent side receives nothing in this build (the match link sends and hears nothing), so
// the opponent's score stays 0.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SequencePool.h"
#include "src/screens/battle/BattleLevelUICtrl.h"

#define BattleMatchDefenceTime_InfoCtrl_FIELDS(F)   \
  F(engine::Ref<engine::GameObject>, child)         \
  F(engine::Ref<engine::Animation>, ani)            \
  F(engine::Ref<engine::Text>, Text_Content)        \
  F(engine::Ref<engine::Image>, Image_Icon)

// The opponent's info line.
class BattleMatchDefenceTime_InfoCtrl : public engine::Behaviour {
 public:
  static constexpr const char* aniname = "Card_InfoShow";
  static constexpr float HideAfter = 3.0f;
  PREFAB_FIELDS(BattleMatchDefenceTime_InfoCtrl, BattleMatchDefenceTime_InfoCtrl_FIELDS)

  void ShowInfo(const std::string& eventname, const std::any& body);
  void show(bool value);
  void KillSequence() { seq.Kill(); }

 protected:
  void OnDestroy() override { KillSequence(); }

 private:
  engine::Tween seq;
};

#define BattleMatchDefenceTime_ConditionCtrl_FIELDS(F)          \
  F(engine::Ref<engine::Text>, Text_Time)                       \
  F(engine::Ref<engine::Text>, Text_Me_Name)                    \
  F(engine::Ref<engine::Text>, Text_Me_Score)                   \
  F(engine::Ref<engine::Text>, Text_Other_Name)                 \
  F(engine::Ref<engine::Text>, Text_Other_Score)                \
  F(engine::Ref<engine::RectTransform>, Progress_BG)            \
  F(engine::Ref<engine::RectTransform>, Progress_Me)            \
  F(engine::Ref<engine::RectTransform>, Progress_Other)         \
  F(engine::Ref<engine::RectTransform>, Progress_Light)         \
  F(engine::Ref<BattleMatchDefenceTime_InfoCtrl>, mInfoCtrl)

// The score board.
class BattleMatchDefenceTime_ConditionCtrl : public engine::Behaviour {
 public:
  static constexpr float PulseScale = 1.35f;
  PREFAB_FIELDS(BattleMatchDefenceTime_ConditionCtrl, BattleMatchDefenceTime_ConditionCtrl_FIELDS)

  void SetTime(int32_t seconds);
  void SetMeName(const std::string& name);
  void SetOtherName(const std::string& name);
  void SetMeScore(int32_t value);
  void SetOtherScore(int32_t value);
  // The own score is above the opponent's: a tie loses.
  bool isWin() const { return score_me > score_other; }
  void ShowInfo(const std::string& eventname, const std::any& body);
  void KillSeq();

  float allwidth = 0.0f, height = 0.0f;
  int32_t score_me = 0, score_other = 0;
  engine::Ref<engine::Text> t_name;  // the name now pulsing

 protected:
  void Awake() override;
  void OnDestroy() override { KillSeq(); }

 private:
  void UpdateProgress();
  void Pulse(engine::Text* leader);
  engine::Sequence seq_name;
};

#define BattleMatchDefenceTime_DeadCtrl_FIELDS(F)   \
  F(engine::Ref<engine::GameObject>, child)         \
  F(engine::Ref<engine::Text>, Text_DeadContent)    \
  F(engine::Ref<engine::Text>, Text_DeadTime)

// The revive countdown: shows the seconds left and runs its callback when they are up, on real time.
class BattleMatchDefenceTime_DeadCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(BattleMatchDefenceTime_DeadCtrl, BattleMatchDefenceTime_DeadCtrl_FIELDS)

  void Show(bool value);
  void SetTime(int32_t time, std::function<void()> callback);
  void SetTime(int32_t time);
  void OnUpdateSecond();
  void KillSequence() { seq.Kill(); }
  void Deinit() { KillSequence(); }
  void OnLanguageChange();

  int32_t mTime = 0, mCurrentTime = 0;
  std::function<void()> mCallback;

 protected:
  void OnDestroy() override { KillSequence(); }

 private:
  engine::Sequence seq;
};

#define BattleMatchDefenceTimeCtrl_FIELDS(F) F(engine::Ref<BattleMatchDefenceTime_DeadCtrl>, mDeadCtrl)

class BattleMatchDefenceTimeCtrl : public BattleLevelUICtrl {
 public:
  static constexpr const char* ConditionPath = "UIPanel/BattleUI/BattleMatchDefenceTime_Condition";
  static constexpr float DeadDelay = 0.6f;
  static constexpr int32_t ReviveSeconds = 10;
  PREFAB_FIELDS(BattleMatchDefenceTimeCtrl, BattleMatchDefenceTimeCtrl_FIELDS, BattleLevelUICtrl::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;

  engine::Ref<engine::Transform> parent;
  engine::Ref<BattleMatchDefenceTime_ConditionCtrl> mCtrl;
  SequencePool mPool;
};

#define DefenseModeInfoUICtrl_FIELDS(F)             \
  F(engine::Ref<engine::GameObject>, childObj)      \
  F(engine::Ref<engine::Animation>, ani)

// The info panel of the defence card in the daily mission list: shown from the card's info button,
// hidden again by a touch anywhere else.
class DefenseModeInfoUICtrl : public engine::Behaviour, public engine::IDeselectHandler {
 public:
  PREFAB_FIELDS(DefenseModeInfoUICtrl, DefenseModeInfoUICtrl_FIELDS)
  void Show(bool value);
  void OnDeselect() override;
};
