/*
 * Keeps the single set of UI links and connects the window system to the libraries below.
 * InstallUiLinks fills the core, save, online and table links with small functions that forward to
 * WindowUI, Facade and TipsUIManager, so those libraries can open windows or show tips through
 * plain ids and callbacks. Links of the UI's own keep their neutral answers until they are
 * assigned, and Reset brings those answers back.
 */
#include "src/ui/UiLinks.h"

#include "engine/scene/Object.h"
#include "src/core/CoreLinks.h"
#include "src/core/Links.h"
#include "src/online/OnlineLinks.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"
#include "src/ui/SelectionUICtrls.h"
#include "src/ui/ShardSelectProxy.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

UiLinks& UiLinks::Get() {
  static UiLinks links;
  return links;
}

// Assigns a newly built value into the same object, so references obtained from Get stay valid.
void UiLinks::Reset() { Get() = {}; }

void UiLinks::NoEffectPool(engine::GameObject* o) {
  if (o != nullptr) engine::Object::Destroy(o);
}

std::vector<std::string> UiLinks::NeutralLinks() const {
  // A fresh instance carries the neutral answers that the current links are compared with.
  const UiLinks fresh;
  std::vector<std::string> neutral;
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, PlaySound);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetLanguageByTIDArgs);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, TextsStamp);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetSkillName);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetSkillContent);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, EffectGet);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, EffectCache);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleStylePrefix);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetGameState);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SetGameState);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, SetKeyBuySource);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BoxOpenGetInit);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, BattleNeedGuide);
  return neutral;
}

void InstallUiLinks() {
  CoreLinks::Get().ShowMask = [](bool show) { WindowUI::ShowMask(show); };
  SaveLinks& save = SaveLinks::Get();
  save.SendNotification = [](const std::string& name) { Facade::Instance().SendNotification(name); };
  // Window ids cross this border as plain integers and are cast back unchecked, so callers must
  // pass the value of a WindowID.
  save.ShowWindow = [](int32_t windowId) { WindowUI::ShowWindow(static_cast<WindowID>(windowId)); };
  // The text id is looked up on each call, so a tip follows the language in use at that moment.
  save.ShowTip = [](const std::string& textId) { TipsUIManager::Instance().Show(UiTexts::Get(textId)); };
  save.ShowPushNotiReward = [](const std::vector<DropModel::DropData>& rewards, const std::string& descId,
                               const std::string& titleId) { WindowUI::ShowPushNotiReward(rewards, descId, titleId); };
  save.CloseWindow = [](int32_t windowId) { WindowUI::CloseWindow(static_cast<WindowID>(windowId)); };
  save.ShowShardSelect = [](int32_t shardNum, std::function<void()> onSelect) {
    ShardSelectProxy::Transfer transfer{shardNum, std::move(onSelect)};
    // The proxy with the count and the callback is registered before the window is shown, so it is
    // already in place when the window opens. The rewards selection below keeps the same order.
    Facade::Instance().RegisterProxy(std::make_shared<ShardSelectProxy>(std::move(transfer)));
    WindowUI::ShowWindow(WindowID::WindowID_ShardSelectPanel);
  };
  save.ShowRewardsWithSelection = [](const std::vector<DropModel::DropData>& rewards, std::function<void()> onGranted) {
    Facade::Instance().RegisterProxy(
        std::make_shared<RewardsWithSelectionProxy>(RewardsWithSelectionProxy::Transfer{rewards, std::move(onGranted)}));
    WindowUI::ShowWindow(WindowID::WindowID_RewardsWithSelection);
  };
  OnlineLinks& online = OnlineLinks::Get();
  // Copies the functions just given to the save, so these lines must come after those assignments;
  // a save link replaced later does not change the online one.
  online.ShowTip = save.ShowTip;
  online.CloseWindow = save.CloseWindow;
  online.ShowPushNotiReward = save.ShowPushNotiReward;
  online.ShowPopWindowOneUI = [](const std::string& title, const std::string& content, const std::string& sure,
                                 bool closebuttonshow, std::function<void()> onSure) {
    WindowUI::ShowPopWindowOneUI(title, content, sure, closebuttonshow, std::move(onSure));
  };
  online.SendNotification = save.SendNotification;
  online.ShowMask = [](bool show) { WindowUI::ShowMask(show); };
  TableLinks::Get().ShowRewardSimple = [](const std::vector<DropModel::DropData>& rewards) {
    WindowUI::ShowRewardSimple(rewards, nullptr);
  };
}
