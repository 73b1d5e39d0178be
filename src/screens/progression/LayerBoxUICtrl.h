// The layer-chest window (62): the campaign's ladder of chests, one per BoxChapter row, claimed in
// order as the cleared-stage total reaches each row's TotalStage. A picker of chest cells, the rewards
// of the next chest, what it takes to reach it and a claim button that stays hidden until the redraw
// after a claim, so a chest cannot be claimed twice.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ScrollIntCtrl.h"

struct BoxChapter;

#define LayerBoxOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Stage) \
  F(engine::Ref<engine::Text>, Text_Count)

// One chest of the picker: the chapter and the stage within it that reach it.
class LayerBoxOneCtrl : public engine::Behaviour {
 public:
  void Init(const BoxChapter* row);

  PREFAB_FIELDS(LayerBoxOneCtrl, LayerBoxOneCtrl_FIELDS)
  const BoxChapter* m_Data = nullptr;
};

class ScrollIntLayerBoxCtrl : public ScrollIntCtrl<LayerBoxOneCtrl> {};

#define LayerRewardOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, Image_Icon) \
  F(engine::Ref<engine::Text>, Text_Count) \
  F(engine::Ref<engine::Text>, Text_Content)

// One reward of the next chest.
class LayerRewardOneCtrl : public engine::Behaviour {
 public:
  void SetData(int32_t currencyId, int64_t count);

  PREFAB_FIELDS(LayerRewardOneCtrl, LayerRewardOneCtrl_FIELDS)
  int32_t id = 0;
};

#define LayerBoxUICtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, Text_RewardsContent) \
  F(engine::Ref<engine::Text>, Text_Condition) \
  F(engine::Ref<engine::Text>, Text_Rewards) \
  F(engine::Ref<engine::Text>, Text_Target) \
  F(engine::Ref<engine::Text>, Text_Got) \
  F(engine::Ref<engine::Text>, Text_Get) \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(engine::Ref<ButtonCtrl>, Button_Get) \
  F(engine::Ref<ScrollIntLayerBoxCtrl>, mScrollInt) \
  F(engine::Ref<engine::GameObject>, copyBox) \
  F(engine::Ref<engine::Transform>, mScrollChild) \
  F(engine::Ref<engine::GameObject>, GoodsParent) \
  F(engine::Ref<engine::GameObject>, copyReward)

class LayerBoxUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float kRewardSpacing = 160.0f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI() { UpdateReward(); }
  void UpdateReward();
  void SendLayer(int32_t id);
  void PlayRewards(const std::vector<DropModel::DropData>& rewards);
  engine::Vector3 GetRewardPosition(int32_t id) const;
  // The chest's rewards in display order: keys, gold, then the rest as they come.
  static std::vector<DropModel::DropData> SortRewards(std::vector<DropModel::DropData> rewards);
  // x of reward i of n in the centred row.
  static float RewardX(int32_t index, int32_t n) { return (1 - n) * 0.5f * kRewardSpacing + index * kRewardSpacing; }

  PREFAB_FIELDS(LayerBoxUICtrl, LayerBoxUICtrl_FIELDS)
  std::vector<const BoxChapter*> mDataList;
  std::vector<engine::Ref<LayerRewardOneCtrl>> mRewards;
  engine::Ref<LayerBoxOneCtrl> mChoose;
  int32_t currentid = 0;
  bool bFirst = true;

 private:
  LayerRewardOneCtrl* TakeReward(size_t slot);
  void HideRewards();
  std::vector<engine::Ref<LayerRewardOneCtrl>> mRewardPool;
};
