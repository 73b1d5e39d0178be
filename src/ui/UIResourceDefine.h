// The window table: for every window id the class of its mediator, the layer its view sits in, whether it
// shows inside the animated pop-up frame, the battle states it may open in and whether the back key may
// close it. Built once on first use, in the table's own order; never changes.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "src/ui/WindowID.h"
#include "src/ui/WindowMediator.h"

class UIResourceDefine {
 public:
  struct WindowData {
    std::string ClassName;
    WindowMediator::LayerType LayerType = WindowMediator::LayerType::eRoot;
    bool isPop = false;
    // 0 out of battle only, 1 in battle only, 2 any time, 3 any time and never recorded.
    int32_t State = 0;
    bool canGoBack = true;
  };
  static constexpr const char* UIPrefabPath = "UIPanel/";

  // The row of the id; none for an id without a row (0, 69 or a number from data).
  static const WindowData* Get(WindowID id);
  // Every row in table order.
  static const std::vector<std::pair<WindowID, WindowData>>& Rows();
  // The layer and pop-up flag of the first row in table order naming the class; eRoot and false for none.
  static WindowMediator::LayerType GetWindowLayerType(const std::string& classname);
  static bool GetWindowPop(const std::string& classname);
};
