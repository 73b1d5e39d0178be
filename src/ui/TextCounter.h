// A number that counts up to a target on scaled time, point by point or interpolated over a given time;
// starting a new count first completes the old target. On the text object it counts in.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Text.h"
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"


#define TextCounter_FIELDS(F) \
  F(float, SecondsPerPoint, 0.02f)

class TextCounter : public engine::Behaviour {
 public:
  PREFAB_FIELDS(TextCounter, TextCounter_FIELDS)

  void Init(int32_t value, const std::string& format);
  // timeRun in seconds; 0 counts one point per SecondsPerPoint.
  void RunCountTo(int32_t value, float timeRun, const std::string& format);
  int32_t CurValue() const { return curValue; }
  int32_t TargetValue() const { return targetValue; }
  bool Running() const { return running; }

 private:
  engine::Text* mText();
  void Write(int32_t value, const std::string& format);
  engine::Routine Count(float timeRun, std::string format);

  engine::Ref<engine::Text> _text;
  engine::Coroutine cor;
  bool running = false;
  int32_t curValue = 0;
  int32_t targetValue = 0;
};
