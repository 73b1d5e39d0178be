// The player's graphics quality (1 low, 2 medium, 3 high), kept in the encrypted preferences, and the
// render width it stands for. A first read stores the device's default (high on a flagship, else
// medium). Main thread only.
#pragma once
#include <cstdint>

class GraphicsQuality {
 public:
  static int32_t QualityID();
  static void SetQualityID(int32_t level);
  // Applies the render width of the stored quality (GameLogic.mQualitys).
  static void UpdateResolution();
};
