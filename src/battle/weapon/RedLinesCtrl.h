// The fan of red warning lines an aimed shot shows from its entity: `count` lines spread `perangle`
// degrees apart around the entity's facing, re-measured each frame while shown. This thin form keeps
// the lines' headings and whether they are shown; drawing and wall rebounds come with the weapon lines.
#pragma once
#include <cstdint>
#include <vector>

class EntityBase;

class RedLinesCtrl {
 public:
  // Line i at (count - 1) x perangle / 2 - i x perangle degrees from the entity's facing.
  void Init(EntityBase* entity, bool throughWall, int32_t reboundCount, int32_t count, float perangle);
  // Re-measures the lines from the entity's current facing.
  void Update();
  void DeInit();
  bool IsShown() const { return mShown; }
  // The lines' headings in degrees, as last measured.
  const std::vector<float>& Angles() const { return mAngles; }
  // The lines' offsets from the facing, in degrees.
  const std::vector<float>& Offsets() const { return mOffsets; }
  int32_t ReboundCount() const { return mReboundCount; }
  bool ThroughWall() const { return mThroughWall; }

 private:
  EntityBase* mEntity = nullptr;
  bool mShown = false;
  bool mThroughWall = false;
  int32_t mReboundCount = 0;
  std::vector<float> mOffsets;
  std::vector<float> mAngles;
};
