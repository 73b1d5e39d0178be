// The reward tool's panel: the item list of the kind chosen in the drop-down (currencies, equipment,
// heroes), each entry's add button; the chosen rewards with their amounts (minus, plus, remove, a field
// to type one); reset, generate and copy. The state is ToolItemHelper's; this panel only shows it and passes the clicks on.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/tools/ToolDropdown.h"
#include "src/tools/rewardtool/ToolItemHelper.h"

#define MainToolViewCtrl_FIELDS(F)                     \
  F(engine::Ref<ToolDropdown>, mDropdown)              \
  F(engine::Ref<engine::Transform>, mListItem)         \
  F(engine::Ref<engine::Transform>, mListReward)       \
  F(engine::Ref<engine::GameObject>, ItemOnePrefab)    \
  F(engine::Ref<engine::GameObject>, RewardOne)        \
  F(engine::Ref<engine::Button>, ResetBtn)             \
  F(engine::Ref<engine::Button>, GenerateBtn)          \
  F(engine::Ref<engine::Button>, CopyBtn)              \
  F(engine::Ref<engine::Text>, outputField)            \
  F(engine::Ref<engine::Text>, messageText)

class MainToolViewCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(MainToolViewCtrl, MainToolViewCtrl_FIELDS)

  // 0 currencies, 1 equipment, 2 heroes; any other value is refused with "Option not Available".
  void OnSwitchOption(int32_t option);
  void OnClickGenerateBtn();
  void OnClickBtnCopy();
  // Rebuilds the chosen list from the helper.
  void RefreshRewards();
  // The end of editing a chosen reward's amount field: a whole number of 1 or more becomes its amount,
  // a lower one is refused with a message, other text leaves it.
  void OnEndEditAmount(const ToolItemHelper::Key& key, const std::string& text);

  ToolItemHelper helper;

 protected:
  void Start() override;

 private:
  void Clear(engine::Transform* content);
};

// The reward tool scene's own component types: the drop-down, the view and the mail panel.
void RegisterRewardToolComponents();
