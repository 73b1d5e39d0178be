// The countdown and time-ago texts of Utils: they come from the language table.
#include "src/core/CompositeFormat.h"
#include "src/core/GameLogic.h"
#include "src/core/HoldManager.h"
#include "src/core/LanguageManager.h"
#include "src/core/Utils.h"
#include "src/online/SdkManager.h"

namespace {

LanguageManager* Texts() {
  HoldManager* hold = GameLogic::Hold();
  if (hold == nullptr) {
    SdkManager::Bugly_Report("Utils", "language texts asked for before the holder exists");
    return nullptr;
  }
  return hold->Language();
}

// The language text passed once more through composite formatting without arguments: doubled braces
// become single ones. A text with a single brace is reported and comes back as it stands.
std::string Unbrace(const std::string& text) { return Utils::FormatString(text); }

}  // namespace

std::string Utils::GetSecond2HourAndMinutes(int64_t second) {
  LanguageManager* texts = Texts();
  return texts ? Unbrace(texts->GetLanguageByTID("倒计时_hm", second / 3600, second % 3600 / 60)) : std::string();
}

std::string Utils::GetSecond2DayAndHour(int64_t second) {
  LanguageManager* texts = Texts();
  return texts ? Unbrace(texts->GetLanguageByTID("倒计时_dh", second / 86400, second % 86400 / 3600)) : std::string();
}

std::string Utils::GetTimeGo(int64_t d) {
  LanguageManager* texts = Texts();
  if (texts == nullptr) return {};
  TimeSpan span = GetCurrentDataTime() - ConvertIntDateTime(static_cast<double>(d));
  int32_t days = span.Days();
  if (days > 364) return texts->GetLanguageByTID("几年前", days / 365);
  if (days > 29) return texts->GetLanguageByTID("几月前", days / 30);
  if (days >= 1) return texts->GetLanguageByTID("几天前", days);
  if (span.Hours() < 1 && span.Minutes() < 1) return texts->GetLanguageByTID("几秒前", span.Seconds());
  if (span.Hours() < 1) return texts->GetLanguageByTID("几分钟前", span.Minutes());
  return texts->GetLanguageByTID("几小时前", span.Hours());
}
