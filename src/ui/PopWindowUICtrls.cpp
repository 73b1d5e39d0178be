/*
 * Fills the two message windows from their proxies and turns button clicks into closing and
 * calling back. OnInit wires the buttons once, and each OnOpen replaces mTransfer with a copy of
 * the current record. The handlers read mTransfer at the click, so they act on the latest
 * arguments without being wired again.
 */
#include "src/ui/PopWindowUICtrls.h"

#include <any>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "src/core/SdkManager.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
// The record of the proxy, or none with a report naming what was missing.
template <typename Transfer>
const Transfer* ReadRecord(const char* proxyName, const char* tag) {
  auto proxy = Facade::Instance().RetrieveProxy(proxyName);
  if (!proxy) {
    SdkManager::Bugly_Report(tag, std::string("OnOpen ") + proxyName + " is null");
    return nullptr;
  }
  // The result points into the proxy's own Data, while the local shared pointer ends with this
  // function. It stays valid only as long as the proxy lives elsewhere, so callers copy the record
  // at once.
  const Transfer* record = std::any_cast<Transfer>(&proxy->Data);
  if (record == nullptr) SdkManager::Bugly_Report(tag, std::string("OnOpen ") + proxyName + ".Data is null");
  return record;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
}  // namespace

void PopWindowOneUICtrl::OnInit() {
  if (Button_Sure) {
    Button_Sure->onClick = [this] {
      // The callback is taken before the close: a reopening with new arguments may replace it.
      auto callback = mTransfer.callback;
      // Cleared so that a second click before the next opening closes the window but does not run
      // the callback again.
      mTransfer.callback = nullptr;
      WindowUI::CloseWindow(WindowID::WindowID_PopWindowOne);
      if (callback) callback();
    };
  }
  if (Button_Close) {
    Button_Close->onClick = [this] {
      // Closing this way discards the callback without running it.
      mTransfer.callback = nullptr;
      WindowUI::CloseWindow(WindowID::WindowID_PopWindowOne);
    };
  }
}

void PopWindowOneUICtrl::OnOpen() {
  const auto* record = ReadRecord<PopWindowOneProxy::Transfer>(PopWindowOneProxy::NAME, "PopWindowOneUICtrl");
  // Without a record the view keeps its earlier texts and arguments.
  if (record == nullptr) return;
  mTransfer = *record;
  if (Button_Close) Button_Close->gameObject()->SetActive(mTransfer.showclosebutton);
  SetText(Text_Title, mTransfer.title);
  SetText(Text_Content, mTransfer.content);
  SetText(Text_Sure, mTransfer.sure);
}

void PopWindowUICtrl::OnInit() {
  if (Button_Refuse) Button_Refuse->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_PopWindow); };
  if (Button_Sure) {
    Button_Sure->onClick = [this] {
      auto callback = mTransfer.callback;
      mTransfer.callback = nullptr;
      // The window closes before the callback runs, so a callback that opens this same window
      // again is not undone by the close.
      WindowUI::CloseWindow(WindowID::WindowID_PopWindow);
      if (callback) callback();
    };
  }
}

void PopWindowUICtrl::OnOpen() {
  const auto* record = ReadRecord<PopWindowProxy::Transfer>(PopWindowProxy::NAME, "PopWindowUICtrl");
  if (record == nullptr) return;
  mTransfer = *record;
  SetText(Text_Title, mTransfer.title);
  SetText(Text_Content, mTransfer.content);
}

// Only the two button labels are looked up by key; the title and content arrive as finished texts
// in the record.
void PopWindowUICtrl::OnLanguageChange() {
  SetText(Text_Sure, UiTexts::Get("popwindow_sure"));
  SetText(Text_Refuse, UiTexts::Get("popwindow_cancel"));
}
