/*
 * Marks the start wait as over and adds one walking move.
 */
#include "src/battle/ai/AIHangBase.h"

#include <memory>

#include "src/battle/ai/moves/AIMoveWalks.h"

void AIHangBase::OnInit() {
  mRoomTime = -1.0f;
  AddAction(std::make_shared<AIMove1001>(m_Entity));
}
