// Reward texts: the "type,id,count" triple and its lists, the drop-table items ("type,id,min,max,weight"),
// and whole Drop table texts rolled the way a chest rolls them. Draws are seeded from the input.
#include <cstdint>
#include <string>

#include "src/tables/BattleTables.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/DropModel.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Text(data, size);
  fuzz::SeedDraws(input);
  const uint8_t selector = fuzz::TakeSelector(input);
  const std::string text(input);
  if (selector & 1) {
    // A Drop table; every row is rolled twice.
    ConfigDrop table;
    table.LoadFromTextAsset("ConfigDrop", text);
    DropModel model;
    model.Init(table);
    for (const Drop& drop : model.GetAllBeans()) {
      for (int roll = 0; roll < 2; ++roll) {
        std::vector<DropModel::DropData> list = model.GetDropList(drop.DropID);
        (void)DropModel::GetDropGold(&list);
        (void)DropModel::GetDropEquips(&list);
        DropModel::RandomList(list);
      }
    }
    return 0;
  }
  const DropModel::DropData triple = DropModel::GetDropData(text);
  // The text form reads back as the same triple.
  const DropModel::DropData again = DropModel::GetDropData(triple.ToProductString());
  if (again.type != triple.type || again.id != triple.id || again.count != triple.count) __builtin_trap();
  (void)triple.ToString();
  (void)triple.can_fly();

  std::vector<DropModel::DropData> list = DropModel::GetDropDatas(SplitList(TrimQuotes(text), ';'));
  (void)DropModel::GetDropGold(&list);
  (void)DropModel::GetDropDiamond(&list);
  (void)DropModel::GetDropExp(&list);
  std::vector<DropModel::DropData> merged;
  for (const DropModel::DropData& entry : list) DropModel::MergeInto(merged, entry, true);
  DropModel::GetDiamondBox_ExcuteHave(merged, list);

  const DropModel::DropSaveOneData one = DropModel::GetDropOne(text);
  const int32_t count = one.count();
  const int32_t low = one.min < one.max ? one.min : one.max;
  const int32_t high = one.min < one.max ? one.max : one.min;
  if (one.type != 1 && (count < low || count > high)) __builtin_trap();
  return 0;
}
