// The daily login calendar (window 80): one row per day of the login table, today's row framed, the
// claimed days marked and the later ones dimmed, and one claim button that pays today's row once a day.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/screens/events/EventRewardRow.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

struct DailyLoginReward;
namespace engine {
class RectTransform;
}

// One reward cell of a day.
#define ItemOneDailyRewardUI_FIELDS(F) \
  F(engine::Ref<engine::Image>, imgIcon) \
  F(engine::Ref<engine::Text>, txtCount) \
  F(engine::Vector3, smallIconSize, 0.8f, 0.8f, 1.0f)

class ItemOneDailyRewardUI : public engine::Behaviour {
 public:
  // The reward's icon and "x" count; random equipment full size, everything else smaller.
  void Init(const DropModel::DropData& reward);

  PREFAB_FIELDS(ItemOneDailyRewardUI, ItemOneDailyRewardUI_FIELDS)
  int32_t id = 0;
};

// One day of the calendar (row template "DailyRewardOnePrefab").
#define DailyLoginRewardOne_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Day) \
  F(engine::Ref<engine::GameObject>, ClaimMask) \
  F(engine::Ref<engine::GameObject>, HightLight_Border) \
  F(engine::Ref<engine::GameObject>, NextDay) \
  F(engine::Ref<ItemOneDailyRewardUI>, baseReward) \
  F(engine::Ref<engine::RectTransform>, panelRewards) \
  F(float, defaultSpacing, 20.0f)

class DailyLoginRewardOne : public engine::Behaviour {
 public:
  void Refresh(const DailyLoginReward& row, int32_t claimDay);

  PREFAB_FIELDS(DailyLoginRewardOne, DailyLoginRewardOne_FIELDS)

 private:
  EventRewardRow<ItemOneDailyRewardUI> row_;
};

#define DailyLoginRewardUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_Claim) \
  F(engine::Ref<ButtonCtrl>, Button_Back) \
  F(engine::Ref<ButtonCtrl>, Button_Claim) \
  F(engine::Ref<engine::Image>, buttonSprite) \
  F(engine::Ref<engine::RecyclingGridView>, loopList)

class DailyLoginRewardUICtrl : public MediatorCtrlBase {
 public:
  // Shown as it stands (no language id).
  static constexpr const char* kCannotClaim = "Can't claim today";

  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClickClaim();

  PREFAB_FIELDS(DailyLoginRewardUICtrl, DailyLoginRewardUICtrl_FIELDS)
  int32_t claimDay = 0;
  std::vector<const DailyLoginReward*> listData;

 private:
  void RefreshView();
  void OnItem(int32_t index, engine::GameObject* view);
};
