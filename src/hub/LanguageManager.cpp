/*
 * Turns text ids into text in the current language. The constructor picks a system-language number
 * from the stored choice or the device locale; CodeOf maps that number to a code, Column maps the
 * code to a field of the Language row, and GetLanguageByTIDArgs reads the field and fills in the
 * arguments. The getters for skill names, seconds and stage layers only build an id and arguments
 * and then take that same path. ChangeLanguage swaps the number, and the cached column follows at
 * the next lookup.
 */
#include "src/hub/LanguageManager.h"

#include <cstdlib>

#include "src/core/Debugger.h"
#include "src/core/Utils.h"
#include "src/ui/WindowUI.h"
#include "src/ui/Facade.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"

namespace {

// The position is the system-language number, so the order is fixed: FromLocale and
// m_LanguageIDMap use the same numbers, for instance 10 for English and 42 for Unknown.
const char* const kSystemLanguageNames[] = {
    "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian",  "Catalan",    "Chinese",
    "Czech",     "Danish",    "Dutch",      "English",    "Estonian",   "Faroese",    "Finnish",
    "French",    "German",    "Greek",      "Hebrew",     "Hungarian",  "Icelandic",  "Indonesian",
    "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian",  "Polish",
    "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",
    "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown"};

int32_t g_deviceLanguageForTest = -1;
uint64_t g_generations = 0;

// The position of placeholder number n at or after from, or npos. A plain substring match: "%s1" may be
// followed by a digit of the text ("%s1000 gold"); "%s10" stays whole because higher numbers go first.
size_t FindPlaceholder(const std::string& text, const std::string& placeholder, size_t from) {
  return text.find(placeholder, from);
}

// The device locale's language ("de_DE.UTF-8") as a system-language number.
int32_t FromLocale(const char* locale) {
  if (locale == nullptr || *locale == '\0') return 42;
  std::string l(locale);
  auto is = [&l](const char* prefix) { return l.rfind(prefix, 0) == 0; };
  // These three regions are tested first, because the plain "zh" prefix below matches them too.
  if (is("zh_TW") || is("zh_HK") || is("zh_MO")) return 41;
  if (is("zh")) return 6;
  static const std::pair<const char*, int32_t> kCodes[] = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},  {"da", 8},
      {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16},
      {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24},
      {"lt", 25}, {"nb", 26}, {"no", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31},
      {"sr", 31}, {"hr", 31}, {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37},
      {"uk", 38}, {"vi", 39}};
  // The two letters must be the whole language part: "de_DE.UTF-8" gives 15, while "fil_PH" does
  // not pass for "fi" because its third character is a letter, and ends as 42.
  for (const auto& [code, number] : kCodes)
    if (l.size() >= 2 && l.compare(0, 2, code) == 0 && (l.size() == 2 || l[2] == '_' || l[2] == '.')) return number;
  return 42;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& LanguageManager::languagedic() {
  static const std::vector<std::pair<std::string, std::string>> dic = {
      {"EN", "English"},      {"CN_s", "简体中文"},   {"KR", "한국어"},      {"JP", "日本語"},
      {"FR", "Français"},     {"DE", "Deutsch"},     {"ES_ES", "Español"}, {"PT_BR", "Português"},
      {"ID", "Bahasa"},       {"RU", "русский"},     {"CN_t", "繁體中文"}, {"VN", "Tiếng Việt"},
      {"TH", "ภาษาไทย"}};
  return dic;
}

// ChangeLanguage stores the first number listed for a code, so the order counts: "CN_s" stores 6,
// "EN" stores 10 and "RU" stores 3. Lookups by number do not depend on it, as no number is
// repeated.
const std::vector<std::pair<int32_t, std::string>>& LanguageManager::m_LanguageIDMap() {
  static const std::vector<std::pair<int32_t, std::string>> map = {
      {6, "CN_s"},  {40, "CN_s"}, {41, "CN_t"}, {10, "EN"}, {0, "EN"},  {1, "EN"},     {2, "EN"},  {3, "RU"},
      {4, "EN"},    {5, "EN"},    {7, "EN"},    {8, "EN"},  {9, "EN"},  {11, "EN"},    {12, "EN"}, {13, "EN"},
      {14, "FR"},   {15, "DE"},   {16, "EN"},   {17, "EN"}, {18, "EN"}, {19, "EN"},    {20, "ID"}, {21, "EN"},
      {22, "JP"},   {23, "KR"},   {24, "EN"},   {25, "EN"}, {26, "EN"}, {27, "EN"},    {28, "PT_BR"},
      {29, "EN"},   {30, "RU"},   {31, "EN"},   {32, "EN"}, {33, "EN"}, {34, "ES_ES"}, {35, "EN"}, {36, "TH"},
      {37, "EN"},   {38, "EN"},   {42, "EN"},   {39, "VN"}};
  return map;
}

std::string LanguageManager::SystemLanguageName(int32_t language) {
  if (language >= 0 && language <= 42) return kSystemLanguageNames[language];
  return std::to_string(language);
}

int32_t LanguageManager::DeviceSystemLanguage() {
  if (g_deviceLanguageForTest >= 0) return g_deviceLanguageForTest;
  const char* locale = std::getenv("LC_ALL");
  if (locale == nullptr || *locale == '\0') locale = std::getenv("LANG");
  return FromLocale(locale);
}

void LanguageManager::SetDeviceSystemLanguageForTest(int32_t language) { g_deviceLanguageForTest = language; }

LanguageManager::LanguageManager() : mGeneration(++g_generations) {
  static const char* kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
  for (int32_t i = 0; i < 12; ++i) mStageIndexs[i + 1] = kRoman[i];
  m_LanguageList = &LocalModelManager::Instance().LanguageModel().GetBeanDic();
  // -1 stands for no stored choice, since 0 is itself a language number.
  int32_t stored = LocalPrefsEncrypt::GetInt("LocalLanguage", -1);
  if (stored >= 0) {
    CurrentLanguage = stored;
  } else {
    int32_t device = DeviceSystemLanguage();
    // Both numbers map to "CN_s", so the texts are the same. The device's language is not stored
    // here, so it is read again at each creation until a choice is stored.
    CurrentLanguage = device == 6 ? 40 : device;
  }
}

const std::string* LanguageManager::CodeOf(int32_t language) {
  for (const auto& entry : m_LanguageIDMap())
    if (entry.first == language) return &entry.second;
  return nullptr;
}

const Language* LanguageManager::Find(const std::string& tid) const {
  if (m_LanguageList == nullptr) return nullptr;
  auto it = m_LanguageList->find(tid);
  return it == m_LanguageList->end() ? nullptr : it->second;
}

std::string Language::*LanguageManager::Column() const {
  // CurrentLanguage is public and can change without a call, so the cache is checked against it.
  // mColumnKnown is needed as well: mColumnLanguage starts at 0, a valid number, and would match
  // language 0 before any column was found.
  if (mColumnKnown && mColumnLanguage == CurrentLanguage) return mColumn;
  static const std::pair<const char*, std::string Language::*> kColumns[] = {
      {"EN", &Language::EN},       {"CN_s", &Language::CN_s}, {"CN_t", &Language::CN_t}, {"KR", &Language::KR},
      {"JP", &Language::JP},       {"FR", &Language::FR},     {"DE", &Language::DE},     {"ES_ES", &Language::ES_ES},
      {"PT_BR", &Language::PT_BR}, {"ID", &Language::ID},     {"RU", &Language::RU},     {"VN", &Language::VN},
      {"TH", &Language::TH}};
  const std::string* code = CodeOf(CurrentLanguage);
  // A number without a code, such as 99, reads the English column. A number with a code starts
  // from null and gets its column in the loop: 15 gives "DE" and then Language::DE.
  mColumn = code == nullptr ? &Language::EN : nullptr;
  for (const auto& [name, column] : kColumns)
    if (code != nullptr && *code == name) mColumn = column;
  mColumnLanguage = CurrentLanguage;
  mColumnKnown = true;
  return mColumn;
}

std::string LanguageManager::GetString(const Language& row) const {
  std::string Language::*column = Column();
  return column != nullptr ? row.*column : std::string();
}

// args must hold at least count values. With "%s1/%s2" and the arguments 3 and 10, the first pass
// gives "%s1/10" and the second "3/10". The work is done in member fields that the next call
// overwrites, so the caller gets a copy.
std::string LanguageManager::GetLanguageByTIDArgs(const std::string& tid, const FormatArg* args, size_t count) {
  argsLength = count;
  const Language* row = Find(tid);
  if (row == nullptr) {
    if (mMissingReported.insert(tid).second)
      SdkManager::Bugly_Report("GetLanguageByTID", Utils::FormatString("TID:[{0}] is not invalid.", tid));
    return {};
  }
  currentstring = GetString(*row);
  // From the highest argument down, so that "%s1" never eats the start of "%s10" and texts with ten or
  // more arguments come out right; a placeholder right before a digit ("%s1%s2" -> "%s15") is still one.
  for (geti = count; geti >= 1; --geti) {
    containstring = "%s" + std::to_string(geti);
    size_t at = FindPlaceholder(currentstring, containstring, 0);
    if (at == std::string::npos) {
      SdkManager::Bugly_Report("LanguageManager.GetLanguageByTID", SystemLanguageName(CurrentLanguage) + " tid:" +
                                                                       tid + " dont have " + containstring);
      continue;
    }
    const std::string value = args[geti - 1].ToString();
    while (at != std::string::npos) {
      currentstring.replace(at, containstring.size(), value);
      // The search goes on behind the inserted value, so a value that itself contains this
      // placeholder cannot keep the loop running.
      at = FindPlaceholder(currentstring, containstring, at + value.size());
    }
  }
  // Only the next number is looked for, "%s3" after two arguments; the text is still returned with
  // the placeholder in it.
  if (FindPlaceholder(currentstring, "%s" + std::to_string(count + 1), 0) != std::string::npos)
    SdkManager::Bugly_Report("LanguageManager.GetLanguageByTID", " tid:" + tid + " need more args!!!!");
  // Done after the arguments are in, so a backslash and "n" inside an argument become a line break
  // too.
  for (size_t at = currentstring.find("\\n"); at != std::string::npos; at = currentstring.find("\\n", at + 1))
    currentstring.replace(at, 2, 1, '\n');
  return currentstring;
}

std::string LanguageManager::GetEquipSpecialInfo(int32_t equipid) const {
  const Language* row = Find(Utils::FormatString("装备特性描述{0}", equipid));
  // Unlike GetLanguageByTID, a missing row gives an empty text without a report, and placeholders
  // stay as written.
  return row ? GetString(*row) : std::string();
}

namespace {
// Finds the number a skill's texts are filed under: its own id when the magician table has it,
// else the SkillIcon of its battle row. A skill in neither table is reported and keeps its own id.
int32_t SkillTextId(int32_t skillId) {
  LocalModelManager& models = LocalModelManager::Instance();
  if (models.SkillMagicianModel().GetBeanById(skillId) != nullptr) return skillId;
  if (const SkillBattle* row = models.SkillBattleModel().GetBeanById(skillId)) return row->SkillIcon;
  SdkManager::Bugly_Report("LanguageManager", Utils::FormatString("skill {0} is in neither skill table", skillId));
  return skillId;
}
}  // namespace

std::string LanguageManager::GetSkillName(int32_t skillId) {
  return GetLanguageByTID(Utils::GetString("技能名称", SkillTextId(skillId)));
}

std::string LanguageManager::GetSkillContent(int32_t skillId) {
  return GetLanguageByTID(Utils::GetString("技能描述", SkillTextId(skillId)));
}

std::string LanguageManager::GetSecond(int64_t second) { return GetLanguageByTID("倒计时_s", second); }

std::string LanguageManager::GetStageLayer(int32_t MaxLevel) {
  int32_t chapter = 1, layer = 0;
  LocalSave::Instance()->mStage()->GetLayerBoxStageLayer(MaxLevel, chapter, layer);
  return GetLanguageByTID("stagelist_stage_layer", chapter, layer);
}

std::string LanguageManager::Level() { return GetLanguageByTID("EquipUI_Level"); }
std::string LanguageManager::Count() { return GetLanguageByTID("EquipUI_Count"); }

std::string LanguageManager::GetLanguageString() const {
  const std::string* code = CodeOf(CurrentLanguage);
  return code ? *code : std::string(EN);
}

std::string LanguageManager::GetRomanNumber(int32_t value) const {
  auto it = mStageIndexs.find(value);
  return it == mStageIndexs.end() ? std::string() : it->second;
}

void LanguageManager::ChangeLanguage(const std::string& language) {
  for (const auto& [number, code] : m_LanguageIDMap()) {
    if (code != language) continue;
    // The number is set and stored before the notification goes out, so a screen that asks for its
    // texts while handling it gets the new language.
    CurrentLanguage = number;
    Debugger::Log("change language -> " + SystemLanguageName(number));
    LocalPrefsEncrypt::SetInt("LocalLanguage", number);
    Facade::Instance().SendNotification("PUB_LANGUAGE_UPDATE");
    return;
  }
}
