/*
 * Turns attribute strings into signed records, formats the records for display and applies them to
 * battle entities. Text goes through GetGoodData, which splits it, reads the number and scales
 * percentages by 100; the overloads that take text call it first. A map good keeps its strings in
 * Args, GetGoods parses them into list on first use, and DeadGoods applies them through
 * TableLinks.
 */
#include "src/tables/models/MapGoods.h"

#include <cmath>
#include <limits>

#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/TableStrings.h"

namespace {

void ReportInvalid(const std::string& text) {
  SdkManager::Bugly_Report("Goods_goods_Extra", "GetGoodData(string str)[" + text + "] is invalid");
}

// Truncation toward zero into 64 bits; a number beyond that range keeps its nearest bound. The bounds
// are symmetric, so that the sign's factor and the display's absolute value can never overflow.
int64_t Truncate(float number) {
  // NaN compares false with both bounds, so it has to be caught before the cast, which is
  // undefined for it.
  if (std::isnan(number)) return 0;
  // In single precision this literal is exactly 2^63, so a float that passes both range checks
  // fits in 64 bits.
  if (number >= 9.2233720e18f) return std::numeric_limits<int64_t>::max();
  if (number <= -9.2233720e18f) return -std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(number);
}

}  // namespace

MapGoods::GoodData MapGoods::GetGoodData(const std::string& text) {
  const std::vector<std::string> parts = SplitText(text, ' ');
  float number = 0.0f;
  bool readable = false;
  if (parts.size() >= 3) {
    if (const std::optional<float> parsed = engine::Culture::ParseFloat(parts[2])) {
      number = *parsed;
      readable = true;
    }
  }
  // This comes before the return for empty text, so an empty string is reported too.
  if (parts.size() != 3 || !readable) ReportInvalid(text);
  GoodData data;
  if (text.empty()) return data;  // the empty record, which the entities ignore
  // A broken text keeps its name and percent flag with the value 0 ("HPMax%  + 10": the sign is the
  // empty second part).
  data.goodType = parts[0];
  data.percent = data.goodType.find('%') != std::string::npos;
  if (!readable) return data;
  // Scaled in single precision before truncating, as the tables were tuned with: "2.1" gives 209.
  const float scaled = data.percent ? number * 100.0f : number;
  // "HPMax% + 10" gives 1 * 1000 and "HPMax% - 2.5" gives -250. An unknown sign has the factor 0,
  // so the value becomes 0 whatever the number.
  data.value = GetSymbol(parts[1]) * Truncate(scaled);
  return data;
}

int32_t MapGoods::GetSymbol(const std::string& sign) {
  if (sign == "+") return 1;
  if (sign == "-") return -1;
  return 0;
}

MapGoods::GoodShowData MapGoods::GetGoodShowData(const GoodData& data) {
  GoodShowData show;
  show.iconname = "Attr_" + data.goodType;
  show.goodType = TableLinks::Get().GetLanguageByTID(show.iconname);
  // A value of 0 takes "-" here, whereas GetSymbolString gives it "+".
  show.symbol.assign(1, data.value <= 0 ? '-' : '+');
  if (data.percent) {
    // Turns hundredths of a percent back into percent without the sign: 1000 shows as "10%" and
    // -250 as "2.5%". A plain amount keeps its sign in the text as well as in symbol.
    const float magnitude = static_cast<float>(data.value < 0 ? -data.value : data.value) / 100.0f;
    show.value = engine::Culture::ToString(magnitude) + "%";
  } else {
    show.value = engine::Culture::ToString(data.value);
  }
  return show;
}

MapGoods::GoodShowData MapGoods::GetGoodShowData(const std::string& text) { return GetGoodShowData(GetGoodData(text)); }

std::string MapGoods::GoodDataToString(const GoodData& data) {
  // The stored amount is written unscaled, so the record of "HPMax% + 10" reads "HPMax% + 1000".
  const float magnitude = static_cast<float>(data.value < 0 ? -data.value : data.value);
  return data.goodType + " " + (data.value <= 0 ? "-" : "+") + " " + engine::Culture::ToString(magnitude);
}

void MapGoods::GetAttribute(EntityBase& entity, const GoodData& data) {
  // The percent flag is not passed on; the entity gets the name with its "%" and the value in
  // hundredths of a percent.
  TableLinks::Get().ExcuteAttributes(entity, data.goodType, data.value);
}

void MapGoods::GetAttribute(EntityBase& entity, const std::string& text) { GetAttribute(entity, GetGoodData(text)); }

std::string MapGoods::GoodData::ToString() const { return "GoodData:" + goodType + " " + engine::Culture::ToString(value); }

std::string MapGoods::GoodData::GetSymbolString() const { return value < 0 ? "-" : "+"; }

std::string MapGoods::GoodShowData::ToString() const { return goodType + " " + symbol + " " + value; }

// Replaces Args but leaves list alone, so it has to run before the first parse for the new strings
// to take effect.
void MapGoods::AddAttributes(const std::string& args) { Args = SplitList(args, ';'); }

void MapGoods::AddBasicAttributes(int32_t goodID, const std::string& notes, int32_t goodsType, int32_t ground,
                                  const std::string& dropSound, int32_t getSound, int32_t sizeX, int32_t sizeY,
                                  float offsetX, float offsetY) {
  GoodID = goodID;
  Notes = notes;
  GoodsType = goodsType;
  Ground = ground;
  DropSound = dropSound;
  GetSound = getSound;
  SizeX = sizeX;
  SizeY = sizeY;
  OffsetX = offsetX;
  OffsetY = offsetY;
}

void MapGoods::DealGoodsData() const {
  // Records already present mean Args was parsed; going on would append them again and apply each
  // attribute twice.
  if (!list.empty()) return;
  for (const std::string& text : Args) list.push_back(GetGoodData(text));
}

void MapGoods::DeadGoods(EntityBase& entity) const {
  for (const GoodData& data : list) GetAttribute(entity, data);
}

void MapGoods::GetGoods(EntityBase& entity) const {
  // Parsing has to come first, because DeadGoods applies only what list already holds.
  if (list.empty()) DealGoodsData();
  DeadGoods(entity);
}
