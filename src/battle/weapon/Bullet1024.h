// The beam: from the bullet along its heading to the nearest wall that stops it (100 when none), its
// line and first box stretched to that length; it widens in 0.2 s and narrows in the 0.2 s before its
// alive time ends.
#pragma once
#include "src/battle/weapon/BulletBase.h"

namespace engine {
class LineRenderer;
}

class Bullet1024 : public BulletBase {
 public:
  Bullet1024() = default;
  Bullet1024(const Bullet1024& other) = default;
  // A beam destroyed mid-flight (a trim, the battle's end) kills the sequence that would call it.
  ~Bullet1024() override { mPool.Clear(); }

  static constexpr float textureLengthScale = 3.0f;
  static constexpr float textureScrollSpeed = 8.0f;
  static constexpr float kLength = 100.0f;
  engine::Ref<engine::Transform> mStart;
  engine::Ref<engine::Transform> mEnd;
  engine::LineRenderer* line = nullptr;  // on the model, which lives with the bullet
  int32_t layerMask = 0;
  float startwidth = 1.0f;
  float starttime = 0.0f;
  float line_update_time = 0.2f;
  bool bNearEnd = false;
  SequencePool mPool;
  // The width multiplier now, and the length of the last check.
  float width = 1.0f;
  float length = 0.0f;

 protected:
  void OnInit() override;
  void OnDeInit() override;
  void OnUpdate() override;
  void OnOverDistance() override;

  // The beam's length this frame: to the nearest wall that stops it.
  virtual float MeasureLength();
  void LengthCheck();
  void WidthStep();
  void SetWidth(float multiplier);

 private:
  float mLineStart = 0.0f, mLineEnd = 0.0f;  // the line's own widths, found with it
};
