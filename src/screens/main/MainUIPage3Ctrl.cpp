/*
 * Fills the placeholder text from the text table on a language change.
 */
#include "src/screens/main/MainUIPage3Ctrl.h"

#include "src/ui/UiTexts.h"

void MainUIPage3Ctrl::OnLanguageChange() {
  if (Text_Soon) Text_Soon->SetText(UiTexts::Get("Main_CommingSoon"));
}
