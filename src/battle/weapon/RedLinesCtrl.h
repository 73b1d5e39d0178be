// The red warning lines an aimed shot shows before it goes: RedLineCtrl lays one path from the entity's
// fire point toward its target, a chain of segments each ending at the first wall and the next starting
// there in the rebound direction; RedLinesCtrl is a fan of such paths `perangle` degrees apart. The
// segments are pooled effect objects ("Game/Bullet/Bullet1007_RedLine") that go back to the pool when
// the lines are removed. Owned by the attack or move that shows them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

class EntityBase;
namespace engine {
class GameObject;
}

class RedLineCtrl {
 public:
  ~RedLineCtrl() { DeInit(); }
  void Init(EntityBase* entity, bool throughwall, int32_t reboundCount, float offsetangle);
  // Lays the path again while the entity and its target exist; otherwise the segments stay.
  void Update();
  // Every segment back to the effect pools.
  void DeInit();

  // One laid segment: where it starts, its heading and length, whether it is the path's last.
  struct Segment {
    engine::Vector3 start;
    float angle = 0;
    float length = 0;
    bool last = false;
  };
  const std::vector<Segment>& Segments() const { return mSegments; }
  size_t ObjectCount() const { return RedLineList.size(); }
  float offsetangle = 0;
  float lastangle = 0;  // the first segment's heading at the last lay

 private:
  void CreateRedLine();
  void UpdateLinesLength();
  EntityBase* Entity() const;

  engine::Ref<engine::Object> m_Entity;  // an EntityBase
  int32_t ReboundCount = 0;
  bool bThroughWall = false;
  std::vector<engine::Ref<engine::Object>> RedLineList;  // the segment objects, in path order
  std::vector<Segment> mSegments;
  float resultangle = 0;
  engine::Vector3 resultpos;
  engine::Vector3 nextpos;
};

class RedLinesCtrl {
 public:
  // Line i at (count - 1) x perangle / 2 - i x perangle degrees from the heading toward the target.
  void Init(EntityBase* entity, bool throughWall, int32_t reboundCount, int32_t count, float perangle);
  // Re-lays every line.
  void Update();
  void DeInit();
  bool IsShown() const { return mShown; }
  // The lines' first headings in degrees, as last laid.
  const std::vector<float>& Angles() const { return mAngles; }
  // The lines' offsets from the heading toward the target, in degrees.
  const std::vector<float>& Offsets() const { return mOffsets; }
  int32_t ReboundCount() const { return mReboundCount; }
  bool ThroughWall() const { return mThroughWall; }
  const std::vector<std::unique_ptr<RedLineCtrl>>& Lines() const { return list; }

 private:
  std::vector<std::unique_ptr<RedLineCtrl>> list;
  bool mShown = false;
  bool mThroughWall = false;
  int32_t mReboundCount = 0;
  std::vector<float> mOffsets;
  std::vector<float> mAngles;
};
