// Small null-safe setters the offer and pass screens use on the fields their views give them.
#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace viewset {

inline void SetText(const engine::Ref<engine::Text>& t, const std::string& value) {
  if (t) t->SetText(value);
}
// Shows or hides the object a component sits on.
template <class C>
void SetShown(const engine::Ref<C>& c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}
inline void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}

}  // namespace viewset
