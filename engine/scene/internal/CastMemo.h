// The component searches' casts, remembered per class. Every cast a search is handed is CastTo<T>, a
// dynamic_cast: for one class of component its answer is always the same (nothing, or the same step from
// the component's address to the T in it), and a cross-cast to an interface costs hundreds of
// instructions where looking the answer up costs a few.
#pragma once
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace engine::detail {

struct CastMemo {
  ComponentCast cast = nullptr;
  const std::type_info* type = nullptr;
  std::ptrdiff_t step = 0;
  bool found = false;
};

inline thread_local CastMemo castMemos[256];

inline void* RememberedCast(ComponentCast cast, Component* component) {
  if (component == nullptr) return cast(component);
  const std::type_info* type = &typeid(*component);
  const auto key = reinterpret_cast<uintptr_t>(type) ^ (reinterpret_cast<uintptr_t>(cast) >> 3);
  CastMemo& memo = castMemos[(key >> 4) & 255];
  char* at = reinterpret_cast<char*>(component);
  if (memo.cast == cast && memo.type == type) return memo.found ? at + memo.step : nullptr;
  void* found = cast(component);
  memo = CastMemo{cast, type, found != nullptr ? static_cast<char*>(found) - at : 0, found != nullptr};
  return found;
}

}  // namespace engine::detail
