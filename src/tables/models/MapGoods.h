// A kind of good placed on room maps (a row of MapGoodsModel), and the game's one parser of attribute
// strings: a name, a sign and a number separated by single blanks, such as "HPMax% + 10". A name with
// "%" is a percentage, held in hundredths of a percent. Parsed records go to the battle entities.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class EntityBase;

class MapGoods {
 public:
  // One parsed attribute string.
  struct GoodData {
    // The name as written, "%" included; empty when the string was empty or invalid.
    std::string goodType;
    // The signed amount; for a percentage in hundredths of a percent (10 % is 1000).
    int64_t value = 0;
    bool percent = false;

    // "GoodData:{name} {value}".
    std::string ToString() const;
    // "-" below 0, else "+" (so 0 shows "+").
    std::string GetSymbolString() const;
  };

  // One attribute prepared for display.
  struct GoodShowData {
    std::string goodType;  // the display name in the current language
    std::string iconname;  // "Attr_" + name, also the text id of the display name
    std::string symbol;    // "+" or "-"
    std::string value;     // the amount as shown: "10%" or "-25"

    std::string ToString() const;
  };

  // --- The attribute-string service ---
  // Parses one attribute string. A string without exactly three blank-separated parts, or whose number
  // does not read, is reported; a string with more parts is read from its first three, one with fewer
  // (or an unreadable number) gives the empty record.
  static GoodData GetGoodData(const std::string& text);
  // 1 for "+", -1 for "-", 0 for anything else.
  static int32_t GetSymbol(const std::string& sign);
  static GoodShowData GetGoodShowData(const GoodData& data);
  static GoodShowData GetGoodShowData(const std::string& text);
  // "{name} {+|-} {absolute value}"; "-" for a value of 0 or less.
  static std::string GoodDataToString(const GoodData& data);
  // Applies the record to the entity's numbers (EntityData.ExcuteAttributes).
  static void GetAttribute(EntityBase& entity, const GoodData& data);
  static void GetAttribute(EntityBase& entity, const std::string& text);

  // --- The row ---
  int32_t GoodID = 0;
  std::string Notes;
  int32_t GoodsType = 0;  // the map cell kind (obstacle classes by value), read by the room builder
  int32_t Ground = 0;     // non-zero for a good drawn flat on the floor
  std::string DropSound;
  int32_t GetSound = 0;   // Sound id played when the good is picked up
  int32_t SizeX = 0;      // footprint in map cells
  int32_t SizeY = 0;
  float OffsetX = 0;
  float OffsetY = 0;
  std::vector<std::string> Args;  // attribute strings
  // Args parsed, filled on first use; the only part of a row that changes after the build.
  mutable std::vector<GoodData> list;

  void AddAttributes(const std::string& args);
  void AddBasicAttributes(int32_t goodID, const std::string& notes, int32_t goodsType, int32_t ground,
                          const std::string& dropSound, int32_t getSound, int32_t sizeX, int32_t sizeY, float offsetX,
                          float offsetY);
  // Parses Args into list when list is empty.
  void DealGoodsData() const;
  // Applies every record of list to the entity, in order.
  void DeadGoods(EntityBase& entity) const;
  void GetGoods(EntityBase& entity) const;
};
