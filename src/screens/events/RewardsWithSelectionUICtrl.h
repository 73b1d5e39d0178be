// Window 129: grants a list of rewards of which some are reward selections. It asks for the choices one
// selection at a time through the reward-selection window (126), then grants everything at once and
// runs the caller's action. A choice window closed without a choice (the back key), or a selection that
// offers nothing to choose, cancels the whole claim: nothing is granted and the caller's action does not
// run, so the claim can be made again.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/SelectionUICtrls.h"

#define RewardsWithSelectionUICtrl_FIELDS(F)

class RewardsWithSelectionUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kRewardContext = "Tower";

  void OnOpen() override;
  void OnClose() override;
  // A choice made (empty: none yet): asks for the next selection or grants everything.
  void Rewarding(const std::string& rewardString);

  PREFAB_FIELDS(RewardsWithSelectionUICtrl, RewardsWithSelectionUICtrl_FIELDS)
  std::optional<RewardsWithSelectionProxy::Transfer> transfer;
  std::vector<DropModel::DropData> listSelection;
  std::vector<DropModel::DropData> listNormal;

 protected:
  void Update() override;

 private:
  void OpenChoice();
  void Cancel(const std::string& why);
  std::optional<RewardSelectionProxy::Transfer> pendingChoice_;  // waits until the closing choice window is gone
  bool choiceOpen_ = false;                                      // a choice window of ours is up
};
