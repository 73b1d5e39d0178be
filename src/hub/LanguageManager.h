// Every visible text of the game by its text id, in the current language: the language is chosen at
// creation (the player's stored choice, else the device's language), placeholders "%s1", "%s2" ... take
// the arguments counted from 1, and the two characters backslash and "n" become a line break. Changing
// the language stores the choice and tells every screen ("PUB_LANGUAGE_UPDATE"). One instance, owned by
// the holder (HoldManager::Language); main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "src/core/FormatArg.h"
#include "src/tables/models/LanguageModel.h"

class LanguageManager {
 public:
  static constexpr const char* EN = "EN";
  static constexpr const char* CN_s = "CN_s";
  static constexpr const char* CN_t = "CN_t";
  static constexpr const char* KR = "KR";
  static constexpr const char* JP = "JP";
  static constexpr const char* FR = "FR";
  static constexpr const char* DE = "DE";
  static constexpr const char* ES_ES = "ES_ES";
  static constexpr const char* PT_BR = "PT_BR";
  static constexpr const char* ID = "ID";
  static constexpr const char* RU = "RU";
  static constexpr const char* VN = "VN";
  static constexpr const char* TH = "TH";

  // Code and display name, in the order the language screen lists them.
  static const std::vector<std::pair<std::string, std::string>>& languagedic();
  // System-language number to code, in fill order (the first entry of a code is the number it stores).
  static const std::vector<std::pair<int32_t, std::string>>& m_LanguageIDMap();
  // The English name of a system-language number ("Belarusian"); its digits outside the list.
  static std::string SystemLanguageName(int32_t language);
  // The device's language as a system-language number (from the locale environment; 42 Unknown when it
  // names none). Tests set it.
  static int32_t DeviceSystemLanguage();
  static void SetDeviceSystemLanguageForTest(int32_t language);  // -1: read the environment again

  LanguageManager();

  template <typename... Args>
  std::string GetLanguageByTID(const std::string& tid, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
    return GetLanguageByTIDArgs(tid, list, sizeof...(Args));
  }
  std::string GetLanguageByTIDArgs(const std::string& tid, const FormatArg* args, size_t count);
  // The row's text in the current language, as it stands.
  std::string GetString(const Language& language) const;
  std::string GetEquipSpecialInfo(int32_t equipid) const;
  std::string GetSkillName(int32_t skillId);
  std::string GetSkillContent(int32_t skillId);
  std::string GetSecond(int64_t second);
  std::string GetStageLayer(int32_t MaxLevel);
  std::string Level();
  std::string Count();
  int32_t GetLanguage() const { return CurrentLanguage; }
  // "EN" when the current number has no code.
  std::string GetLanguageString() const;
  // "I" to "XII"; empty for any other value.
  std::string GetRomanNumber(int32_t value) const;
  // Switches to the language of a code (exact match); an unknown code changes nothing.
  void ChangeLanguage(const std::string& language);
  // Differs between any two states that can give a text id different words (another manager, another
  // language): a screen that keeps a text it made compares it to know the text still holds.
  uint64_t TextsStamp() const { return (mGeneration << 32) | static_cast<uint32_t>(CurrentLanguage); }

  int32_t CurrentLanguage = 10;

 private:
  static const std::string* CodeOf(int32_t language);
  const Language* Find(const std::string& tid) const;
  // The row's column of the current language; none for a code with no column.
  std::string Language::*Column() const;

  const LanguageModel::BeanDic* m_LanguageList = nullptr;
  std::map<int32_t, std::string> mStageIndexs;
  // Text ids already reported as missing: a screen asks for its texts every frame, and one line per id
  // says as much as thousands.
  std::set<std::string> mMissingReported;
  uint64_t mGeneration = 0;
  // The current language's column, found again whenever CurrentLanguage is not the one it was found for.
  mutable int32_t mColumnLanguage = 0;
  mutable std::string Language::*mColumn = nullptr;
  mutable bool mColumnKnown = false;
  // Scratch state of the last lookup.
  size_t argsLength = 0;
  size_t geti = 0;
  std::string containstring;
  std::string currentstring;
};
