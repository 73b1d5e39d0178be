/*
 * Connects the UI toolkit to two tables that look things up by name: AnimationBindings, where a
 * clip's property name leads to a setter, and ComponentTypes, where a prefab's component name
 * leads to a class and its field reader. The bindings go in first, then the handler that empties
 * the image cache on unload, then the components. Once registered, a binding receives an object
 * and one float, finds the component it needs on that object and writes the value; an object
 * without that component is left unchanged.
 */
#include "engine/ui/UiComponents.h"

#include <string>
#include <string_view>

#include "engine/anim/AnimationBindings.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

// The UI properties animation clips can drive.
void RegisterUiBindings() {
  // Yields null for an object whose transform is not a RectTransform, which the bindings below
  // test before they write. It captures nothing, so each binding can hold its own copy after this
  // function has returned.
  auto rect = [](GameObject* go) { return detail::AsRect(go->transform()); };
  // Vectors are animated one axis at a time: axis 0 registers "anchoredPosition.x" and
  // "sizeDelta.x", axis 1 the ".y" pair. The axis is captured by value because the loop variable
  // is gone when a clip plays.
  for (int axis = 0; axis < 2; ++axis) {
    const std::string suffix = axis == 0 ? ".x" : ".y";
    AnimationBindings::Register("anchoredPosition" + suffix, [rect, axis](GameObject* go, float v) {
      if (RectTransform* rt = rect(go)) {
        Vector2 p = rt->anchoredPosition();
        // Only this axis is replaced in the current value, so separate x and y curves can drive
        // one object without undoing each other: (10, 20) with 5 for y becomes (10, 5).
        p[axis] = v;
        rt->SetAnchoredPosition(p);
      }
    });
    AnimationBindings::Register("sizeDelta" + suffix, [rect, axis](GameObject* go, float v) {
      if (RectTransform* rt = rect(go)) {
        Vector2 s = rt->sizeDelta();
        s[axis] = v;
        rt->SetSizeDelta(s);
      }
    });
  }
  // A canvas group's alpha when the object has one, else its graphic's: the first of each, as
  // GetComponent finds them, from the object's sorted kinds (a fading clip asks every frame).
  AnimationBindings::Register("alpha", [](GameObject* go, float v) {
    // The group wins: when an object has both, its graphic keeps its own alpha. With neither, the
    // value is dropped.
    const ComponentKinds& kinds = KindsOf(go);
    if (!kinds.groups.empty()) kinds.groups.front()->SetAlpha(v);
    else if (!kinds.graphics.empty()) kinds.graphics.front()->SetAlpha(v);
  });
  // The order matters: a name's place here is the index written into Color below, so "color.a"
  // writes component 3.
  const char* const kChannels[] = {"color.r", "color.g", "color.b", "color.a"};
  for (int i = 0; i < 4; ++i) {
    AnimationBindings::Register(kChannels[i], [i](GameObject* go, float v) {
      const ComponentKinds& kinds = KindsOf(go);
      // Unlike "alpha", these channels go to the graphic even when the object also has a canvas
      // group.
      if (Graphic* gr = kinds.graphics.empty() ? nullptr : kinds.graphics.front()) {
        Color c = gr->color();
        c[i] = v;
        gr->SetColor(c);
      }
    });
  }
  AnimationBindings::Register("fillAmount", [](GameObject* go, float v) {
    if (auto* image = go->GetComponent<Image>()) image->SetFillAmount(v);
  });
}

}  // namespace

void RegisterUiComponents() {
  RegisterUiBindings();
  // Cached pictures of settled images go when the game unloads unused assets (after each room).
  static const int unloadHandler = Resources::AddUnloadHandler([] { ImageBakery::Clear(); });
  (void)unloadHandler;
  // One line per component: its prefab name and the reader beside its class.
  ComponentTypes::Register<RectTransform>("RectTransform", &RectTransform::ReadFields);
  ComponentTypes::Register<Joystick>("Joystick", &Joystick::ReadFields);
  ComponentTypes::Register<Canvas>("Canvas", &Canvas::ReadFields);
  ComponentTypes::Register<CanvasGroup>("CanvasGroup", &CanvasGroup::ReadFields);
  ComponentTypes::Register<Mask>("Mask", &Mask::ReadFields);
  // Registered by name alone, with no reader for prefab fields.
  ComponentTypes::Register<RectMask2D>("RectMask2D");
  ComponentTypes::Register<Image>("Image", &Image::ReadFields);
  ComponentTypes::Register<RawImage>("RawImage", &RawImage::ReadFields);
  ComponentTypes::Register<Text>("Text", &Text::ReadFields);
  ComponentTypes::Register<Outline>("Outline", &Outline::ReadFields);
  ComponentTypes::Register<Shadow>("Shadow", &Shadow::ReadFields);
  ComponentTypes::Register<Gradient>("Gradient", &Gradient::ReadFields);
  ComponentTypes::Register<Button>("Button", &Button::ReadFields);
  ComponentTypes::Register<Toggle>("Toggle", &Toggle::ReadFields);
  ComponentTypes::Register<ToggleGroup>("ToggleGroup", &ToggleGroup::ReadFields);
  ComponentTypes::Register<Slider>("Slider", &Slider::ReadFields);
  ComponentTypes::Register<ScrollRect>("ScrollRect", &ScrollRect::ReadFields);
  ComponentTypes::Register<InputField>("InputField", &InputField::ReadFields);
  ComponentTypes::Register<LayoutElement>("LayoutElement", &LayoutElement::ReadFields);
  ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", &HorizontalLayoutGroup::ReadFields);
  ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup", &VerticalLayoutGroup::ReadFields);
  ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup", &GridLayoutGroup::ReadFields);
  ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter", &ContentSizeFitter::ReadFields);
  ComponentTypes::Register<RecyclingGridView>("RecyclingGridView", &RecyclingGridView::ReadFields);
  ComponentTypes::Register<EventSystem>("EventSystem", &EventSystem::ReadFields);
}

}  // namespace engine
