// Id generators by prefix ("Equipkey1", "Equipkey2", ...): each generator counts under its own lock, and
// the manager keeps one generator per registered prefix. Safe on any thread.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class NameGenerator {
 public:
  explicit NameGenerator(std::string prefix);
  // The prefix followed by the next number; the number then grows by 1.
  std::string Generate();
  void Reset();
  void SetNext(uint64_t val);
  uint64_t GetNext();

 private:
  std::string _szPrefix;
  uint64_t _ulNext = 1;
  std::mutex _Lock;
};

class NameGeneratorManager {
 public:
  static constexpr const char* EquipKey = "Equipkey";

  static NameGeneratorManager& Instance();
  void RegisterNameGenerator(const std::string& prefix);
  void UnregisterNameGenerator(const std::string& prefix);
  // The next id of the prefix's generator; the prefix itself when none is registered.
  std::string Generator(const std::string& prefix);
  // nullptr when none is registered.
  std::shared_ptr<NameGenerator> GetNameGenerator(const std::string& prefix);

 private:
  std::map<std::string, std::shared_ptr<NameGenerator>> _NameGeneratorMap;
  std::mutex _Lock;
};
