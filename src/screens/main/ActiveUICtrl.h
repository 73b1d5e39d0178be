// The activities panel embedded in the classic battle page, in thin form until the activities screen
// is built: it takes the page's calls and shows nothing of its own.
#pragma once
#include <any>
#include <string>

#include "src/ui/MediatorCtrlBase.h"

class ActiveUICtrl : public MediatorCtrlBase {
 public:
  std::any OnGetEvent(const std::string&) override { return {}; }
};
