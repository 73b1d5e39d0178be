// The design-table loader on a table with a column of every kind, read both ways the game reads tables:
// as a table file (the first empty line ends it) and as loaded text (a bad cell drops its record).
// Every record read must be found again through the key indexes.
#include <cstdint>
#include <string>

#include "engine/base/Files.h"
#include "src/tables/ConfigTableRead.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

#define FuzzEveryKindRecord_COLUMNS(C) \
  C(int32_t, ID)                       \
  C(std::string, Notes)                \
  C(int16_t, Small)                    \
  C(int64_t, Big)                      \
  C(float, Rate)                       \
  C(double, Exact)                     \
  C(bool, Flag)                        \
  C(std::string, Items)

struct FuzzEveryKindRecord {
  TABLE_RECORD(FuzzEveryKindRecord, FuzzEveryKindRecord_COLUMNS)
};

class FuzzEveryKindTable : public ConfigDataTable<FuzzEveryKindRecord> {
 public:
  void RebuildIndex() override {
    RebuildIndexByField<int32_t>("ID");
    RebuildIndexByField<std::string>("Notes");
  }
  // The two mistakes a table class can make in its index: a missing column and a key of the wrong type.
  void RebuildBadIndexes() {
    RebuildIndexByField<int32_t>("Missing");
    RebuildIndexByField<std::string>("ID");
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::Text(data, size);
  const uint8_t selector = fuzz::TakeSelector(text);
  FuzzEveryKindTable table;
  if (selector & 1) {
    const std::string file = engine::Files::Join(fuzz::DataFolder(), "ConfigFuzz.txt");
    if (!engine::Files::WriteAtomic(file, text)) __builtin_trap();
    table.LoadFromAssetPath(file, false);
  } else {
    table.LoadFromTextAsset("ConfigFuzz", text);
  }
  for (const FuzzEveryKindRecord& record : table.Records()) {
    const FuzzEveryKindRecord* byId = table.GetRecordByIndex("ID", record.ID);
    if (byId == nullptr || byId->ID != record.ID) __builtin_trap();
    if (table.GetRecordsByIndex("Notes", record.Notes).empty()) __builtin_trap();
  }
  if (selector & 2) {
    table.RebuildBadIndexes();
    (void)table.GetRecordByIndex("Missing", 1);
  }
  if (selector & 4) {
    // A second load appends to the first.
    const size_t before = table.Records().size();
    table.LoadFromTextAsset("ConfigFuzz", text);
    if (table.Records().size() < before) __builtin_trap();
  }
  return 0;
}
