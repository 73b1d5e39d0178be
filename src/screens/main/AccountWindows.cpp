/*
 * Wires the account windows' buttons and fills in their texts. In each window OnInit sets the
 * click handlers once, and the handlers read the window's fields at the time of the click.
 * LinkAccount and ChangeAccount refresh those fields in OnOpen, from an account query and from a
 * proxy's data. LinkAccount and SwitchAccount have the same field names, so two templates set up
 * their common rows and labels. Log-ins and uploads are handed to the managers.
 */
#include "src/screens/main/AccountWindows.h"

#include "engine/scene/GameObject.h"

#include "src/core/SdkManager.h"
#include "src/online/FacebookManager.h"
#include "src/online/GPGSManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalSave.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// A prefab field that is not bound is skipped, so a template may leave out a label.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Tip(const std::string& textId) { TipsUIManager::Instance().Show(UiTexts::Get(textId)); }

// Both provider windows show the game-services row, hide the third provider's and close on their button.
template <typename Ctrl>
void ShowProviderRows(Ctrl& ctrl, WindowID id) {
  // Any Ctrl works here as long as it has fields of these names; the match is checked when the
  // template is instantiated.
  SetActive(ctrl.GoogleObj, true);
  SetActive(ctrl.AppleObj, false);
  // The id is captured by value because the handler runs long after this call has returned.
  if (ctrl.Btn_Close) ctrl.Btn_Close->onClick = [id] { WindowUI::CloseWindow(id); };
  if (ctrl.Btn_Apple) ctrl.Btn_Apple->onClick = [] { TipsUIManager::Instance().Show(kAccountAppleTip); };
}

// The provider buttons' labels, in the current language.
template <typename Ctrl>
void NameProviders(Ctrl& ctrl) {
  SetText(ctrl.Text_Google, UiTexts::Get("account_game_services"));
  SetText(ctrl.Text_Facebook, UiTexts::Get("UI_CONNECT_ACCOUNT"));
}

}  // namespace

// --- LinkAccount ---

void LinkAccountUIPanelCtrl::OnInit() {
  ShowProviderRows(*this, WindowID::WindowID_LinkAccount);
  if (Btn_Google) {
    // The flag is read at the click, so this one handler serves both states: before the account
    // query answers it is false and a click starts the log-in.
    Btn_Google->onClick = [this] {
      if (Google) {
        Tip("CLOUD_LINKED");
      } else {
        GPGSManager::ButtonLogin();
      }
    };
  }
  if (Btn_Facebook) {
    Btn_Facebook->onClick = [this] {
      if (Facebook) {
        Tip("CLOUD_LINKED");
      } else {
        FacebookManager::LinkLogin();
      }
    };
  }
  OnLanguageChange();
}

void LinkAccountUIPanelCtrl::OnOpen() {
  // The flags are cleared before the query so that a reopened window does not show ticks from its
  // previous opening.
  Google = Apple = Facebook = false;
  ShowTicks();
  WindowUI::ShowWindow(WindowID::WindowID_Loading);
  // The answer comes later, when the window may be gone, so the callback holds a reference it can
  // test instead of a bare this.
  engine::Ref<LinkAccountUIPanelCtrl> self(this);
  PlayFabManager::Instance().GetPlayerCombinedInfo_Account(
      [self](const PlayFabManager::AccountInfo& info) {
        // Loading is closed before the test of self; the other way round, a window that had gone
        // would leave Loading on screen.
        WindowUI::CloseWindow(WindowID::WindowID_Loading);
        if (!self) return;
        // Only the presence of an id counts as linked; its content is not looked at.
        self->Google = info.gameServicesId.has_value();
        self->Apple = false;  // no identity of that kind exists on this platform
        self->Facebook = info.socialId.has_value();
        self->ShowTicks();
      },
      // Without an answer the window cannot tell what is linked: it gives way rather than wait for good.
      [] {
        WindowUI::CloseWindow(WindowID::WindowID_Loading);
        Tip("UI_CONNECT_FAIL");
        WindowUI::CloseWindow(WindowID::WindowID_LinkAccount);
      });
}

// Runs twice in a successful opening, first with all flags false and then with the answer. It only
// copies flags to objects, so repeating it does no harm.
void LinkAccountUIPanelCtrl::ShowTicks() {
  SetActive(GoogleTick, Google);
  SetActive(AppleTick, Apple);
  SetActive(FacebookTick, Facebook);
}

void LinkAccountUIPanelCtrl::OnLanguageChange() {
  SetText(Text_Title, UiTexts::Get("UI_LINK_ACCOUNT"));
  NameProviders(*this);
}

// --- SwitchAccount ---

void SwitchAccountUIPanelCtrl::OnInit() {
  ShowProviderRows(*this, WindowID::WindowID_SwitchAccount);
  // Unlike LinkAccount, no flag is tested here: each click goes straight to the provider's switch
  // log-in.
  if (Btn_Google) Btn_Google->onClick = [] { GPGSManager::ButtonSwitch(); };
  if (Btn_Facebook) Btn_Facebook->onClick = [] { FacebookManager::SwitchLogin(); };
  OnLanguageChange();
}

void SwitchAccountUIPanelCtrl::OnOpen() {
  // The account being left gets the running game's copy before another one is entered; the upload
  // closes the Loading window however it ends.
  WindowUI::ShowWindow(WindowID::WindowID_Loading);
  PlayFabManager::Instance().SetUserDataToServer(true);
}

void SwitchAccountUIPanelCtrl::OnLanguageChange() {
  SetText(Text_Title, UiTexts::Get("UI_SWITCH_ACCOUNT"));
  NameProviders(*this);
}

// --- ChangeAccount ---

void ChangeAccountUICtrl::OnInit() {
  if (Button_Sure) {
    Button_Sure->onClick = [this] {
      // The adopting callback reopens the main window, which takes this one with it.
      if (mTransfer && mTransfer->callback_sure) mTransfer->callback_sure();
    };
  }
  if (Button_Refuse) {
    Button_Refuse->onClick = [this] {
      // The Refuse button runs callback_confirm, while Sure runs callback_sure. The function is
      // copied before the window closes so that the call no longer depends on mTransfer; without a
      // transfer the button just closes the window.
      std::function<void()> keep = mTransfer ? mTransfer->callback_confirm : nullptr;
      WindowUI::CloseWindow(WindowID::WindowID_ChangeAccount);
      if (keep) keep();
    };
  }
}

void ChangeAccountUICtrl::OnOpen() {
  // Dropping the old transfer first keeps the buttons from running an earlier opening's callbacks
  // when this opening finds none.
  mTransfer.reset();
  auto proxy = Facade::Instance().RetrieveProxy(ChangeAccountProxy::NAME);
  if (!proxy) {
    SdkManager::Bugly_Report("ChangeAccountUICtrl", "OnOpen ChangeAccountProxy is null");
  } else if (const auto* transfer = std::any_cast<ChangeAccountProxy::Transfer>(&proxy->Data)) {
    mTransfer = *transfer;
  } else {
    SdkManager::Bugly_Report("ChangeAccountUICtrl", "OnOpen ChangeAccountProxy.Data is null");
  }
  OnLanguageChange();
}

void ChangeAccountUICtrl::OnLanguageChange() {
  // These ids are lookup keys, not display text, and must match the text table exactly.
  SetText(Text_Sure, UiTexts::Get("恢复战斗确定"));
  SetText(Text_Refuse, UiTexts::Get("恢复战斗取消"));
  SetText(Text_Title, UiTexts::Get("title_warning"));
  // The window can be shown before a save exists; the name in the message is then empty.
  LocalSave* save = LocalSave::InstanceIfExists();
  SetText(Text_Content, UiTexts::Get("changeaccount_content", {save != nullptr ? save->GetUserName() : std::string()}));
}

// --- AccountConfirm and LogoutConfirm ---

void AccountConfirmUIPanelCtrl::OnInit() {
  if (Button_No) Button_No->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_AccountConfirm); };
  if (Button_Yes) {
    Button_Yes->onClick = [this] {
      if (acc == "cloud" || acc == "local") return;
      WindowUI::CloseWindow(WindowID::WindowID_AccountConfirm);
    };
  }
}

void LogoutConfirmUIPanelCtrl::OnInit() {
  if (Button_Yes) Button_Yes->onClick = [] { GPGSManager::Logout(); };
  if (Button_No) Button_No->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_LogoutConfirm); };
}
