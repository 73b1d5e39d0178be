// The talent page of the home screen: the cards as a grid of at most 16 cells, the number of upgrades
// made and the upgrade button (or the level line the next upgrade needs). An upgrade pays, draws a
// card, rolls a highlight over the grid onto the drawn card and opens the card level-up window (41).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Card.h"
#include "src/screens/hero/CardUIWidgets.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

namespace engine {
class AnimationCurve;
}
class CardOneCtrl;
class LocalObjctPool;

#define CardUICtrl_FIELDS(F)                           \
  /* Set in the page template. */                      \
  F(engine::Ref<engine::GameObject>, window)           \
  F(engine::Ref<engine::Text>, Text_Title)             \
  F(engine::Ref<engine::Text>, Text_Content)           \
  F(engine::Ref<engine::Text>, Text_Count)             \
  F(engine::Ref<ButtonCtrl>, Button_Upgrade)           \
  F(engine::Ref<ButtonCtrl>, Button_BG)                \
  F(engine::Ref<engine::RectTransform>, cardstitle)    \
  F(engine::Ref<engine::RectTransform>, cardparent)    \
  F(engine::Ref<engine::RectTransform>, randomobj)     \
  F(engine::Ref<CardInfoCtrl>, mInfoCtrl)              \
  F(engine::Ref<CardUpgradeCtrl>, mUpgradeCtrl)

class CardUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t LineCount = 3;
  static constexpr int32_t CardWidth = 210;
  static constexpr int32_t CardHeight = 210;
  static constexpr int32_t SpeedDownCount = 20;
  static constexpr int32_t kMaxCells = 16;
  static constexpr int32_t kCurveId = 100022;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;

  void OnClickUpgrade();
  void ResetRandom();
  // The anchored position of grid cell i.
  static engine::Vector2 CellPosition(int32_t i);
  // The wait after hop c (0-based) of a roll.
  float HopWait(int32_t c) const;

  PREFAB_FIELDS(CardUICtrl, CardUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  std::vector<LocalSave::CardOne*> cards;
  std::vector<CardOneCtrl*> mCardList;
  LocalObjctPool* mPool = nullptr;
  engine::Sequence s;
  engine::Sequence s_random;
  int32_t gold = 0;
  float cardparenty = 0.0f;
  bool bInitOver = false;
  int32_t lastrandomindex = -1;
  int32_t currentcount = 0;
  int32_t currentrandomid = -1;
  const engine::AnimationCurve* curve = nullptr;
  LocalSave::CardOne* randomcard = nullptr;
  bool bOpened = false;
  // A roll runs (mask raised, window 41 not yet opened).
  bool bRolling = false;

 protected:
  void OnDestroy() override;

 private:
  void InitCards();
  void CreateCard(int32_t index);
  void UpdateButton();
  void OnClickCard(CardOneCtrl* one);
  void StartRandom();
  void PlaceRandom();
  int32_t GetCardIndex(int32_t cardId) const;
  void FinishRandom();
  void KillCells();
};
