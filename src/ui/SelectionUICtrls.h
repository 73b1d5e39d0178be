// The two choose-one windows and their icons. The item selection lists the pieces the player may pick
// for a choose-one reward and writes the choice back into the icon that opened it (granting nothing);
// the reward selection hands the chosen reward text to the caller, who grants it. ItemOneShowInfo is a
// small icon with a count.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/Proxy.h"
#include "src/ui/RedNodeCtrl.h"

class ItemSelectionProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<PropOneBase::ItemSelectionData> Datas;  // one per slot
    std::function<void(std::any)> CallBack;             // told the chosen ids, one int per slot
  };
  static constexpr const char* NAME = "ItemSelectionProxy";
  explicit ItemSelectionProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

class RewardSelectionProxy : public Proxy {
 public:
  struct Transfer {
    bool CanClose = true;
    std::vector<std::string> ListSelection;  // reward texts "type,id,count"
    std::function<void(const std::string&)> CallBack;
  };
  static constexpr const char* NAME = "RewardSelectionProxy";
  explicit RewardSelectionProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

// The arguments of the rewards-with-selection window: the rewards to grant (some of them reward
// selections, whose choices the window asks for one at a time) and the action run once all is granted.
class RewardsWithSelectionProxy : public Proxy {
 public:
  struct Transfer {
    std::vector<DropModel::DropData> list;
    std::function<void()> callBack;
  };
  static constexpr const char* NAME = "RewardsWithSelectionProxy";
  explicit RewardsWithSelectionProxy(Transfer data) : Proxy(NAME, std::move(data)) {}
};

// The icon of a choose-one reward (type 11): shows the chosen piece, or the template's icon.
#define PropOneItemSelection_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, ObjReselect) \
  F(engine::Ref<RedNodeCtrl>, mRedNode)

class PropOneItemSelection : public PropOneEquip {
 public:
  // obj: a list of ints (the first counts), an int, or anything else (nothing chosen).
  virtual void SelectCallBack(std::any obj);
  int32_t GetCurrentSelectionID() const { return ID; }
  std::string GetRewardString() const;

  PREFAB_FIELDS(PropOneItemSelection, PropOneItemSelection_FIELDS, PropOneBase::ReadFields)
  int32_t ID = 0;
  std::optional<PropOneBase::ItemSelectionData> selectionData;
  engine::SpritePtr defaultIcon;
  // A tap opens the item selection; off for the selection window's own slots, which a tap makes current.
  bool OpenOnClick = true;

 protected:
  void OnAwake() override;
  void OnInit() override;
  void OnClicked() override;

 private:
  void SizeIcon(float size);
};

#define ItemSelectionUIPanel_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, BtnClose) \
  F(engine::Ref<engine::Text>, TxtTittle) \
  F(engine::Ref<ButtonCtrl>, BtnNext) \
  F(engine::Ref<engine::Text>, LabelNext) \
  F(engine::Ref<ButtonCtrl>, BtnConfirm) \
  F(engine::Ref<engine::Text>, LabelConfirm) \
  F(engine::Ref<PropOneItemSelection>, BaseReward) \
  F(engine::Ref<engine::RectTransform>, PanelRewards) \
  F(engine::Ref<engine::GameObject>, ObjRewardHighLight) \
  F(engine::Ref<engine::Text>, LabelAvailableEquip) \
  F(engine::Ref<engine::RecyclingGridView>, listView) \
  F(engine::Ref<engine::GameObject>, ObjStick) \
  F(float, defaultSpacing, 20.0f)

class ItemSelectionUIPanel : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void SetParentSize();
  void SetBaseRewardData();
  void ChangeListSelectItem(const PropOneBase::ItemSelectionData& data);
  void OnGetItemByRowColumn(engine::RecyclingGridView* grid, int32_t index, engine::GameObject* view);
  void RefreshListView();
  // Picks the choice of the index for the current slot.
  void ChooseItem(int32_t index, engine::Transform* cell);

  PREFAB_FIELDS(ItemSelectionUIPanel, ItemSelectionUIPanel_FIELDS)
  std::vector<engine::Ref<PropOneItemSelection>> listRewards;
  engine::Ref<PropOneItemSelection> currentReward;
  std::vector<DropModel::DropData> listDropDataToChose;
  float width = 0.0f;
  std::optional<ItemSelectionProxy::Transfer> mTranfer;
  std::vector<PropOneBase::ItemSelectionData> listData;
  engine::Ref<engine::Transform> followTarget;

 protected:
  void LateUpdate() override;

 private:
  void MakeCurrent(PropOneItemSelection* slot);
};

#define RewardSelectionItemVO_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, BtnSelect) \
  F(engine::Ref<engine::GameObject>, ObjSelect) \
  F(engine::Ref<PropOneEquip>, Item)

class RewardSelectionItemVO : public engine::Behaviour {
 public:
  void Init();
  void SetData(const std::string& data, std::function<void(RewardSelectionItemVO*)> callback);
  const std::string& RewardsString() const { return rewardString; }
  bool initialised() const { return bInit; }

  PREFAB_FIELDS(RewardSelectionItemVO, RewardSelectionItemVO_FIELDS)
  std::string rewardString;
  std::function<void(RewardSelectionItemVO*)> callBack;

 private:
  bool bInit = false;
};

#define RewardSelectionUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, LabelTitle) \
  F(engine::Ref<ButtonCtrl>, BtnBG) \
  F(engine::Ref<ButtonCtrl>, BtnClose) \
  F(engine::Ref<ButtonCtrl>, BtnClaim) \
  F(engine::Ref<engine::Text>, LabelClaim) \
  F(engine::Ref<engine::GameObject>, ObjCover) \
  F(engine::Ref<engine::Text>, LabelCover) \
  F(engine::Ref<engine::RecyclingGridView>, listView)

class RewardSelectionUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnGetItemByRowColumn(engine::RecyclingGridView* grid, int32_t index, engine::GameObject* view);
  void SelectionCallBack(RewardSelectionItemVO* vo);

  PREFAB_FIELDS(RewardSelectionUICtrl, RewardSelectionUICtrl_FIELDS)
  std::optional<RewardSelectionProxy::Transfer> tranfer;
  engine::Ref<RewardSelectionItemVO> currentSelection;
  std::vector<std::string> ListReward;
  std::string rewardString;
  bool initListView = false;
};

#define ItemOneShowInfo_FIELDS(F) \
  F(engine::Ref<engine::Image>, imgIcon) \
  F(engine::Ref<engine::Text>, txtCount) \
  F(engine::Vector3, smallIconSize, 0.8f, 0.8f, 1.0f)

class ItemOneShowInfo : public engine::Behaviour {
 public:
  void Init(int32_t id, int32_t count, PropType propType);

  PREFAB_FIELDS(ItemOneShowInfo, ItemOneShowInfo_FIELDS)
  int32_t id = 0;
};
