/*
 * Parses argument texts strictly: a number is accepted only when the whole trimmed text is
 * consumed. The reads share Fail, which sends the report and clears mOk; nothing sets mOk again.
 * The argument list is held by pointer and must outlive the reader, and a null list reads as
 * empty.
 */
#include "src/battle/skill/SkillArgReader.h"

#include <charconv>
#include <cmath>

#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

SkillArgReader::SkillArgReader(const std::vector<std::string>* args, int32_t skillId, std::string tag)
    : mArgs(args), mSkillId(skillId), mTag(std::move(tag)) {}

void SkillArgReader::Fail(const std::string& message) {
  mOk = false;
  SdkManager::Bugly_Report(mTag, "SkillID:" + std::to_string(mSkillId) + " " + message);
}

bool SkillArgReader::Count(size_t expected) {
  if (Size() == expected) return true;
  Fail("args.length:" + std::to_string(Size()) + " != " + std::to_string(expected));
  return false;
}

bool SkillArgReader::AtLeast(size_t expected) {
  if (Size() >= expected) return true;
  Fail("args.length:" + std::to_string(Size()) + " < " + std::to_string(expected));
  return false;
}

float SkillArgReader::Float(size_t index) {
  const std::string text = index < Size() ? Utils::Trim((*mArgs)[index]) : std::string();
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1.5x" stops before the end, "inf" parses but is not finite, and a missing index leaves the
  // text empty; all three fail.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    Fail("args[" + std::to_string(index) + "] is not a float type.");
    return 0;
  }
  return value;
}

int64_t SkillArgReader::Long(size_t index) {
  const std::string text = index < Size() ? Utils::Trim((*mArgs)[index]) : std::string();
  int64_t value = 0;
  const char* begin = text.data();
  // from_chars takes no leading plus, so it is stepped over: "+12" reads as 12, while a lone "+"
  // still fails.
  if (!text.empty() && text[0] == '+') ++begin;
  auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    Fail("args[" + std::to_string(index) + "] is invalid.");
    return 0;
  }
  return value;
}

int32_t SkillArgReader::Int(size_t index) {
  const int64_t v = Long(index);
  // "3000000000" parses in Long but exceeds INT32_MAX, so it is reported here. A text that Long
  // rejected comes back as 0, passes this test and is not reported twice.
  if (v < INT32_MIN || v > INT32_MAX) {
    Fail("args[" + std::to_string(index) + "] is invalid.");
    return 0;
  }
  return static_cast<int32_t>(v);
}

std::string SkillArgReader::Text(size_t index) {
  if (index < Size()) return (*mArgs)[index];
  Fail("args[" + std::to_string(index) + "] is invalid.");
  return {};
}
