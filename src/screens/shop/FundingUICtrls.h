// The funding window (115): the gem pass (one step per campaign chapter) and the shard pass (one step per
// tower floor) as two pages, each a list of steps with a free and a premium reward, a progress bar and a
// buy-pass banner; the two pop-ups that sell the passes (117, 118); and the hero-shard choice (116) of a
// special premium step. The records decide every claim; the rows only ask and redraw.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/screens/shop/BattlePassUICtrls.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/RedNodeCtrl.h"
#include "src/ui/ShardSelectProxy.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/WindowID.h"

// A forward declaration is enough because this header only holds pointers to Shop; a source file
// that reads a field of the row must include its full definition.
struct Shop;

// One list entry of either page: the header or a step, with what its row shows.
struct FundingUIData {
  // Stays 0 unless the builder of the entry sets it, so test isHeader before taking it for a step.
  int32_t Key = 0;  // the chapter (gem page) or the floor (shard page)
  bool isHeader = false;
  bool isSpecialShard = false;
  SpriteManager::SpritePtr freeIcon, premiumIcon;
  int32_t freeCount = 0, premiumCount = 0;
};
using GemFundingUIData = FundingUIData;
using ShardFundingUIData = FundingUIData;

// Each F(type, name) pair is one widget reference, and PREFAB_FIELDS receives the whole list
// inside the class. Add a widget here, not in the class body, and keep the backslash on all lines
// but the last, or the macro ends early.
#define GrowthFundingTopReward_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Premium) \
  F(engine::Ref<engine::Text>, Text_Free)

class GrowthFundingTopReward : public engine::Behaviour {
 public:
  // Takes no list entry, unlike FundingRewardOne::SetItemData, so its texts cannot depend on one
  // passed in.
  void SetItemData();
  PREFAB_FIELDS(GrowthFundingTopReward, GrowthFundingTopReward_FIELDS)
};

// Both sides are BattlePassSide widgets from the battle pass header, so a change to that class
// shows in these rows too.
#define FundingRewardOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<engine::Image>, Image_RowBG) \
  F(engine::Ref<engine::GameObject>, Obj_Mask) \
  F(engine::Ref<BattlePassSide>, mFree) \
  F(engine::Ref<BattlePassSide>, mPaid)

// Declared ahead because rows and pages refer to each other: a row keeps a pointer to its page,
// and the page class is defined further down.
class FundingPage;

// A step row; both sides react in every state and the record refuses what it does not allow.
class FundingRewardOne : public engine::Behaviour {
 public:
  // mPage is null until a page is bound, so this has to come before anything that asks the page
  // about a step.
  void Bind(FundingPage* page);
  // The list recycles its rows, so a call must replace all that an earlier entry left in the
  // widgets. The callback receives a bool but no key; the step has to come from mData or from what
  // the callback captured.
  void SetItemData(const FundingUIData& data, std::function<void(bool)> callback);
  PREFAB_FIELDS(FundingRewardOne, FundingRewardOne_FIELDS)
  FundingUIData mData;
  // Empty until set, and calling an empty std::function throws, so test it first.
  std::function<void(bool)> onClaim;
  // Borrowed, not owned. A plain pointer does not show that the page is gone, so the row must not
  // outlive its use of it.
  FundingPage* mPage = nullptr;
};
// Adds nothing to the base: a change in FundingRewardOne reaches the rows of both pages, while the
// separate type still lets a component lookup tell them apart.
class GemFundingRewardOne : public FundingRewardOne {};
class ShardFundingRewardOne : public FundingRewardOne {};

#define ShardFundingInfoTips_FIELDS(F) \
  F(engine::Ref<engine::RectTransform>, infoPanel) \
  F(engine::Ref<engine::RectTransform>, anchor) \
  F(engine::Ref<engine::Text>, Text_Random) \
  F(engine::Ref<engine::Text>, Text_Select) \
  F(engine::Ref<engine::Animation>, mAnimation) \
  F(engine::Ref<engine::GameObject>, child)

class ShardFundingInfoTips : public engine::Behaviour {
 public:
  void Show(bool value);
  PREFAB_FIELDS(ShardFundingInfoTips, ShardFundingInfoTips_FIELDS)
};

// The tips widgets are in the shared list, so the gem page has these references as well; shared
// code has to cope with any that a prefab leaves empty.
#define FundingPage_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Info) \
  F(engine::Ref<engine::GameObject>, BuyPassBanner) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<engine::Slider>, Slider_Progress) \
  F(engine::Ref<engine::Text>, Text_Progress) \
  F(engine::Ref<engine::Text>, Text_CurrentStep) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Desc) \
  F(engine::Ref<engine::Text>, Text_ActiveNow) \
  F(engine::Ref<ShardFundingInfoTips>, mTips) \
  F(engine::Ref<ButtonCtrl>, Button_Tips) \
  F(engine::Ref<ButtonCtrl>, Button_CloseTips)

// What the two pages share; each page names its record, table and texts.
class FundingPage : public engine::Behaviour {
 public:
  // Not virtual: what differs between the pages comes from the virtuals below. Those are pure
  // here, so this must run on a finished page, not from the base constructor.
  void SetUp();
  // The pass view: the banner while not bought, the bar, the shown rows.
  void SetUIPass();
  // Receives the name alone, whereas the window's handler gets the whole Notification; a payload
  // does not reach the page this way.
  void OnHandleNotification(const std::string& name);
  // A page is a Behaviour and not a window, so this overrides nothing and its owner has to pass
  // the language change on.
  void OnLanguageChange();
  // The progress text: "UI_COMPLETED" past the maximum, else "{c-1}/{max}".
  static std::string ProgressText(int32_t current, int32_t maximum);

  // Key and premium together pick one of the two rewards of a step. Of the five questions this is
  // the only non-const one, as it may change the record.
  virtual bool Claim(int32_t key, bool premium) = 0;
  // Asked per side, because the free and the premium reward of one step are claimed separately.
  virtual bool Claimed(int32_t key, bool premium) const = 0;
  // Has no premium argument: progress is common to both sides, and the pass is a separate question
  // for PassUnlocked.
  virtual bool Reached(int32_t key) const = 0;
  virtual bool PassUnlocked() const = 0;
  virtual bool RewardAvailable() const = 0;

  PREFAB_FIELDS(FundingPage, FundingPage_FIELDS)
  std::vector<FundingUIData> listData;

 protected:
  // Returned by value, so the caller owns a snapshot that does not follow later changes; build it
  // again to refresh it.
  virtual std::vector<FundingUIData> Steps() const = 0;
  virtual int32_t SliderMax() const = 0;
  // If passed to ProgressText with a SliderMax of 10, a value of 4 reads "3/10", and 11 is past
  // the maximum.
  virtual int32_t Current() const = 0;
  // Must equal the Window() of the pop-up that sells this page's pass, as both name the same
  // window.
  virtual WindowID InfoWindow() const = 0;
  // A text key, not the text itself, so it has to be looked up again after a language change.
  virtual const char* TitleId() const = 0;
  virtual const char* DescId() const = 0;
  virtual const char* RowName() const = 0;

 private:
  // The index counts entries of the list, header included, so it is neither the chapter nor the
  // floor; that is the entry's Key.
  void OnItem(int32_t index, engine::GameObject* view);
};

class GemFundingUICtrl : public FundingPage {
 public:
  bool Claim(int32_t key, bool premium) override;
  bool Claimed(int32_t key, bool premium) const override;
  bool Reached(int32_t key) const override;
  bool PassUnlocked() const override;
  bool RewardAvailable() const override;

 protected:
  std::vector<FundingUIData> Steps() const override;
  int32_t SliderMax() const override;
  int32_t Current() const override;
  WindowID InfoWindow() const override { return WindowID::WindowID_GemFundingInfo; }
  const char* TitleId() const override { return "UI_GEMS_FUNDING"; }
  const char* DescId() const override { return "GEMS_FUNDING_DESC"; }
  const char* RowName() const override { return "GemFundingOnePrefab"; }
};

class ShardFundingUICtrl : public FundingPage {
 public:
  bool Claim(int32_t key, bool premium) override;
  bool Claimed(int32_t key, bool premium) const override;
  bool Reached(int32_t key) const override;
  bool PassUnlocked() const override;
  bool RewardAvailable() const override;

 protected:
  std::vector<FundingUIData> Steps() const override;
  int32_t SliderMax() const override;
  int32_t Current() const override;
  WindowID InfoWindow() const override { return WindowID::WindowID_ShardFundingInfo; }
  const char* TitleId() const override { return "UI_SHARDS_FUNDING"; }
  const char* DescId() const override { return "SHARDS_FUNDING_DESC"; }
  const char* RowName() const override { return "ShardFundingItemPrefab"; }
};

#define GrowthFundingUICtrl_FIELDS(F) \
  F(engine::Ref<GemFundingUICtrl>, mGemPage) \
  F(engine::Ref<ShardFundingUICtrl>, mShardPage) \
  F(engine::Ref<RedNodeCtrl>, RedNode_Gem) \
  F(engine::Ref<RedNodeCtrl>, RedNode_Shard) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::Text>, Text_GemTab) \
  F(engine::Ref<engine::Text>, Text_ShardTab)

// Holds both pages at once, each with its own tab text and red node, and stands between them and
// the mediator system, which calls only the window.
class GrowthFundingUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  // Answers any event with an empty std::any; casting that by value throws, while the pointer form
  // of any_cast gives null.
  std::any OnGetEvent(const std::string&) override { return {}; }
  PREFAB_FIELDS(GrowthFundingUICtrl, GrowthFundingUICtrl_FIELDS)

 private:
  void UpdateRed();
};

#define FundingInfoUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Multiplier) \
  F(engine::Ref<engine::Text>, Text_Desc) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Purchase)

// The pass-selling pop-up of either pass.
class FundingInfoUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  PREFAB_FIELDS(FundingInfoUICtrl, FundingInfoUICtrl_FIELDS)
  const Shop* shopRow = nullptr;

 protected:
  // A borrowed, read-only table row. The pointer form allows null, so test it before reading the
  // price.
  virtual const Shop* Row() const = 0;
  // The base serves two windows and cannot know its own id, so the derived class supplies it.
  virtual WindowID Window() const = 0;
  virtual const char* TitleId() const = 0;
};

class GemFundingInfoUICtrl : public FundingInfoUICtrl {
 protected:
  const Shop* Row() const override;
  WindowID Window() const override { return WindowID::WindowID_GemFundingInfo; }
  // The same key as the gem page's TitleId, so page and pop-up share one title text.
  const char* TitleId() const override { return "UI_GEMS_FUNDING"; }
};

class ShardFunfingInfoUICtrl : public FundingInfoUICtrl {
 protected:
  const Shop* Row() const override;
  WindowID Window() const override { return WindowID::WindowID_ShardFundingInfo; }
  const char* TitleId() const override { return "UI_SHARDS_FUNDING"; }
};

#define ShardSelectItemOne_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Select) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::GameObject>, Obj_Selected)

class ShardSelectItemOne : public engine::Behaviour {
 public:
  // The id comes back as the callback's argument, so one function such as Choose can serve all the
  // items.
  void Init(int32_t id, std::function<void(int32_t)> onSelect);
  PREFAB_FIELDS(ShardSelectItemOne, ShardSelectItemOne_FIELDS)
  int32_t shardId = 0;
  std::function<void(int32_t)> select;
};

#define ShardSelectUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Header) \
  F(engine::Ref<ShardSelectItemOne>, itemTemplate) \
  F(engine::Ref<engine::RectTransform>, itemParent) \
  F(engine::Ref<ButtonCtrl>, Button_Select) \
  F(engine::Ref<engine::Text>, Text_Select) \
  F(engine::Ref<ButtonCtrl>, Button_Close)

class ShardSelectUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void Choose(int32_t id);
  // Grants the chosen shard; without a choice the tip; without arguments nothing (reported).
  void OnSelect();
  PREFAB_FIELDS(ShardSelectUICtrl, ShardSelectUICtrl_FIELDS)
  std::vector<engine::Ref<ShardSelectItemOne>> items;
  // Empty when the window has no arguments; it must be tested before use, since reading an empty
  // optional is undefined.
  std::optional<ShardSelectProxy::Transfer> mTransfer;
  // 0 means that no shard is chosen yet, so 0 cannot serve as a shard id.
  int32_t chosen = 0;
};
