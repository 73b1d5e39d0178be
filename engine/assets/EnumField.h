// A prefab field that names an enum member by its name ("Sliced", "Additive"), for the field readers of
// every component family.
#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/FieldReader.h"
#include "engine/base/Log.h"

namespace engine {

// The member named by the field; a missing field keeps the fallback, an unknown name keeps it with an
// error line naming the field and the value.
template <typename E, size_t N>
E EnumField(const FieldReader& f, std::string_view key, const std::pair<std::string_view, E> (&names)[N], E fallback) {
  if (!f.Has(key)) return fallback;
  std::string value = f.String(key);
  for (const auto& [name, e] : names) {
    if (name == value) return e;
  }
  Log::Error("Prefab field " + std::string(key) + ": unknown value \"" + value + "\"");
  return fallback;
}

}  // namespace engine
