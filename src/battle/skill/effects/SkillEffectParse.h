// The non-failing reads of the effect classes: a text that is not a number leaves the value as it was.
#pragma once
#include <charconv>
#include <string>
#include <vector>

#include "src/core/Utils.h"
#include "src/tables/models/SkillModels.h"

namespace skill_effects {

// The Args of a row, none without one.
template <typename Row>
const std::vector<std::string>& ArgsOf(const Row* row) {
  static const std::vector<std::string> none;
  return row != nullptr ? row->Args : none;
}

template <typename T>
bool TryParse(const std::vector<std::string>& args, size_t index, T& value) {
  if (index >= args.size()) return false;
  const std::string text = Utils::Trim(args[index]);
  const char* begin = text.data();
  if (!text.empty() && text[0] == '+') ++begin;
  T parsed{};
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), parsed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace skill_effects
