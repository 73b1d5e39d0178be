/*
 * Finds a pattern anywhere in a key; anchors are left to the pattern.
 */
#include "tests/tables/ShippedContentSupport.h"

#include <regex>
#include <string>

namespace tables_test {

bool KeyFound(const std::string& key, const std::string& pattern) { return std::regex_search(key, std::regex(pattern)); }

}  // namespace tables_test
