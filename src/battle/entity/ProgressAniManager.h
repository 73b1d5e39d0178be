// The level bar's animator: plans a gain that may cross several levels at once (which level it reaches),
// then plays it as one tween sequence with a fill step per level, reporting every step to one listener
// through the displayed state. Values are hundredths of an experience point: a gain is multiplied by 100
// when played and a level's maximum is its table value times 100. The hero's entity data owns one as its
// experience data; the battle HUD's experience bar listens. Lives in the battle because the entity data
// holds it; the bar that draws it is a battle screen.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/tween/Tween.h"

class ProgressAniManager {
 public:
  // The displayed state handed to the listener (the same object on every call).
  class ProgressTransfer {
   public:
    float currentvalue() const { return _currentvalue; }
    // Setting a value other than 0 also adds the step to changevalue.
    void set_currentvalue(float value) {
      if (value != 0.0f) changevalue += value - _currentvalue;
      _currentvalue = value;
    }
    // The value without the change rule (the reset after a level-up).
    void SetValueRaw(float value) { _currentvalue = value; }
    // The level's maximum (its table value × 100), −1 when the level has no row.
    float getcurrentmax() const;
    float percent() const {
      const float max = getcurrentmax();
      return max > 0.0f ? _currentvalue / max : 1.0f;
    }
    void init(int32_t level, float value) {
      currentlevel = level;
      set_currentvalue(value);
      init();
    }
    void init() {
      islevelup = false;
      isend = true;
      changevalue = 0.0f;
    }
    void levelup() { ++currentlevel; }
    void clear() { changevalue = 0.0f; }
    std::string ToString() const;

    float changevalue = 0.0f;  // how far the display moved up since the last Play began
    int32_t currentlevel = 1;
    bool islevelup = false;
    bool isend = true;
    std::map<int32_t, float> levellist;

   private:
    float _currentvalue = 0.0f;
  };
  using UpdateCallback = std::function<void(ProgressTransfer&)>;

  ProgressAniManager();
  // A gain still playing reads this object: it stops with it.
  ~ProgressAniManager();
  ProgressAniManager(const ProgressAniManager&) = delete;
  ProgressAniManager& operator=(const ProgressAniManager&) = delete;

  void Init(int32_t level, float value, const std::map<int32_t, float>& list);
  // Plans the gain and plays it; returns the running sequence.
  engine::Sequence Play(float add);
  void SetUpdate(UpdateCallback callback) { updatecallback = std::move(callback); }
  void Deinit() { KillSequence(); }
  void KillSequence();
  float getcurrentmax() const;

  int32_t currentlevel = 1;
  float currentvalue = 0.0f;
  std::map<int32_t, float> levellist;
  float progresstime = 1.0f;  // seconds of animation for one whole level
  float addvalue = 0.0f;
  float currentaddvalue = 0.0f;
  ProgressTransfer mTransfer;
  engine::Sequence seq;
  UpdateCallback updatecallback;
  // The level cap the plan stops at: the hero's EntityData.MaxLevel (no cap without a hero).
  std::function<int32_t()> GetLevelCap;

 private:
  void Notify();
  void AppendFill(float to, float duration);
};
