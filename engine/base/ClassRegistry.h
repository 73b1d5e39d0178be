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
  // fault that the folder's test finds.
  bool Register(const std::string& name, Factory factory) { return factories_.emplace(name, std::move(factory)).second; }

  // One class may be registered under several names (ids that differ only in the numbers of their row).
  template <typename Derived>
  bool Register(const std::string& name) {
    return Register(name, [] { return std::make_unique<Derived>(); });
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

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
