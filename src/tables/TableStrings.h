// The small text rules the design tables share: cleaning the quotes off a cell and splitting list cells
// (items separated by ";", fields of an item by ","). Used by the record accessors and the table models.
#pragma once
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
