// A countdown dial: a radial fill and an arrow set from the fraction of time left, and the time left
// in one of four formats by its size (days and hours down to seconds).
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/ui/UiTexts.h"


#define CountDownCtrl_FIELDS(F) \
  /* Template-set parts. */ \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Image>, Image_Fill) \
  F(engine::Ref<engine::Text>, Text_Time) \
  F(engine::Ref<engine::Image>, Image_Arrow)

class CountDownCtrl : public engine::Behaviour {
 public:
  // The language id and its arguments for a time left in seconds.
  struct TimeText {
    std::string tid;
    std::vector<int32_t> args;
  };
  static TimeText TimeTextOf(int64_t seconds);

  void Show(bool show);
  // Shows the time left; with around, inside that text id's "%s1" (the time string stays the bare time).
  void Refresh(int64_t seconds, float percent, const char* around = nullptr);
  const std::string& GetTimeString() const { return timestring; }

  PREFAB_FIELDS(CountDownCtrl, CountDownCtrl_FIELDS)

 private:
  bool bShow = true;
  std::string timestring;
  // The shown time, made again only when its second or the language changes.
  KeptText mShown;
  const char* mAround = nullptr;
};
