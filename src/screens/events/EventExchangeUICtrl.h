// The event hub's exchange: the two event materials and gems held, one row per exchange of the table
// (rows with exchanges left first) with its costs coloured by what is held, and an information bubble.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Notification.h"

struct ConfigEventExchangeRecord;

// "<color=#FF0000>have</color>/need" when short, else the whole pair green.
std::string SetTextRequire(int64_t have, int64_t need);

struct EventExchangeUIData {
  const ConfigEventExchangeRecord* Config = nullptr;

  LocalSave::EquipOne mFirstMaterialData() const;
  LocalSave::EquipOne mSecondMaterialData() const;
  int64_t playerGem() const;
  // The reward text read as one drop (a text of two drops gives the first's type and id, count 0).
  DropModel::DropData rewardData() const;
  engine::SpritePtr RewardIcon() const;
  int32_t ExchangeTimes() const;
  bool ExchangeAble() const;
  bool ExchangeTimesAvailable() const;
  int32_t RewardNum() const { return rewardData().count; }
  int32_t Position() const;
};

#define EventExchangeItemOne_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, buttonExchange) \
  F(engine::Ref<engine::Image>, buttonSprite) \
  F(engine::Ref<engine::Text>, txtAttemp) \
  F(engine::Ref<engine::Text>, txtAttempExchange) \
  F(engine::Ref<engine::Text>, txtFirstRequire) \
  F(engine::Ref<engine::Text>, txtSecondRequire) \
  F(engine::Ref<engine::Text>, txtGemRequire) \
  F(engine::Ref<engine::Image>, IconReward) \
  F(engine::Ref<engine::Text>, txtRewardNum) \
  F(engine::Ref<engine::Text>, txtExchange) \
  F(engine::Ref<engine::Text>, txtMax) \
  F(engine::Ref<engine::GameObject>, outOfStockGO)

class EventExchangeItemOne : public engine::Behaviour {
 public:
  void Init();
  void SetItemData(const EventExchangeUIData& data);
  void OnClickExchange();

  PREFAB_FIELDS(EventExchangeItemOne, EventExchangeItemOne_FIELDS)
  EventExchangeUIData _itemData;
  bool initialised = false;
};

#define EventExchangeInfoUI_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, childObj) \
  F(engine::Ref<engine::Animation>, ani)

// Shown as the UI's selected object, so that any tap outside it hides it again.
class EventExchangeInfoUI : public engine::Behaviour, public engine::ISelectHandler, public engine::IDeselectHandler {
 public:
  static constexpr const char* kShowClip = "Card_InfoShow";
  void Show(bool show);
  void OnSelect() override {}
  void OnDeselect() override { Show(false); }

  PREFAB_FIELDS(EventExchangeInfoUI, EventExchangeInfoUI_FIELDS)
};

#define EventExchangeUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, txtEventTitle) \
  F(engine::Ref<engine::Text>, txtFirstItemNo) \
  F(engine::Ref<engine::Text>, txtSecondItemNo) \
  F(engine::Ref<engine::Text>, txtGemNo) \
  F(engine::Ref<engine::RecyclingGridView>, loopList) \
  F(engine::Ref<ButtonCtrl>, Button_Info) \
  F(engine::Ref<EventExchangeInfoUI>, panelInfo) \
  F(engine::Ref<engine::Text>, txt_Info)

class EventExchangeUICtrl : public engine::Behaviour {
 public:
  void OnInit();
  void OnOpen() { UpdateItemValue(); }
  void OnClose() {}
  void UpdateItemValue();
  void OnHandleNotification(const Notification& notification);
  void OnLanguageChange();
  static LocalSave::EquipOne mFirstMaterialData();
  static LocalSave::EquipOne mSecondMaterialData();

  PREFAB_FIELDS(EventExchangeUICtrl, EventExchangeUICtrl_FIELDS)
  std::vector<EventExchangeUIData> listData;

 private:
  void OnItem(int32_t index, engine::GameObject* view);
};
