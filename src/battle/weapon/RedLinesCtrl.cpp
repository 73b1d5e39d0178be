#include "src/battle/weapon/RedLinesCtrl.h"

#include <cmath>

#include "src/battle/entity/EntityBase.h"

void RedLinesCtrl::Init(EntityBase* entity, bool throughWall, int32_t reboundCount, int32_t count, float perangle) {
  mEntity = entity;
  mThroughWall = throughWall;
  mReboundCount = reboundCount;
  mOffsets.clear();
  for (int32_t i = 0; i < count; ++i) mOffsets.push_back(static_cast<float>(count - 1) * perangle / 2.0f - i * perangle);
  mShown = true;
  Update();
}

void RedLinesCtrl::Update() {
  mAngles.clear();
  if (!mShown || mEntity == nullptr) return;
  const float facing = mEntity->m_AttackCtrl.GetCurrentAngle();
  for (float o : mOffsets) mAngles.push_back(std::fmod(facing + o + 360.0f, 360.0f));
}

void RedLinesCtrl::DeInit() {
  mShown = false;
  mAngles.clear();
  mEntity = nullptr;
}
