/*
 * Fills and wires three small windows whose prefab references may be unset. The credits copy a
 * fixed list of names into their rows on each opening. The force-update notice takes its texts
 * from the language refresh, while the notice pop-up sets its own on opening and then fits its
 * scroll content to them.
 */
#include "src/screens/main/SideWindows.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/SdkManager.h"
#include "src/screens/main/RateUrlManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

void ProducterOneCtrl::Init(const std::string& name) {
  if (Text_Name) Text_Name->SetText(name);
}

const std::array<std::string, 3>& ProducterUICtrl::StaffList() {
  // Built on the first call and kept from then on, so the returned reference stays valid.
  static const std::array<std::string, 3> staff = {"Maren Holloway", "Tobiah Quist", "Ines Varga"};
  return staff;
}

void ProducterUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Producer); };
}

void ProducterUICtrl::OnOpen() {
  const auto& staff = StaffList();
  for (size_t i = 0; i < mList.size(); ++i) {
    // An unset row is skipped but keeps its index, so the rows after it still get their own names.
    if (!mList[i]) continue;
    // A row past the list would show a name that does not exist: it stays hidden.
    mList[i]->gameObject()->SetActive(i < staff.size());
    if (i < staff.size()) mList[i]->Init(staff[i]);
  }
  // With five rows and three names, rows 3 and 4 are hidden and this reports once per opening.
  // Fewer rows than names go unreported.
  if (mList.size() > staff.size()) {
    SdkManager::Bugly_Report("ProducterUICtrl", "the credits view has more rows than the staff list has names");
  }
}

void ForceUpdateUICtrl::OnInit() {
  // The store page is the only way on: the window stays open.
  if (Button_Sure) Button_Sure->onClick = [] { RateUrlManager::OpenAppUrl(); };
}

void ForceUpdateUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("title_warning"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("forceupdate_content"));
  if (Text_Sure) Text_Sure->SetText(UiTexts::Get("恢复战斗确定"));
}

void TestNoticeUICtrl::OnInit() {
  if (Button_Sure) Button_Sure->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_TestNotice); };
}

void TestNoticeUICtrl::OnOpen() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("common_notice"));
  if (Text_Sure) Text_Sure->SetText(UiTexts::Get("popwindow_sure"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("mail_first_test"));
  engine::RectTransform* content = mScrolRect ? mScrolRect->content() : nullptr;
  if (content != nullptr && Text_Content) {
    // Must follow the SetText above, since the preferred height depends on the text; the width is
    // kept.
    content->SetSizeDelta({content->sizeDelta().x, Text_Content->preferredHeight()});
  }
}
