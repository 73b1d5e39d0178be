// The three shapes of a design-table class: indexed on its key column only ("Records only"), with the
// whole list (GetAllConfig), or with the list and a first-record lookup by key (GetConfigByID).
// Table classes with lookups of their own derive from these and add them.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "src/tables/ConfigDataTable.h"

// A column name as a template argument.
template <size_t N>
struct ColumnName {
  char text[N];
  constexpr ColumnName(const char (&name)[N]) { std::copy_n(name, N, text); }
};

template <typename TRecord, typename TKey, ColumnName KeyColumn>
class IndexedConfigTable : public ConfigDataTable<TRecord> {
 public:
  using Key = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;
  static constexpr const char* KeyName() { return KeyColumn.text; }

  void RebuildIndex() override { this->template RebuildIndexByField<TKey>(KeyColumn.text); }
};

template <typename TRecord, typename TKey, ColumnName KeyColumn>
class ListedConfigTable : public IndexedConfigTable<TRecord, TKey, KeyColumn> {
 public:
  const std::vector<TRecord>& GetAllConfig() const { return this->Records(); }
};

template <typename TRecord, typename TKey, ColumnName KeyColumn>
class KeyedConfigTable : public ListedConfigTable<TRecord, TKey, KeyColumn> {
 public:
  using typename IndexedConfigTable<TRecord, TKey, KeyColumn>::Key;
  // The first record in file order with that key, or nullptr.
  const TRecord* GetConfigByID(Key id) const { return this->GetRecordByIndex(KeyColumn.text, id); }
};
