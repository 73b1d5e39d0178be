// A centred caption with a line on either side spanning the parent's width: the lines shrink as the
// text grows (and go negative when the text is wider than the parent: nothing clamps them).
// UILineCtrl makes its UILineCtrlOne from the shared template on first use.
#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#define UILineCtrlOne_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<engine::RectTransform>, mParent) \
  F(engine::Ref<engine::Text>, text) \
  F(engine::Ref<engine::RectTransform>, Image_Left) \
  F(engine::Ref<engine::RectTransform>, Image_Right) \
  F(float, interval, 15.0f) \
  F(float, outinterval, 0.0f)

class UILineCtrlOne : public engine::Behaviour {
 public:
  void SetText(const std::string& value);
  void SetFontSize(int32_t size);
  void SetColor(engine::Color color);
  void SetInterval(float value);
  void SetOutInterval(float value);
  void SetY(float y);
  void RefreshUI();

  PREFAB_FIELDS(UILineCtrlOne, UILineCtrlOne_FIELDS)
  engine::RectTransform* rectTransform = nullptr;
  std::string mValue;

 protected:
  void Awake() override;
  void Start() override { RefreshUI(); }
};

class UILineCtrl : public engine::Behaviour {
 public:
  void SetText(const std::string& value);
  void SetFontSize(int32_t size);
  void SetColor(engine::Color color);
  void SetInterval(float interval);
  void SetOutInterval(float outinterval);
  void SetY(float y);
  UILineCtrlOne* One();

  engine::RectTransform* rectTransform = nullptr;

 protected:
  void Awake() override;

 private:
  engine::Ref<UILineCtrlOne> _one;
};
