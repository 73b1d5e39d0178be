/*
 * Runs at most one counting coroutine, which rewrites the text as it goes. RunCountTo stops a
 * running count before starting the next, and Init sets the number without counting.
 */
#include "src/ui/TextCounter.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "src/core/CompositeFormat.h"

engine::Text* TextCounter::mText() {
  if (!_text) _text = gameObject()->GetComponent<engine::Text>();
  return _text.get();
}

void TextCounter::Write(int32_t value, const std::string& format) {
  engine::Text* text = mText();
  if (text == nullptr) return;
  if (format.empty()) {
    text->SetText(std::to_string(value));
    return;
  }
  const FormatArg arg(value);
  std::string out;
  CompositeFormat::Append(out, format, &arg, 1);
  text->SetText(out);
}

void TextCounter::Init(int32_t value, const std::string& format) {
  curValue = targetValue = value;
  Write(value, format);
}

void TextCounter::RunCountTo(int32_t value, float timeRun, const std::string& format) {
  if (running) {
    // The new count starts from the old target: a run from 0 to 10 interrupted by 15 continues
    // from 10.
    curValue = targetValue;
    StopCoroutine(cor);
    running = false;
  }
  targetValue = value;
  // Set before the start, because Count clears it when it finishes.
  running = true;
  cor = StartCoroutine(Count(timeRun, format));
}

// The format is taken by value, since the coroutine outlives the caller's string.
engine::Routine TextCounter::Count(float timeRun, std::string format) {
  if (timeRun != 0.0f) {
    const int32_t point = targetValue - curValue;
    float t = 0.0f;
    while (t < timeRun) {
      t += engine::Time::deltaTime();
      // The count goes upward only: a lower target keeps the old number on show (the lower bound is
      // tested first, so a negative point shows 0 steps).
      float step = t / timeRun * static_cast<float>(point);
      if (step < 0.0f) step = 0.0f;
      else if (step > static_cast<float>(point)) step = static_cast<float>(point);
      // curValue stays at the start until the loop ends: from 10 to 20 over 1 s, t = 0.25 gives
      // step 2.5 and shows 12.
      Write(curValue + static_cast<int32_t>(std::trunc(step)), format);
      co_await engine::NextFrame{};
    }
    curValue = targetValue;
  } else {
    while (curValue < targetValue) {
      curValue += 1;
      Write(curValue, format);
      co_await engine::WaitForSeconds{SecondsPerPoint};
    }
  }
  running = false;
}
