#include "src/battle/run/RunLinks.h"

#include "src/ui/WindowUI.h"

RunLinks& RunLinks::Get() {
  static RunLinks links;
  return links;
}

void RunLinks::DefaultShowWindow(int32_t id) { WindowUI::ShowWindow(static_cast<WindowID>(id)); }
