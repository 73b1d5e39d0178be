/*
 * Keeps a class name and the id parsed from its last digits in step, by setting both together.
 */
#include "engine/base/RegisteredName.h"

#include <utility>

namespace engine {

// digits_ is set before the body runs, because SetClassName reads it.
RegisteredName::RegisteredName(std::string name, std::size_t digits) : digits_(digits) { SetClassName(std::move(name)); }

void RegisteredName::SetClassName(std::string name) {
  className_ = std::move(name);
  classId_ = IdOfName(className_, digits_);
}

int32_t RegisteredName::IdOfName(std::string_view name, std::size_t digits) {
  if (name.size() < digits) return 0;
  int32_t id = 0;
  // For "AI3004" and 4 digits this starts at index 2 and builds 3, 30, 300, 3004.
  for (std::size_t i = name.size() - digits; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    id = id * 10 + (name[i] - '0');
  }
  return id;
}

}  // namespace engine
