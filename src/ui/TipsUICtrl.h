// One floating tip: a line of text on a background that pops, rises and fades on unscaled time, then
// hides itself. TipsUIManager keeps one per distinct text and restarts it when the text comes again.
#pragma once
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

#define TipsUICtrl_FIELDS(F) \
  /* Template-set parts. */ \
  F(engine::Ref<engine::RectTransform>, BG) \
  F(engine::Ref<engine::Text>, TxtInfo)

class TipsUICtrl : public engine::Behaviour {
 public:
  static constexpr float time = 1.5f;  // seconds of the rise
  static constexpr engine::Vector3 endpos{0.0f, 100.0f, 0.0f};

  void Init(const std::string& text);
  void Init(const std::string& text, engine::Color color);
  // Restarts the animation.
  void Init();
  // The one-second tip: the text, then hidden after a second of unscaled time.
  void InitNotAni(const std::string& text);
  // As Init(text) without hiding at the end; nothing while the same text is still visible.
  void ShowNoCache(const std::string& text);

  std::string text() const;
  engine::Color textColor() const;
  const engine::Sequence& sequence() const { return seq; }

  PREFAB_FIELDS(TipsUICtrl, TipsUICtrl_FIELDS)

 protected:
  void Awake() override;

 private:
  void Play(bool hideAtEnd);

  engine::Sequence seq;
  engine::Ref<engine::CanvasGroup> canvasgroup;
};
