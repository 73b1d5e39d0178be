// The base of the hanging monsters: no start delay (the room's start wait is always over for them) and
// one move for ever, the hanging walk. Subclasses override OnInit where they hang another way.
#pragma once
#include "src/battle/ai/AIBase.h"

class AIHangBase : public AIBase {
 protected:
  void OnInit() override;
  void OnAIDeInit() override {}
};
