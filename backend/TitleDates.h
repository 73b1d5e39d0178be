// Season dates in the operator's title documents. A date member may hold a fixed date text
// ("12/1/2026 00:00:00") or a day offset, {"DaysFromToday": -7}: midnight (UTC) of the server's current day
// moved by that many days. Offsets let the shipped seasons run whatever the date; the server writes them
// out as month/day/year texts ("3/1/2027 00:00:00") when it serves the document, so a client reads only dates.
#pragma once
#include <cstdint>
#include <string>

namespace backend {

class TitleDates {
 public:
  // The furthest an offset may reach either way, in days.
  static constexpr int64_t kMaxOffsetDays = 36500;

  // "M/D/YYYY HH:MM:SS" of a Unix time, UTC.
  static std::string Format(int64_t unixSeconds);
  // The document with every offset written out as the date it names from nowSeconds. A document without
  // offsets comes back as it is, byte for byte. false with the reason for a bad offset (not a whole number,
  // past the reach, or beside other members) or a document that is no JSON.
  static bool Resolve(const std::string& document, int64_t nowSeconds, std::string* resolved, std::string* error);
};

}  // namespace backend
