// The tutorial, in the thin form the holder needs until the main menu and tutorial are built.
#pragma once
// --- home: the step guides in their thin form (every guide idle) ---
#include <cstdint>

namespace engine {
class RectTransform;
}
// --- end home ---

class GuideManager {
 public:
  void Init() {}
  bool bBattleNeedGuide = false;

  // --- home: the step guides in their thin form (every guide idle) ---
  // One step guide: its state (0 idle, 1 may start, 2 guiding, 3 over) and its calls. Until the tutorial
  // is built no guide ever leaves state 0, so the tabs it gates stay locked as for a new player.
  class GuideUIBase {
   public:
    int32_t process = 0;
    // Registers the target of step index; a guide that is guiding would show its pointer there.
    void GoNext(int32_t index, engine::RectTransform* target) {}
    // Ends the step index when it is the current one.
    void CurrentOver(int32_t index) {}
    // Makes the guide ready when idle and its start condition holds.
    void StartGuide() {}
    // Starts the guide now when it is ready; false when it did not start.
    bool CheckGuide() { return false; }
  };
  GuideUIBase mCard;
  GuideUIBase mEquip;
  GuideUIBase mHero;
  GuideUIBase mArtifact;
  // --- end home ---
};
