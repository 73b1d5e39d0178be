// The advert wheel beside the in-battle lucky wheel (window 12): once the free spin is over, a rewarded
// "TurnTable" video buys one spin of a second wheel whose six slots hold the chapter's gold and gem
// amounts or nothing. One spin per video asked for; the host window closes after the result (1.8 s
// later for gems, while they fly). Owned by the host window's view, driven by its Init/Open/close.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"
#include "src/ui/ButtonCtrl.h"

#define AdTurnTableCtrl_FIELDS(F)                   \
  F(engine::Ref<GameTurnTableCtrl>, mTurnCtrl)      \
  F(engine::Ref<engine::Text>, Text_Title)          \
  F(engine::Ref<engine::Text>, Text_Turn)           \
  F(engine::Ref<engine::Image>, Image_Ad)           \
  F(engine::Ref<engine::GameObject>, closeparent)   \
  F(engine::Ref<ButtonCtrl>, Button_Close)          \
  F(engine::Ref<engine::GameObject>, adparent)      \
  F(engine::Ref<ButtonCtrl>, Button_Ad)

class AdTurnTableCtrl : public engine::Behaviour {
 public:
  static constexpr const char* Placement = "TurnTable";
  static constexpr const char* Source = "eTurntable";
  static constexpr float GemCloseDelay = 1.8f;  // unscaled seconds

  PREFAB_FIELDS(AdTurnTableCtrl, AdTurnTableCtrl_FIELDS)

  void Init();
  void Open();
  void Deinit();
  void OnLanguageChange();
  // The cancel button's holder (the host shows it after its own spin).
  void show_close(bool show);
  // The advert button's holder and the cancel button.
  void show_button(bool show);
  // The six slots from the chapter's AdTurn cells (the first six, Empty past a cell's end).
  std::vector<TurnTableData> Slots() const;

  std::function<void()> onClickClose;
  float Text_TurnX = 0.0f;
  bool isRewardCapped = false;
  bool bStartTurn = false;
  bool bAdReward = false;
  TurnTableType resultType = TurnTableType::eInvalid;
  std::vector<int32_t> qualities{1, 1, 1, 3, 3, 4};

 private:
  void OnClickAd();
  void OnRewarded();
  void StartTurn();
  void OnTurnEnd(const TurnTableData& data);
  void Close();

  EncounterFrame::VideoListener mVideo;
  engine::Tween closeDelay;
  bool mAsked = false;  // a video asked for by this opening and not yet paid
};
