// The free-chest guide's calls of the tutorial's saved record (LocalSave.GuideData.SetGuideBoxIndex and
// CheckDiamondBox) in their thin form until the tutorial is built: the guide never leaves its first
// step, so neither call changes anything.
#pragma once
#include <cstdint>

namespace engine {
class RectTransform;
}

namespace GuideDataThin {
// Moves the free-chest guide from the shop tab to the chest when it is at step 0.
inline void SetGuideBoxIndex(int32_t index) {}
// Shows the free-chest guide's mask over target when the guide is at step index and a free chest waits.
inline void CheckDiamondBox(engine::RectTransform* target, int32_t index) {}
}  // namespace GuideDataThin
