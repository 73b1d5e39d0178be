/*
 * Shows the mail list and the detail of one mail, working on copies of the mails held in the save.
 * MailUICtrl takes the list from the mail box and binds each recycled row to one mail; a press on
 * a row registers a MailInfoProxy with that mail and shows the detail window. MailInfoUICtrl reads
 * the proxy, marks the mail as opened and lays out its rewards, and its claim button passes the
 * mail's id back to the mail box. A MailUpdate notification makes the list take a fresh copy.
 */
#include "src/screens/mail/MailUICtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Returns a borrowed pointer, null while no save exists, so callers check it before use.
MailManager::LocalMail* Mails() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->Mail : nullptr;
}

// What players send shows as they wrote it: no markup is read.
void SetVerbatim(engine::Text* text, const std::string& value) {
  if (text == nullptr) return;
  text->SetSupportRichText(false);
  text->SetText(value);
}

}  // namespace

// --- MailOneCtrl ---

void MailOneCtrl::Init() {
  // OnItem calls this on every bind and rows are recycled, so the flag keeps the set-up to the
  // first call.
  if (initialised) return;
  initialised = true;
  if (mRedCtrl) mRedCtrl->SetType(RedNodeType::eRedNew);
  // The handler captures the row, not a mail: it reads mData when pressed, so a recycled row opens
  // the mail it shows now.
  if (Button_Open) Button_Open->onClick = [this] { OnOpen(); };
}

void MailOneCtrl::SetMailData(const CMailInfo& mail) {
  mData = mail;
  SetVerbatim(Text_Name.get(), mail.m_strTitle);
  SetVerbatim(Text_Info.get(), mail.m_strContent);
  if (Text_New) Text_New->SetText("");
  if (mRedCtrl) mRedCtrl->SetValue(mail.IsShowRed() ? 1 : 0);
}

void MailOneCtrl::OnOpen() {
  // The proxy has to be registered before the window is shown, because MailInfoUICtrl::OnOpen
  // looks it up. The pop type is left at eNormal.
  Facade::Instance().RegisterProxy(std::make_shared<MailInfoProxy>(MailInfoProxy::Transfer{mData}));
  WindowUI::ShowWindow(WindowID::WindowID_MailInfo);
}

// --- MailUICtrl ---

void MailUICtrl::OnInit() {
  // The panel reaches below the view by its own raise, so it fills the screen whatever the view's height.
  if (window) {
    if (auto* view = dynamic_cast<engine::RectTransform*>(transform())) {
      // For example, a view 1000 high with the window raised by 50 gives a height of 1050; the
      // width stays as it was.
      window->SetSizeDelta({window->sizeDelta().x, view->rect().height + window->anchoredPosition().y});
    }
  }
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Mail); };
  const MailManager::LocalMail* mails = Mails();
  mList = mails != nullptr ? mails->MailGot() : std::vector<CMailInfo>{};
  if (mLoopList) {
    // The row handler is set before the count, so it is already in place when the list starts
    // asking for rows.
    mLoopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    mLoopList->SetItemCount(static_cast<int32_t>(mList.size()));
  }
  UpdateEmpty();
}

void MailUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  // The index comes from the list view, so it is checked against the current mails; a bad one is
  // logged and the row is left untouched.
  if (index < 0 || index >= static_cast<int32_t>(mList.size())) {
    engine::Log::Debug(std::to_string(index));
    engine::Log::Error("Reward index not found");
    return;
  }
  auto* one = view != nullptr ? view->GetComponent<MailOneCtrl>() : nullptr;
  if (one == nullptr) return;
  one->Init();
  one->SetMailData(mList[static_cast<size_t>(index)]);
}

void MailUICtrl::UpdateEmpty() {
  if (Text_Empty) Text_Empty->gameObject()->SetActive(mList.empty());
}

void MailUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name != NotifyConst::MainUI::MailUpdate) return;
  const MailManager::LocalMail* mails = Mails();
  // Without a save the list becomes empty rather than keeping old mails, and UpdateEmpty then
  // shows the empty text.
  mList = mails != nullptr ? mails->MailGot() : std::vector<CMailInfo>{};
  if (mLoopList) {
    // The new count goes in first, then the list returns to the top, and Refresh comes last so
    // that rows already on screen show the new mails.
    mLoopList->SetItemCount(static_cast<int32_t>(mList.size()));
    mLoopList->ScrollTo(0);
    mLoopList->Refresh();
  }
  UpdateEmpty();
}

void MailUICtrl::OnLanguageChange() {
  // The Chinese string is a lookup key and not the shown title, so it must stay exactly as it is
  // in the text table.
  if (Text_Title) Text_Title->SetText(UiTexts::Get("邮件标题"));
  if (Text_Empty) Text_Empty->SetText(UiTexts::Get("Main_MailEmpty"));
}

// --- MailInfoUICtrl ---

std::vector<DropModel::DropData> MailInfoUICtrl::RewardsOf(const CMailInfo& mail) {
  std::vector<DropModel::DropData> rewards = DropModel::GetDropDatas(mail.m_strReward);
  if (mail.m_nMailType == CMailInfo::eMailType::RefundMail) {
    // A refund mail whose shop row is not found simply adds nothing. Entries are appended without
    // merging: two rewards of the mail and a pack of three give five entries, even if some share
    // an id.
    if (const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanById(mail.m_refundID)) {
      for (const DropModel::DropData& d : DropModel::GetDropDatas(row->PackValue)) rewards.push_back(d);
    }
  }
  return rewards;
}

void MailInfoUICtrl::OnInit() {
  // The row is prepared once with its template cell, parent and spacing; OnOpen then fills it for
  // each mail.
  row_.Prepare(baseReward, rewardParent, kCellSpacing);
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_MailInfo); };
  if (Button_Get) Button_Get->onClick = [this] { OnClaim(); };
}

void MailInfoUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(MailInfoProxy::NAME);
  const char* fault = nullptr;
  // Points into the proxy's data, which the local shared pointer keeps alive until the mail is
  // copied into mTransfer below.
  const MailInfoProxy::Transfer* transfer = nullptr;
  if (!proxy) {
    fault = "MailInfoProxy is null.";
  } else if (!proxy->Data.has_value()) {
    fault = "MailInfoProxy.Data is null.";
  } else if ((transfer = std::any_cast<MailInfoProxy::Transfer>(&proxy->Data)) == nullptr) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // payload ends up here as a report.
    fault = "MailInfoProxy.Data is not a [MailInfoProxy.Transfer] type.";
  }
  if (fault != nullptr) {
    // A fault ends the opening before mTransfer changes and before any mail is marked as opened.
    SdkManager::Bugly_Report("MailInfoUICtrl", fault);
    WindowUI::CloseWindow(WindowID::WindowID_MailInfo);
    return;
  }
  mTransfer = transfer->data;
  SetVerbatim(Text_Content.get(), mTransfer.m_strContent);
  if (Text_Title) Text_Title->SetText(UiTexts::Get("邮件详情"));
  SetVerbatim(Text_TitleTitle.get(), mTransfer.m_strTitle);
  if (mScrollRect && mScrollRect->content() != nullptr && Text_Content) {
    engine::RectTransform* content = mScrollRect->content();
    // The height is measured after the text was set above; measured earlier it would fit the
    // previous mail.
    content->SetSizeDelta({content->sizeDelta().x, Text_Content->preferredHeight()});
  }
  if (MailManager::LocalMail* mails = Mails()) mails->MailOpened(mTransfer.m_nMailID);
  // Random entries show as their codes: the list is the mail's own texts.
  row_.Show(RewardsOf(mTransfer), [](ItemOneShowInfo& cell, const DropModel::DropData& drop) {
    cell.Init(drop.id, drop.count, drop.type);
  });
  OnLanguageChange();
}

void MailInfoUICtrl::OnClaim() {
  // Works from the copy made in OnOpen and passes only its id. The window closes whether or not a
  // save exists, and no result is waited for.
  if (MailManager::LocalMail* mails = Mails()) mails->MailRewarding(mTransfer.m_nMailID);
  WindowUI::CloseWindow(WindowID::WindowID_MailInfo);
}

void MailInfoUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("邮件详情"));
  if (Text_RewardContent) Text_RewardContent->SetText(UiTexts::Get("Main_GetRewards"));
  if (Text_Get) Text_Get->SetText(UiTexts::Get("LayerBox_Get"));
}
