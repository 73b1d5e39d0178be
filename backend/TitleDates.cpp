/*
 * Rewrites day offsets inside a JSON document as date texts. Resolve parses the document and turns
 * the time into a UTC day number, ResolveIn walks the tree and replaces offsets in place, and
 * Format makes each text through CivilFromDays.
 */
#include "backend/TitleDates.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace backend {
namespace {

// Keeps the operator's member order when a document is written out again.
using json = nlohmann::ordered_json;

constexpr const char* kOffsetMember = "DaysFromToday";
constexpr int64_t kDay = 86400;

// Days since 1970-01-01 to the civil date (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t* year, int* month, int* day) {
  // Moves day zero to March 1 of year 0, so that a leap day ends its year. Day 0 becomes 719468:
  // era 4, yoe 369, doy 306 and mp 10, which give January 1, and the year 369 + 1600 + 1 = 1970.
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  *day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = yoe + era * 400 + (*month <= 2);
}

// Rounds down where plain division rounds towards zero: second -1 belongs to day -1, leaving 86399
// seconds, or 23:59:59.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// Replaces the offsets below value; counts them. false with the reason at the first bad one.
bool ResolveIn(json& value, int64_t today, int* replaced, std::string* error) {
  if (value.is_object()) {
    auto offset = value.find(kOffsetMember);
    if (offset != value.end()) {
      if (value.size() != 1) {
        *error = std::string("an offset {\"") + kOffsetMember + "\": N} has other members beside it";
        return false;
      }
      if (!offset->is_number_integer() || offset->get<int64_t>() < -TitleDates::kMaxOffsetDays ||
          offset->get<int64_t>() > TitleDates::kMaxOffsetDays) {
        *error = std::string("the offset ") + offset->dump() + " is not a whole number of days within " +
                 std::to_string(TitleDates::kMaxOffsetDays);
        return false;
      }
      // The new text is made before the assignment destroys the object that offset points into;
      // offset must not be used after this.
      value = TitleDates::Format((today + offset->get<int64_t>()) * kDay);
      ++*replaced;
      return true;
    }
  }
  if (value.is_structured())
    for (auto& item : value)
      if (!ResolveIn(item, today, replaced, error)) return false;
  return true;
}

}  // namespace

std::string TitleDates::Format(int64_t unixSeconds) {
  const int64_t days = FloorDiv(unixSeconds, kDay);
  const int64_t second = unixSeconds - days * kDay;
  int64_t year = 0;
  int month = 0, day = 0;
  CivilFromDays(days, &year, &month, &day);
  char text[48];
  std::snprintf(text, sizeof text, "%d/%d/%lld %02d:%02d:%02d", month, day, static_cast<long long>(year),
                static_cast<int>(second / 3600), static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  return text;
}

bool TitleDates::Resolve(const std::string& document, int64_t nowSeconds, std::string* resolved, std::string* error) {
  json value = json::parse(document, nullptr, false);
  if (value.is_discarded()) {
    *error = "not a JSON document";
    return false;
  }
  int replaced = 0;
  // On failure resolved is left untouched and error holds the reason.
  if (!ResolveIn(value, FloorDiv(nowSeconds, kDay), &replaced, error)) return false;
  *resolved = replaced == 0 ? document : value.dump();
  return true;
}

}  // namespace backend
