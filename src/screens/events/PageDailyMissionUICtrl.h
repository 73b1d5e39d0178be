// The main menu's fourth page: a list of daily mode cards (endless, defence, boss event, twin bosses),
// each with its entries, energy-key cost, play button, an extra entry for gems and a countdown; the
// endless card adds the season's best stage, the reward steps (window 101) and a cover between seasons.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/BattleMatchDefenceTimeCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/ScrollRectBase.h"

class DailyMissionOne;
struct DailyType;

// Fields filled from the prefab. mType is the key to the rest of the card: the mission, the table
// row and the kind of countdown all follow from it.
#define DailyMissionOneBase_FIELDS(F) \
  F(int32_t, mType, 0) \
  F(engine::Ref<engine::GameObject>, objCover) \
  F(engine::Ref<engine::Text>, txtCover) \
  F(engine::Ref<engine::Text>, txtTittle) \
  F(engine::Ref<engine::Text>, txtDesc) \
  F(engine::Ref<engine::Text>, labelRewardReview) \
  F(engine::Ref<engine::Text>, txtEndsIn) \
  F(engine::Ref<engine::Text>, txtEntry) \
  F(engine::Ref<engine::Text>, txtEnergyCost) \
  F(engine::Ref<engine::Text>, txtGemCost) \
  F(engine::Ref<engine::Text>, txtBuy) \
  F(engine::Ref<ButtonCtrl>, btnPlay) \
  F(engine::Ref<ButtonCtrl>, btnBuy) \
  F(engine::Ref<RedNodeCtrl>, mRedNodeCtrl)

// Holds the flow shared by the cards: Init calls the virtual steps, and a mode changes its
// behaviour by overriding those, not Init itself.
class DailyMissionOneBase : public engine::Behaviour {
 public:
  // Seconds between a click on play or buy and its effect; the mask is up meanwhile.
  static constexpr float kActionDelay = 0.4f;

  void Init();
  void UpdateView();
  void OnClickPlay();
  void OnClickBuy();
  // Refresh and Deinit are the public, non-virtual way in to the hooks below.
  void Refresh() { OnRefresh(); }
  void Deinit() { OnDeinit(); }
  DailyMissionOne* MissionData();
  const DailyType* Row() const;
  float Height() const;

  // The countdown's text for the seconds left; empty below 0.
  static std::string EndsInText(int64_t remaining);

  virtual void OnAwake() {}
  virtual void OnInit() {}
  // An override has to end in ShowNew, which alone decides whether the badge stays.
  virtual void UpdateRedNode();
  virtual void OnRefresh() {}
  virtual void OnDeinit() {}
  virtual void OnLanguageChange();

  PREFAB_FIELDS(DailyMissionOneBase, DailyMissionOneBase_FIELDS)

 protected:
  void LateUpdate() override;
  void ShowNew(bool isNew);
  // Set by the first Init, so that later ones leave the handlers alone.
  bool mBound = false;
};

#define DailyMissionEndless_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, objStage) \
  F(engine::Ref<engine::Text>, txtStage) \
  F(engine::Ref<ButtonCtrl>, btnRewards) \
  F(engine::Ref<engine::Text>, labelRewards) \
  F(engine::Ref<RedNodeCtrl>, mRedNode)

// Takes its badge, cover and countdown from the season data in the save, while entries and prices
// still come from the daily mission.
class DailyMissionEndless : public DailyMissionOneBase {
 public:
  void OnInit() override;
  void UpdateRedNode() override;
  void OnRefresh() override;
  void OnLanguageChange() override;
  // The cover's text for a season at that server time: empty while it runs (the cover hides).
  static std::string CoverText(int64_t start, int64_t end, int64_t now);

  // The last argument passes in the base's reader, so the shared fields are read along with the
  // card's own.
  PREFAB_FIELDS(DailyMissionEndless, DailyMissionEndless_FIELDS, DailyMissionOneBase::ReadFields<DailyMissionOneBase>)
};

#define DailyMissionInfo_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, btnInfo) \
  F(engine::Ref<engine::Text>, labelInfo)

// Adds a panel to the info pair, because this mode explains itself on the card; the event card
// opens a window instead.
#define DailyMissionDefense_FIELDS(F) \
  DailyMissionInfo_FIELDS(F) \
  F(engine::Ref<DefenseModeInfoUICtrl>, panelInfo)

class DailyMissionDefense : public DailyMissionOneBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;
  PREFAB_FIELDS(DailyMissionDefense, DailyMissionDefense_FIELDS, DailyMissionOneBase::ReadFields<DailyMissionOneBase>)
};

class DailyMissionEvent : public DailyMissionOneBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;
  PREFAB_FIELDS(DailyMissionEvent, DailyMissionInfo_FIELDS, DailyMissionOneBase::ReadFields<DailyMissionOneBase>)
};

class DailyMissionDualBoss : public DailyMissionOneBase {
 public:
  void OnLanguageChange() override;
  PREFAB_FIELDS(DailyMissionDualBoss, DailyMissionInfo_FIELDS, DailyMissionOneBase::ReadFields<DailyMissionOneBase>)
};

#define PageDailyMissionUICtrl_FIELDS(F) \
  F(engine::Ref<ScrollRectBase>, mScrollRect) \
  F(engine::Ref<MainUIScrollRectInsideCtrl>, mInsideCtrl) \
  F(engine::Ref<engine::RectTransform>, windowt)

// Owns the layout and the life of the cards; what happens inside a card is left to the card.
class PageDailyMissionUICtrl : public MediatorCtrlBase {
 public:
  // Each name is at once a key in both maps, the template's file name under TemplateFolder and the
  // object's name, so changing one means renaming its template. Inside this class these constants
  // hide the card classes of the same names.
  static constexpr const char* DailyMissionEndless = "DailyMissionEndless";
  static constexpr const char* DailyMissionDefense = "DailyMissionDefense";
  static constexpr const char* DailyMissionEvent = "DailyMissionEvent";
  static constexpr const char* DailyMissionDualBoss = "DailyMissionDualBoss";
  static constexpr const char* TemplateFolder = "UIPanel/dailymissionui/";

  void OnSetArgs(std::any o) override;
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void Goto(int32_t index, bool animate);
  DailyMissionOneBase* Card(const std::string& name) const;

  PREFAB_FIELDS(PageDailyMissionUICtrl, PageDailyMissionUICtrl_FIELDS)
  std::vector<std::string> openList{DailyMissionEndless, DailyMissionDefense, DailyMissionEvent, DailyMissionDualBoss};
  // Filled by OnInit. A name without an entry counts as open.
  std::map<std::string, std::function<bool()>> mOpenCondition;
  // Cards by name, added by GetCard when first needed and kept after the page closes.
  std::map<std::string, engine::Ref<DailyMissionOneBase>> mList;
  // The y of the first card's upper edge, and the zero point for Goto's distances.
  float uppos = 0.0f;
  // Goto's upper limit. InitUI works it out again at each opening, as the set of shown cards may
  // have changed.
  float maxcontenty = 0.0f;
  // The last scroll target, after clamping.
  float gotopos = 0.0f;
  bool bOpened = false;

 private:
  void InitUI();
  // May create; Card only looks up.
  DailyMissionOneBase* GetCard(const std::string& name);
};
