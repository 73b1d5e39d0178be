// The battle pass window (94): the season's levels, each with a free and a paid reward, the extra-reward
// row past the last level, the pass level with a bar that animates the experience gained since the view
// was built, a rules tooltip and a preview of a pass chest. And the pass information window (96) that
// sells the pass. Every rule lives in the pass record; these windows ask it and redraw.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/SpriteManager.h"

struct BattlePass;

// One entry of the pass list: the header or a level.
struct BattlePassUIData {
  int32_t Level = 0;
  bool isHeader = false;
  int32_t freeItemNum = 1, paidItemNum = 1;

  const BattlePass* configData() const;
  std::vector<DropModel::DropData> listFreeReward() const;
  std::vector<DropModel::DropData> listPaidReward() const;
  bool isExtraReward() const;
  // The side's icon: the first reward's currency icon when the row names a number, else the pass atlas'
  // sprite of that name; the count shown beside it is set on the way.
  SpriteManager::SpritePtr freeRewardIcon();
  SpriteManager::SpritePtr paidRewardIcon();
  // The first reward of that side is a pass chest (601 to 604).
  bool isBattlePassChest(bool paid) const;
  static bool isChest(int32_t id) { return id >= 601 && id <= 604; }
};

#define BattlePassTopItem_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Paid) \
  F(engine::Ref<engine::Text>, Text_Free)

class BattlePassTopItem : public engine::Behaviour {
 public:
  void SetItemData();
  PREFAB_FIELDS(BattlePassTopItem, BattlePassTopItem_FIELDS)
};

// Both sides of a level row, free and paid.
#define BattlePassSide_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Image>, Image_BG) \
  F(engine::Ref<engine::Image>, Image_Lock) \
  F(engine::Ref<engine::GameObject>, Obj_Claim) \
  F(engine::Ref<engine::Text>, Text_Value) \
  F(engine::Ref<engine::Text>, Text_Claim)

class BattlePassSide : public engine::Behaviour {
 public:
  void Reset(const SpriteManager::SpritePtr& normal);
  // Reached: claimed shows the check and the claimed background, else the claim mark; locked shows the lock.
  void Draw(bool reached, bool passNeeded, bool claimed, const SpriteManager::SpritePtr& claimedBG);
  PREFAB_FIELDS(BattlePassSide, BattlePassSide_FIELDS)
};

#define BattlePassOneItem_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<engine::Image>, Image_RowBG) \
  F(engine::Ref<engine::GameObject>, Obj_Mask) \
  F(engine::Ref<BattlePassSide>, mFree) \
  F(engine::Ref<BattlePassSide>, mPaid) \
  F(engine::Ref<engine::GameObject>, Obj_BuyLevel) \
  F(engine::Ref<ButtonCtrl>, Button_BuyLevel) \
  F(engine::Ref<engine::Image>, Image_BuyIcon) \
  F(engine::Ref<engine::Text>, Text_BuyPrice)

class BattlePassOneItem : public engine::Behaviour {
 public:
  static constexpr const char* RowNormal = "Pass_Row_Normal";
  static constexpr const char* RowClaimed = "Pass_Row_Claimed";
  static constexpr const char* RowLocked = "Pass_Row_Locked";
  static constexpr const char* RowUnlocked = "Pass_Row_Unlocked";
  void Bind();
  void SetItemData(const BattlePassUIData& data, std::function<void(bool)> callback,
                   std::function<void(int32_t chest, engine::Transform* at)> preview);
  // The level purchase behind the confirm pop-up: the gems are counted on confirm.
  static void ConfirmBuyLevel(bool confirm);
  PREFAB_FIELDS(BattlePassOneItem, BattlePassOneItem_FIELDS)
  BattlePassUIData mData;
  std::function<void(bool)> onClaim;
  std::function<void(int32_t, engine::Transform*)> onPreview;
  bool bound = false;

 private:
  void Claim(bool paid);
};

#define BattlePassExtraItem_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_ClaimTop) \
  F(engine::Ref<ButtonCtrl>, Button_ClaimBottom) \
  F(engine::Ref<engine::Image>, Image_ClaimBottom) \
  F(engine::Ref<ButtonCtrl>, Button_Sell) \
  F(engine::Ref<engine::Text>, Text_Unlock) \
  F(engine::Ref<engine::Text>, Text_Complete) \
  F(engine::Ref<engine::Slider>, Slider_Progress) \
  F(engine::Ref<engine::Text>, Text_Progress) \
  F(engine::Ref<engine::Text>, Text_ActiveNow) \
  F(engine::Ref<engine::Text>, Text_ClaimedTime) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Desc) \
  F(engine::Ref<engine::Text>, Text_Claim)

class BattlePassExtraItem : public engine::Behaviour {
 public:
  static constexpr int32_t kRange = 500;
  void Bind();
  void SetItemData(const BattlePassUIData& data, std::function<void(bool)> callback);
  PREFAB_FIELDS(BattlePassExtraItem, BattlePassExtraItem_FIELDS)
  BattlePassUIData mData;
  std::function<void(bool)> onClaim;
  bool bound = false;
};

#define BattlePassExpUpUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<engine::Text>, Text_Progress) \
  F(engine::Ref<ProgressCtrl>, mProgress) \
  F(engine::Ref<engine::GameObject>, Obj_FullBG) \
  F(engine::Ref<engine::GameObject>, Obj_ExtraIcon)

class BattlePassExpUpUICtrl : public engine::Behaviour {
 public:
  // The base state of level and experience.
  void Init(int32_t level, int32_t exp);
  // Appends to parent the fill of gain experience from start, with its level-ups.
  void PlayAnimation(int32_t start, int32_t gain, engine::Sequence& parent);
  void SetBar(float value);
  PREFAB_FIELDS(BattlePassExpUpUICtrl, BattlePassExpUpUICtrl_FIELDS)
  float progresstime = 1.0f;

 private:
  void ShowLevel(int32_t level);
};

#define BattlePassToolTipCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::RectTransform>, bg) \
  F(engine::Ref<engine::RectTransform>, arrow) \
  F(engine::Ref<engine::Text>, Text_Name) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::RectTransform>, leftEdge) \
  F(engine::Ref<engine::RectTransform>, rightEdge) \
  F(engine::Ref<engine::Animation>, mAnimation)

class BattlePassToolTipCtrl : public engine::Behaviour {
 public:
  void Show(engine::Transform* at);
  void Hide();
  PREFAB_FIELDS(BattlePassToolTipCtrl, BattlePassToolTipCtrl_FIELDS)
};

#define BattlePassChestPreviewOne_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Count)

class BattlePassChestPreviewOne : public engine::Behaviour {
 public:
  PREFAB_FIELDS(BattlePassChestPreviewOne, BattlePassChestPreviewOne_FIELDS)
  int32_t id = 0;
};

#define BattlePassChestPreview_FIELDS(F) \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup) \
  F(engine::Ref<engine::RectTransform>, arrow) \
  F(engine::Ref<engine::Text>, Text_Chance) \
  F(engine::Ref<BattlePassChestPreviewOne>, itemTemplate) \
  F(engine::Ref<engine::RectTransform>, rewardPanel) \
  F(engine::Ref<engine::RectTransform>, cellGroup) \
  F(engine::Ref<ButtonCtrl>, Button_Mask)

class BattlePassChestPreview : public engine::Behaviour {
 public:
  static constexpr float defaultSpacing = 10.0f, topSpacing = 45.0f;
  static constexpr int32_t maxColum = 4;
  void Show(int32_t chest, engine::Transform* at);
  void Hide();
  PREFAB_FIELDS(BattlePassChestPreview, BattlePassChestPreview_FIELDS)
  std::vector<engine::Ref<BattlePassChestPreviewOne>> cells;
  float size = 100.0f;
  int32_t columns = 0, rowsShown = 0;

 protected:
  void Awake() override;

 private:
  engine::Tween fade;
};

#define BattlePassUICtrl_FIELDS(F) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<BattlePassExpUpUICtrl>, mExpCtrl) \
  F(engine::Ref<BattlePassToolTipCtrl>, mToolTip) \
  F(engine::Ref<BattlePassChestPreview>, mChestPreview) \
  F(engine::Ref<engine::GameObject>, BuyBattlePass) \
  F(engine::Ref<ButtonCtrl>, Button_BuyPass) \
  F(engine::Ref<ButtonCtrl>, Button_Back) \
  F(engine::Ref<ButtonCtrl>, Button_BattlePassInfo) \
  F(engine::Ref<ButtonCtrl>, ButtonToolTips) \
  F(engine::Ref<ButtonCtrl>, ButtonCloseToolTips) \
  F(engine::Ref<engine::Text>, Text_Season) \
  F(engine::Ref<engine::Text>, Text_SeasonDesc) \
  F(engine::Ref<engine::Text>, Text_ActiveNow) \
  F(engine::Ref<engine::Text>, Text_PassTitle) \
  F(engine::Ref<engine::Text>, Text_SeasonEnd) \
  F(engine::Ref<engine::Text>, Text_TimeLeft)

class BattlePassUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void SetUIBP();
  // Starts the pass purchase (the grant unlocks the pass and notifies).
  static void BuyPass();

  PREFAB_FIELDS(BattlePassUICtrl, BattlePassUICtrl_FIELDS)
  std::vector<BattlePassUIData> listData;
  int32_t originalExp = 0;
  engine::Sequence mSeq;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
};

#define BattlePassInfoAttributes_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Info) \
  F(engine::Ref<engine::Image>, Image_Icon)

class BattlePassInfoAttributes : public engine::Behaviour {
 public:
  static constexpr float minHeight = 100.0f;
  PREFAB_FIELDS(BattlePassInfoAttributes, BattlePassInfoAttributes_FIELDS)
};

#define BattlePassInfoUICtrl_FIELDS(F) \
  F(engine::Ref<BattlePassInfoAttributes>, infoAttribute) \
  F(engine::Ref<engine::RectTransform>, attributeParent) \
  F(engine::Ref<ButtonCtrl>, Button_Buy) \
  F(engine::Ref<engine::Text>, Text_Price) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<engine::Text>, text_unlock) \
  F(engine::Ref<engine::Text>, text_unlocked) \
  F(engine::Ref<engine::Text>, Text_Multiplier) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_SeasonEnd) \
  F(engine::Ref<engine::Text>, Text_TimeLeft)

class BattlePassInfoUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  std::any OnGetEvent(const std::string&) override { return {}; }
  void InitAttribute();
  void CheckStateBP();
  // The benefit rows come with the view as two texts of ";"-separated entries.
  static void ReadLists(BattlePassInfoUICtrl& self, const engine::FieldReader& f);
  PREFAB_FIELDS(BattlePassInfoUICtrl, BattlePassInfoUICtrl_FIELDS, ReadLists)
  std::vector<std::string> listIcon;         // sprites of the pass atlas
  std::vector<std::string> listKeyLocalize;  // language text ids
  std::vector<engine::Ref<BattlePassInfoAttributes>> rows;
};
