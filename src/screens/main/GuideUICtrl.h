// The Guide window's (10) view controller. The window shows nothing of its own: its being open is what
// the step guides test, and the overlay on the Front3 layer does the showing. Every hook is the base's.
#pragma once
#include "src/ui/MediatorCtrlBase.h"

class GuideUICtrl : public MediatorCtrlBase {};
