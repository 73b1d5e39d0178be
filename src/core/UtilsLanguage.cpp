// The countdown and time-ago texts of Utils: they come from the language table.
#include "src/core/CompositeFormat.h"
#include "src/core/CoreLinks.h"
#include "src/core/FormatArg.h"
#include "src/core/Utils.h"

namespace {

// The language service's text of tid with its arguments ("" before the holder exists).
template <typename... Args>
std::string Text(const std::string& tid, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
  return CoreLinks::Get().GetLanguageByTIDArgs(tid, list, sizeof...(Args));
}

// The language text passed once more through composite formatting without arguments: doubled braces
// become single ones. A text with a single brace is reported and comes back as it stands.
std::string Unbrace(const std::string& text) { return Utils::FormatString(text); }

}  // namespace

std::string Utils::GetSecond2HourAndMinutes(int64_t second) {
  return Unbrace(Text("倒计时_hm", second / 3600, second % 3600 / 60));
}

std::string Utils::GetSecond2DayAndHour(int64_t second) {
  return Unbrace(Text("倒计时_dh", second / 86400, second % 86400 / 3600));
}

std::string Utils::GetTimeGo(int64_t d) {
  TimeSpan span = GetCurrentDataTime() - ConvertIntDateTime(static_cast<double>(d));
  int32_t days = span.Days();
  if (days > 364) return Text("几年前", days / 365);
  if (days > 29) return Text("几月前", days / 30);
  if (days >= 1) return Text("几天前", days);
  if (span.Hours() < 1 && span.Minutes() < 1) return Text("几秒前", span.Seconds());
  if (span.Hours() < 1) return Text("几分钟前", span.Minutes());
  return Text("几小时前", span.Hours());
}
