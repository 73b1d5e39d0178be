// The small tables the table format's tests load: one of every plain cell type and one of every list type.
// Shared by ConfigDataTableTest.cpp and ConfigDataTableTestLines.cpp.
#pragma once
#include <cstdint>
#include <string>

#include "src/tables/KeyedConfigTable.h"

namespace config_table_test {

#define CellRecord_COLUMNS(C) C(int32_t, Int) C(float, Float) C(bool, Flag) C(std::string, Text) C(int64_t, Long)
struct CellRecord {
  TABLE_RECORD(CellRecord, CellRecord_COLUMNS)
};
class CellTable : public ListedConfigTable<CellRecord, int32_t, "Int"> {};

#define ListRecord_COLUMNS(C) C(int32_t, ID) C(IntList, Ids) C(FloatList, Rates) C(TextList, Names)
struct ListRecord {
  TABLE_RECORD(ListRecord, ListRecord_COLUMNS)
};
class ListTable : public ListedConfigTable<ListRecord, int32_t, "ID"> {};

}  // namespace config_table_test
