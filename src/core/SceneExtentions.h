// Extension operations on scene and UI objects: switching a component's object, replacing a graphic's
// alpha, emptying an input field.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"

struct OtherExtentions {
  static void SetActive(engine::Component* component, bool value) {
    if (component) component->gameObject()->SetActive(value);
  }
};

struct UIExtentions {
  static void SetAlpha(engine::Graphic* graphic, float newAlpha) {
    if (graphic == nullptr) return;
    engine::Color c = graphic->color();
    c.a = newAlpha;
    graphic->SetColor(c);
  }
  static void Clear(engine::InputField* field) {
    if (field) field->SetText("");
  }
};
