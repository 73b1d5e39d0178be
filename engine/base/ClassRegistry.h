// Factories by class name for behaviour chosen by id ("Weapon" + id, "AI" + id, ...). Each folder fills
// the registry from one explicit registration function, so the linker cannot drop a class and a reader
// sees what exists. Only compiled classes can be created: a name that came from data only selects.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

template <typename Base>
class ClassRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Base>()>;

  static ClassRegistry& Instance() {
    static ClassRegistry registry;
    return registry;
  }

  // False, keeping the first, when the name is taken: two classes under one name is a registration
  // fault, logged as an error where it happens.
  bool Register(const std::string& name, Factory factory) {
    if (factories_.emplace(name, std::move(factory)).second) return true;
    Log::Error("ClassRegistry: " + name + " is registered already; the first class stays");
    return false;
  }

  // One class may be registered under several names (ids that differ only in the numbers of their row).
  template <typename Derived>
  bool Register(const std::string& name) {
    return Register(name, &Make<Derived>);
  }

  bool Has(const std::string& name) const { return factories_.count(name) > 0; }

  // nullptr when no class of that name was registered.
  std::unique_ptr<Base> Create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return it->second();
  }

  // Every registered name, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : factories_) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
  }

  // For tests that put a fake in place of a class: while it lives, name makes Derived (whether or not a
  // class was registered under it); at its end the name makes what it made before, or nothing.
  class ScopedOverride {
   public:
    ScopedOverride(ClassRegistry& registry, std::string name, Factory factory)
        : registry_(registry), name_(std::move(name)) {
      auto it = registry_.factories_.find(name_);
      if (it != registry_.factories_.end()) {
        previous_ = std::move(it->second);
        had_ = true;
      }
      registry_.factories_[name_] = std::move(factory);
    }
    ~ScopedOverride() {
      if (had_) {
        registry_.factories_[name_] = std::move(previous_);
      } else {
        registry_.factories_.erase(name_);
      }
    }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

   private:
    ClassRegistry& registry_;
    std::string name_;
    Factory previous_;
    bool had_ = false;
  };

  template <typename Derived>
  [[nodiscard]] std::unique_ptr<ScopedOverride> Override(const std::string& name) {
    return std::make_unique<ScopedOverride>(*this, name, &Make<Derived>);
  }

 private:
  // A plain function per class, not a lambda: every Factory then holds the same function pointer type, and
  // a file registering a hundred classes instantiates std::function once, not a hundred times.
  template <typename Derived>
  static std::unique_ptr<Base> Make() {
    return std::make_unique<Derived>();
  }

  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
