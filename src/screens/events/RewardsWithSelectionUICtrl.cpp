/*
 * Runs a reward claim that may need the player to choose first. OnOpen takes the transfer out of
 * its proxy and splits it into selections and plain rewards; Rewarding then handles one selection
 * per call, moving the chosen reward into the plain list, until no selection is left and all is
 * granted together. Update watches the choice window between those calls: it opens a waiting
 * choice once the previous window is gone, or cancels when the window went away unanswered. A
 * claim is active exactly as long as transfer holds a value.
 */
#include "src/screens/events/RewardsWithSelectionUICtrl.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"

void RewardsWithSelectionUICtrl::OnOpen() {
  // The window shows nothing of its own and lies above the choice window: the pop-up frame's veil would
  // darken that window and take its taps.
  for (engine::Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
    if (engine::Transform* veil = t->Find("veil")) {
      veil->gameObject()->SetActive(false);
      break;
    }
  }
  // State from an earlier claim is dropped first, so that a leftover selection cannot end up in
  // this one.
  transfer.reset();
  listSelection.clear();
  listNormal.clear();
  pendingChoice_.reset();
  choiceOpen_ = false;
  auto proxy = Facade::Instance().RetrieveProxy(RewardsWithSelectionProxy::NAME);
  const auto* data = proxy ? std::any_cast<RewardsWithSelectionProxy::Transfer>(&proxy->Data) : nullptr;
  if (data == nullptr) {
    WindowUI::CloseWindow(WindowID::WindowID_RewardsWithSelection);
    return;
  }
  transfer = *data;
  // Taken once: a later opening without a fresh claim finds no proxy.
  Facade::Instance().RemoveProxy(RewardsWithSelectionProxy::NAME);
  // Order is kept within both lists, so the selections are asked in the order of the transfer.
  for (const DropModel::DropData& drop : transfer->list) {
    (drop.type == PropType::eRewardSelection ? listSelection : listNormal).push_back(drop);
  }
  Rewarding("");
}

void RewardsWithSelectionUICtrl::OnClose() {
  pendingChoice_.reset();
  choiceOpen_ = false;
}

void RewardsWithSelectionUICtrl::Rewarding(const std::string& rewardString) {
  if (!transfer) return;
  if (!rewardString.empty() && !listSelection.empty()) {
    // The chosen reward carries the selection's count.
    DropModel::DropData chosen = DropModel::GetDropData(rewardString);
    // A selection with count 3 gives three of the chosen reward, whatever count the chosen string
    // itself carried.
    chosen.count = listSelection.front().count;
    listSelection.erase(listSelection.begin());
    listNormal.insert(listNormal.begin(), chosen);
  }
  // Cleared before anything else happens, so that Update does not take the answered window's
  // closing for a cancelled choice.
  choiceOpen_ = false;
  if (!listSelection.empty()) {
    const DropModel::DropData& selection = listSelection.front();
    std::vector<std::string> choices = LocalModelManager::Instance().RewardSelectionModel().GetListReward(selection.id, selection.count);
    if (choices.empty()) {
      SdkManager::Bugly_Report("RewardsWithSelection", "selection " + std::to_string(selection.id) + " offers no choice: the claim is cancelled");
      Cancel("no choice");
      return;
    }
    // The callback may outlive this window, so it holds a Ref and checks it instead of using a
    // bare this.
    const engine::Ref<RewardsWithSelectionUICtrl> self(this);
    pendingChoice_ = RewardSelectionProxy::Transfer{false, std::move(choices), [self](const std::string& chosen) {
                                                      if (self) self->Rewarding(chosen);
                                                    }};
    // A choice is made inside the closing window's claim: the next window opens once that one is gone.
    if (!WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection)) OpenChoice();
    return;
  }
  const std::vector<DropModel::DropData> granted = LocalSave::Instance()->GetDropFromString(listNormal, true, kRewardContext);
  // The callback is copied out because the reset destroys the transfer. Resetting before the call
  // also means that a repeated Rewarding or an Update finds no claim and cannot grant twice.
  std::function<void()> callBack = transfer->callBack;
  transfer.reset();
  if (callBack) callBack();
  if (!granted.empty()) WindowUI::ShowRewardSimple(granted, nullptr);
  WindowUI::CloseWindow(WindowID::WindowID_RewardsWithSelection);
}

// The proxy must be registered before the window is shown, since that is where the window gets its
// choices. The pending value is moved out and cleared, so each choice is opened once.
void RewardsWithSelectionUICtrl::OpenChoice() {
  if (!pendingChoice_) return;
  Facade::Instance().RegisterProxy(std::make_shared<RewardSelectionProxy>(std::move(*pendingChoice_)));
  pendingChoice_.reset();
  choiceOpen_ = true;
  WindowUI::ShowWindow(WindowID::WindowID_RewardSelection);
}

void RewardsWithSelectionUICtrl::Update() {
  if (!transfer) return;
  const bool choiceUp = WindowUI::IsWindowOpened(WindowID::WindowID_RewardSelection);
  if (pendingChoice_ && !choiceUp) {
    // A pending choice is tested first: the old window being gone is then the signal to go on, not
    // a cancellation.
    OpenChoice();
  } else if (choiceOpen_ && !choiceUp) {
    Cancel("the choice window closed without a choice");
  }
}

// The transfer is dropped without running its callback, and before the windows are closed, so no
// late answer can still grant something.
void RewardsWithSelectionUICtrl::Cancel(const std::string& why) {
  engine::Log::Info("RewardsWithSelection: claim cancelled (" + why + "); nothing granted");
  transfer.reset();
  pendingChoice_.reset();
  choiceOpen_ = false;
  WindowUI::CloseWindow(WindowID::WindowID_RewardSelection);
  WindowUI::CloseWindow(WindowID::WindowID_RewardsWithSelection);
}
