// The chapter list's paged picker of chapter cards.
#pragma once
#include "src/screens/main/StageListOneCtrl.h"
#include "src/ui/ScrollIntCtrl.h"

class ScrollIntStageListCtrl : public ScrollIntCtrl<StageListOneCtrl> {};
