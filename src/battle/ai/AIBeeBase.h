// The base of the buzzing flyers: from its first set-up the entity hums, the buzz playing at once and
// again every few seconds for as long as the AI lives.
#pragma once
#include "engine/tween/Tween.h"
#include "src/battle/ai/AIBase.h"

class AIBeeBase : public AIBase {
 public:
  ~AIBeeBase() override { seq.Kill(); }

 protected:
  void OnInitOnce() override;
  void OnAIDeInit() override;

  engine::Sequence seq;  // the looping buzz
};
