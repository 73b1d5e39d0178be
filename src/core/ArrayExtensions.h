// Safe reads of arrays and lists, random choices and shuffles used across the game. Random positions
// come from the engine's shared generator.
#pragma once
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"

struct ArrayExtensions {
  // The element, or T{} for an index outside the array (or no array).
  template <typename T>
  static T GetSafe(const std::vector<T>* array, int index) {
    if (array == nullptr || index < 0 || index >= static_cast<int>(array->size())) return T{};
    return (*array)[index];
  }
  template <typename T>
  static T GetSafe(const std::vector<T>& array, int index) {
    return GetSafe(&array, index);
  }
  // An element at a uniform position; T{} with an error line for no list or an empty one.
  template <typename T>
  static T RandomChoice(const std::vector<T>* list) {
    if (list == nullptr || list->empty()) {
      engine::Log::Error("List is null or empty");
      return T{};
    }
    return (*list)[engine::Random::Range(0, static_cast<int>(list->size()))];
  }
};

struct WuxHelper {
  // Fisher-Yates from the end; lists of fewer than two items stay as they are.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) {
      int k = engine::Random::Range(0, n);
      std::swap(list[k], list[n - 1]);
    }
  }
};
