/*
 * Hands out ids made of a prefix and a running number. The manager's lock covers just the map
 * lookup; the generator found then counts under its own lock, so prefixes do not hold each other
 * up while numbering.
 */
#include "src/core/NameGenerator.h"

NameGenerator::NameGenerator(std::string prefix) : _szPrefix(std::move(prefix)) {}

std::string NameGenerator::Generate() {
  std::lock_guard<std::mutex> guard(_Lock);
  return _szPrefix + std::to_string(_ulNext++);
}

void NameGenerator::Reset() {
  std::lock_guard<std::mutex> guard(_Lock);
  // The next id then ends in 0, whereas a new generator starts at 1.
  _ulNext = 0;
}

void NameGenerator::SetNext(uint64_t val) {
  std::lock_guard<std::mutex> guard(_Lock);
  _ulNext = val;
}

uint64_t NameGenerator::GetNext() {
  std::lock_guard<std::mutex> guard(_Lock);
  return _ulNext;
}

NameGeneratorManager& NameGeneratorManager::Instance() {
  static NameGeneratorManager instance;
  return instance;
}

void NameGeneratorManager::RegisterNameGenerator(const std::string& prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  // Registering a prefix again keeps its generator and its count.
  if (!_NameGeneratorMap.count(prefix)) _NameGeneratorMap[prefix] = std::make_shared<NameGenerator>(prefix);
}

void NameGeneratorManager::UnregisterNameGenerator(const std::string& prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  // Holders of the shared pointer can go on counting. Registering the prefix anew starts again at
  // 1, so earlier ids can come back.
  _NameGeneratorMap.erase(prefix);
}

std::string NameGeneratorManager::Generator(const std::string& prefix) {
  std::shared_ptr<NameGenerator> generator = GetNameGenerator(prefix);
  return generator ? generator->Generate() : prefix;
}

std::shared_ptr<NameGenerator> NameGeneratorManager::GetNameGenerator(const std::string& prefix) {
  std::lock_guard<std::mutex> guard(_Lock);
  auto it = _NameGeneratorMap.find(prefix);
  return it == _NameGeneratorMap.end() ? nullptr : it->second;
}
