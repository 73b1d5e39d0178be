#include "src/ui/WindowUI.h"

#include <algorithm>

namespace {
std::vector<WindowID> g_open;
int32_t g_maskCount = 0;
}  // namespace

void WindowUI::ShowWindow(WindowID id) {
  if (!IsWindowOpened(id)) g_open.push_back(id);
}

void WindowUI::CloseWindow(WindowID id) { g_open.erase(std::remove(g_open.begin(), g_open.end(), id), g_open.end()); }

bool WindowUI::IsWindowOpened(WindowID id) { return std::find(g_open.begin(), g_open.end(), id) != g_open.end(); }

void WindowUI::GameBegin() {}
void WindowUI::GameOver() {}

void WindowUI::ShowMask(bool value) {
  g_maskCount += value ? 1 : -1;
  if (value && g_maskCount == 1) ShowWindow(WindowID::WindowID_Mask);
  if (!value && g_maskCount == 0) CloseWindow(WindowID::WindowID_Mask);
}

int32_t WindowUI::MaskCount() { return g_maskCount; }

void WindowUI::ShowLoading(std::function<void()> loading, std::function<void()> end1, std::function<void()> end2,
                           BattleLoadProxy::LoadingType type) {
  ShowWindow(WindowID::WindowID_BattleLoad);
  if (loading) loading();
}

void WindowUI::ResetForTest() {
  g_open.clear();
  g_maskCount = 0;
}
