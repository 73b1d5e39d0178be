/*
 * Fills the language window's list and applies the language that is tapped. OnInit fetches the
 * language codes and gives the list a callback that binds a cell to the code at its index; OnOpen
 * passes the count and refreshes. A tap travels from the cell's button through OnClickButton to
 * OnClickLanguage, which switches the language and refreshes the list so that the mark moves.
 */
#include "src/screens/main/LanguageUICtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/main/SettingRows.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kOpenSound = 1000013;  // the window-opening sound of the Sound table
}

void LanguageOneCtrl::Awake() {
  if (Button_Language) {
    // The handler is looked up at the tap, not here, so it may be set after Awake or replaced when
    // the cell is bound again.
    Button_Language->onClick = [this] {
      if (OnClickButton) OnClickButton(this);
    };
  }
}

void LanguageOneCtrl::Init(int32_t index, const std::string& code) {
  language = code;
  if (Text_Language) Text_Language->SetText(SettingLanguageCtrl::GetLanguageName(code));
  UpdateChoose();
}

void LanguageOneCtrl::UpdateChoose() {
  // The mark is worked out from the current language on each call and not stored, so a cell reused
  // for another code cannot keep an old mark.
  if (fg) fg->SetActive(language == MainScreenLinks::Get().CurrentLanguage());
}

void LanguageInfinity::ReadFields(LanguageInfinity& self, const engine::FieldReader& f) {
  engine::ReadPrefabField(f, "infinity", self.infinity);
  engine::ReadPrefabField(f, "copyItem", self.copyItem);
  engine::ReadPrefabField(f, "initDisplayCount", self.initDisplayCount);
}

void LanguageUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_Language); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_Shadow) Button_Shadow->onClick = close;
  mList = SettingLanguageCtrl::GetLanguageList();
  if (mInfinity) {
    mInfinity->updatecallback = [this](int32_t index, LanguageOneCtrl* cell) {
      // The index is checked against the list before use: with thirteen codes 0 to 12 pass, and 13
      // leaves the cell as it was.
      if (cell == nullptr || index < 0 || index >= static_cast<int32_t>(mList.size())) return;
      cell->Init(index, mList[static_cast<size_t>(index)]);
      cell->OnClickButton = [this](LanguageOneCtrl* chosen) { OnClickLanguage(chosen); };
    };
    mInfinity->Init(1);
  }
  if (copyitems) copyitems->SetActive(false);
}

void LanguageUICtrl::OnOpen() {
  UiLinks::Get().PlaySound(kOpenSound);
  if (mInfinity) {
    mInfinity->SetItemCount(static_cast<int32_t>(mList.size()));
    mInfinity->Refresh();
  }
}

void LanguageUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("设置_语言"));
}

void LanguageUICtrl::OnClickLanguage(LanguageOneCtrl* cell) {
  if (cell == nullptr) return;
  // The switch comes before the refresh, because UpdateChoose compares with the current language;
  // in the other order the mark would stay on the old one.
  MainScreenLinks::Get().ChangeLanguage(cell->mLanguage());
  if (mInfinity) mInfinity->Refresh();
}
