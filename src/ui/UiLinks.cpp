#include "src/ui/UiLinks.h"

#include "src/core/CoreLinks.h"
#include "src/save/SaveLinks.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"

void InstallUiLinks() {
  CoreLinks::Get().ShowMask = [](bool show) { WindowUI::ShowMask(show); };
  SaveLinks& save = SaveLinks::Get();
  save.SendNotification = [](const std::string& name) { Facade::Instance().SendNotification(name); };
  save.ShowWindow = [](int32_t windowId) { WindowUI::ShowWindow(static_cast<WindowID>(windowId)); };
}
