// Attribute strings ("HPMax% + 10"): parsing, the display forms, a map good's argument list, and the
// room modifiers the map's attribute strings make.
#include <cstdint>
#include <string>

#include "src/tables/GameConfig.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/MapGoods.h"
#include "tests/fuzz/FuzzSupport.h"

// Runs each input through the attribute code as a single good with its display forms, as a map
// row's arguments, and, split at semicolons, as the map's attributes handed over through
// TableLinks.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  TableLinks::Get().CurrentRoomID = [] { return 1; };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  const MapGoods::GoodData good = MapGoods::GetGoodData(text);
  (void)good.ToString();
  (void)good.GetSymbolString();
  (void)MapGoods::GoodDataToString(good);
  (void)MapGoods::GetGoodShowData(good).ToString();

  MapGoods row;
  row.AddAttributes(text);
  row.DealGoodsData();
  // Each argument must yield exactly one list entry, whatever its text.
  if (row.list.size() != row.Args.size()) __builtin_trap();

  // Static because the callback stays installed after this call returns; a local would leave it
  // reading a dead object. Each input replaces the contents.
  static std::vector<std::string> attributes;
  attributes = SplitList(text, ';');
  TableLinks::Get().MapAttributes = [] { return attributes; };
  GameConfig::MapGood().Init();
  (void)GameConfig::MapGood().GetHPAddPercent();
  (void)GameConfig::MapGood().GetTrapHit();
  return 0;
}
