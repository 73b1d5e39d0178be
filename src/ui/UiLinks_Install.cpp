/*
 * Looks up the tip's text when it is shown, not at installation.
 */
#include "src/ui/UiLinks_Install.h"

#include "src/save/SaveLinks.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"

void InstallUiLinks() {
  SaveLinks::Get().ShowTip = [](const std::string& textId) { TipsUIManager::Instance().Show(UiTexts::Get(textId)); };
}
