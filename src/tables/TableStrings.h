// The small text rules the design tables share: cleaning the quotes off a cell, splitting list cells
// (items separated by ";", fields of an item by ",") and reading list items as numbers. Used by the
// record accessors and the table models.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The text without every leading and trailing double quote; quotes inside stay.
std::string TrimQuotes(std::string_view text);
// The text without every leading and trailing `c`.
std::string TrimChar(std::string_view text, char c);
// Splits at every separator: "" gives one empty item, "a;;b" three items with an empty one between.
std::vector<std::string> SplitText(std::string_view text, char separator);
// The same, but an empty text gives no items (the list cells of the tables).
std::vector<std::string> SplitList(std::string_view text, char separator);
// The same, with the empty items dropped ("1;;2;" gives 1 and 2).
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);

// Every item read as a decimal whole number (blanks around it and a sign allowed). An item that does not
// read is reported with the table and column it came from, and reads 0.
std::vector<int32_t> ToInts(const std::vector<std::string>& items, std::string_view table, std::string_view column);
// The same for single-precision numbers with "." as decimal point.
std::vector<float> ToFloats(const std::vector<std::string>& items, std::string_view table, std::string_view column);
// One item; 0 (reported the same way) when it does not read.
int32_t ToInt(std::string_view item, std::string_view table, std::string_view column);
// A list item read as a number; a bad one is reported and reads as 0.
float ToFloat(std::string_view item, std::string_view table, std::string_view column);
