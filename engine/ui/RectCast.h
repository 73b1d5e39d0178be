// Telling a rect transform from a plain one where it is asked at every level of a rectangle's parents.
#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::detail {

// The transform as a RectTransform, or none. The two types that are met (plain and rect transforms) are
// told apart by their type records before a cast walks the class tree (which is left for any other kind).
template <typename T>
auto* AsRect(T* t) {
  using Out = std::conditional_t<std::is_const_v<T>, const RectTransform, RectTransform>;
  if (t == nullptr) return static_cast<Out*>(nullptr);
  const std::type_info* type = &typeid(*t);
  if (type == &typeid(RectTransform)) return static_cast<Out*>(t);
  if (type == &typeid(Transform)) return static_cast<Out*>(nullptr);
  return dynamic_cast<Out*>(t);
}

}  // namespace engine::detail
