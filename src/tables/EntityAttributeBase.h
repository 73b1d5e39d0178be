// Stand-in for the two attribute value kinds of the battle entities, which the room's map modifiers
// (GameConfig::MapGoodData) hold: only what those modifiers use. The battle entities' own attribute set
// replaces it.
#pragma once
#include <cstdint>

class EntityAttributeBase {
 public:
  // A whole-number attribute: Value = count x (percent + 10000) / 10000, computed in single precision
  // and truncated toward zero. Percentages are in hundredths of a percent.
  struct ValueBase {
    int64_t mValueCount = 0;
    int64_t mValuePercent = 0;
    int64_t Value = 0;

    void InitValueCount(int64_t count) {
      mValueCount = count;
      mValuePercent = 0;
      Update();
    }
    void UpdateValuePercent(int64_t percent) {
      mValuePercent += percent;
      Update();
    }

   private:
    void Update() {
      Value = static_cast<int64_t>(static_cast<float>(mValueCount) * static_cast<float>(mValuePercent + 10000) / 10000.0f);
    }
  };

  // A fractional attribute: count x (percent + 10000) / 100000000 while a count is set, else percent / 10000.
  struct ValueFloatBase {
    int64_t mValueCountInit = 0;
    int64_t mValueCount = 0;
    int64_t mValuePercent = 0;
    float Value = 0;

    void UpdateValuePercent(int64_t percent) {
      mValuePercent += percent;
      if (mValueCountInit != 0 || mValueCount != 0) {
        Value = static_cast<float>(mValueCount) * static_cast<float>(mValuePercent + 10000) / 100000000.0f;
      } else {
        Value = static_cast<float>(mValuePercent) / 10000.0f;
      }
    }
  };
};
