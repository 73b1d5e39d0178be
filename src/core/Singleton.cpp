/*
 * Turns runtime type information into the readable names that the singleton templates give their
 * objects, and creates those objects.
 */
#include "src/core/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/GameObject.h"

namespace detail_singleton {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free; if it fails, the mangled name
  // is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
  std::string full = FullTypeName(type);
  size_t at = full.rfind("::");
  return at == std::string::npos ? full : full.substr(at + 2);
}

engine::GameObject* NewObject(std::string name) { return engine::GameObject::Create(std::move(name)); }

}  // namespace detail_singleton
