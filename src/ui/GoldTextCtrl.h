// A currency icon next to an amount, laid out centred by measuring both, with the amount turning red
// when the player cannot pay it. On price buttons and currency labels; finds its "Text" and "Image"
// children once.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/TextColorQor.h"
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}  // namespace engine


enum class CurrencyType : int32_t;

namespace engine {
class FieldReader;
}

class GoldTextCtrl : public engine::Behaviour {
 public:
  void init();
  void SetCurrencyType(CurrencyType type);
  void SetCurrencyType(int32_t type);
  // Shows "x" and the amount, kept for the red test.
  void SetValue(int32_t value);
  void SetValue(float value);
  void SetValue(const std::string& value);
  void SetAdd(int32_t value);
  void SetReduce(int32_t value);
  void UseTextRed();
  void UpdateTextRed();
  // Red exactly when enabled and the player's gold is below the amount.
  void SetButtonEnable(bool enabled);
  void SetTextRed(bool red);
  float GetWidth() const { return allwidth; }

  // The template names the two settings by their properties: "bIconFront" and "Interval".
  static void ReadFields(GoldTextCtrl& g, const engine::FieldReader& f);
  bool bIconFront() const { return _iconfront; }
  void SetIconFront(bool value) { _iconfront = value; }
  float Interval() const { return _interval; }
  void SetInterval(float value) { _interval = value; }
  int32_t gold_() const { return gold; }

  static constexpr engine::Color redColor{1.0f, 77.0f / 255.0f, 77.0f / 255.0f, 1.0f};

  // Template-set.
  bool _iconfront = true;
  float _interval = 0.0f;

 protected:
  void Awake() override { init(); }

 private:
  void SetText(const std::string& value);
  void Layout();

  engine::Ref<engine::Text> text;
  engine::Color textColor = engine::Color::white();
  engine::Ref<engine::RectTransform> imageRect;
  engine::Ref<engine::Image> image;
  engine::Ref<Qor::UI::TextColorQor> text3;
  engine::Color topColor = engine::Color::white();
  engine::Color bottomColor = engine::Color::white();
  float allwidth = 0.0f;
  int32_t gold = 0;
  int32_t type = 0;
  bool useTextRed = false;
  bool bInit = false;
};
