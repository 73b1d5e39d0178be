// Cell conversion and the list-cell helpers the table models read items with. A whole number that
// converts must print back as the same number.
#include <cstdint>
#include <string>

#include "engine/culture/Culture.h"
#include "src/tables/TableColumn.h"
#include "src/tables/TableStrings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view cell = fuzz::Text(data, size);
  if (const auto value = ConvertInt32Cell(cell)) {
    if (ConvertInt32Cell(engine::Culture::ToString(*value)) != value) __builtin_trap();
  }
  if (const auto value = ConvertInt64Cell(cell)) {
    if (ConvertInt64Cell(engine::Culture::ToString(*value)) != value) __builtin_trap();
  }
  if (const auto value = ConvertInt16Cell(cell)) {
    if (ConvertInt16Cell(engine::Culture::ToString(static_cast<int32_t>(*value))) != value) __builtin_trap();
  }
  if (const auto value = ConvertFloatCell(cell)) (void)engine::Culture::ToString(*value);
  if (const auto value = ConvertDoubleCell(cell)) (void)engine::Culture::ToString(*value);
  (void)ConvertBoolCell(cell);
  const std::string converted = ConvertStringCell(cell);
  if (converted.size() > cell.size()) __builtin_trap();

  // A list cell: items by ";", fields of an item by ",".
  const std::string list = TrimQuotes(cell);
  for (const std::string& item : SplitNonEmpty(list, ';')) {
    const std::vector<std::string> fields = SplitList(item, ',');
    (void)ToInts(fields, "ConfigFuzz", "Items");
    (void)ToFloats(fields, "ConfigFuzz", "Items");
  }
  (void)ToInt(TrimChar(cell, ' '), "ConfigFuzz", "Items");
  return 0;
}
