// The game's file service: the data and save folders, record files (a saved record as compact JSON,
// enciphered, stored as Base64 text) and back, the marking entry points through which records reach the
// save writer, a one-line error log, and the downloaded data files with enciphered paths and contents.
// Static; record reads and writes run on the calling thread (the writer thread or the main thread).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "src/save/LocalSave.h"
#include "src/save/SaveJson.h"

class FileUtils {
 public:
  // Tags records pass to the marking entry points; the entry points ignore them.
  static constexpr const char* File_Equip = "localequip.txt";
  static constexpr const char* File_Card = "File_Card";
  static constexpr const char* File_Active = "File_Active";
  static constexpr const char* File_Currency = "File_Currency";
  static constexpr const char* File_Challenge = "File_Challenge";
  static constexpr const char* File_TimeBox = "File_TimeBox";
  static constexpr const char* File_Stage = "File_Stage";
  static constexpr const char* File_Achieve = "File_Achieve1";
  static constexpr const char* File_MysticShop = "File_MysticShop";
  static constexpr const char* File_Extra = "File_Extra";
  static constexpr const char* File_BoxDrop = "File_BoxDrop";
  static constexpr const char* File_CardDrop = "File_CardDrop";
  static constexpr const char* File_FakerStageDrop = "File_FakerStageDrop";
  static constexpr const char* File_FakerEquipDrop = "File_FakerEquipDrop";
  static constexpr const char* File_FakerCardDrop = "File_FakerCardDrop";
  static constexpr const char* File_Shop = "File_Shop";
  static constexpr const char* File_Mail = "mail.txt";
  static constexpr const char* File_Harvest = "File_Harvest";
  static constexpr const char* File_HarvestFast = "File_HarvestFast";
  static constexpr const char* File_LocalSave = "localsave.txt";

  // The cipher password (a build setting, content/settings/save.json).
  static const std::string& EncryptKey();
  static bool isEncrypt() { return true; }

  static std::string GetDataFolder();
  // The save folder "{data}/Save".
  static std::string GetPath();
  // "{save folder}/{name}"; the save folder is created when missing.
  static std::string GetFullPath(const std::string& name);
  // "{save folder}/{name}" for a read: a missing folder holds no file to read, so it is not looked for
  // (the start made it before anything loads, and every write makes it again when it is gone).
  static std::string ReadPath(const std::string& name);

  // ---- Record files ----
  // Reads a record; never fails: a missing or empty file gives a fresh record, and a file that does not
  // read is reported and kept aside under a new name (never overwritten later) before a fresh record is given.
  template <class T>
  static std::unique_ptr<T> GetXml(const std::string& name) {
    return ReadXmlFile<T>(ReadPath(name));
  }
  template <class T>
  static std::unique_ptr<T> ReadXmlFile(const std::string& path) {
    std::string text;
    if (!ReadRecordText(path, text)) return std::make_unique<T>();
    if (auto record = DeserializeObject<T>(text)) return record;
    SetAside(path);
    return std::make_unique<T>();
  }
  // Writes a record now, atomically; false (reported, the file as it was) when it cannot be serialised,
  // enciphered or written.
  template <class T>
  static bool WriteXmlThread(const std::string& name, const T& record) {
    return CreateWriteXML(GetFullPath(name), record);
  }
  template <class T>
  static bool CreateWriteXML(const std::string& path, const T& record) {
    auto json = SerializeObject(record);
    return json && WriteRecordText(path, *json);
  }
  // Compact JSON (a text member that is not UTF-8 is written with U+FFFD in place of its bad bytes);
  // nothing (reported) when a value cannot be written.
  template <class T>
  static std::optional<std::string> SerializeObject(const T& record);
  // The record the text describes, built by its constructor first; nothing for an empty text, and
  // nothing (reported) for a text that does not parse or does not fit the record.
  template <class T>
  static std::unique_ptr<T> DeserializeObject(const std::string& text);
  // The snapshot of the player's current server user id.
  static std::unique_ptr<LocalSave::BattleInBase> GetBattleIn();
  // Hands the snapshot to the save writer (superseding any pending write of it); it is written on the
  // writer's thread by the snapshot's 0.1 s / 1 s rule.
  static bool WriteBattleInThread(const LocalSave::BattleInBase& snapshot);
  // The deciphered text of a file of the save folder, unparsed; empty when missing or undecipherable.
  static std::string GetXmlFileString(const std::string& name);
  // Enciphers compact JSON and writes it atomically.
  static bool WriteRecordText(const std::string& path, const std::string& json);

  // ---- Marking entry points (the writer always writes the whole root of the file) ----
  template <class T>
  static void WriteLocalXml(const std::string&, const T&) {
    Mark(LocalSave::EThreadWriteType::eLocal);
  }
  template <class T>
  static void WriteLocalEvent(const std::string&, const T&) {
    Mark(LocalSave::EThreadWriteType::eEvent);
  }
  template <class T>
  static void WriteHero(const std::string&, const T&) {
    Mark(LocalSave::EThreadWriteType::eHero);
  }
  template <class T>
  static void WriteEquip(const std::string&, const T&) {
    Mark(LocalSave::EThreadWriteType::eEquip);
  }
  template <class T>
  static void WriteBattlePass(const std::string&, const T&) {
    Mark(LocalSave::EThreadWriteType::eBattlePass);
  }
  template <class T>
  static void WriteDailyMission(const std::string&, const T&) {
    Mark(LocalSave::EThreadWriteType::eDailyMission);
  }
  static void WriteRecurringEvent() { Mark(LocalSave::EThreadWriteType::eRecurringEvent); }
  static void WriteBattleIn(const LocalSave::BattleInBase&) { Mark(LocalSave::EThreadWriteType::eBattle); }

  // ---- Ciphers and enciphered paths ----
  // The text cipher with EncryptKey; any failure gives the empty text.
  static std::string Encrypt(const std::string& text);
  static std::string DesDecrypt(const std::string& text);
  // Each "/"-separated segment enciphered on its own, joined with "/".
  static std::string GetEncrpytPath(const std::string& logicalPath);
  static std::string GetEncryptFullPath(const std::string& logicalPath);

  // ---- Downloaded data files: file = AES(UTF-8(Base64(content))) ----
  static std::optional<std::string> GetFileBytes(const std::string& folder, const std::string& name);
  // "data/config" files as text; empty when missing or bad.
  static std::string GetConfig(const std::string& name);
  static bool CreateFileOverride(const std::string& logicalPath, std::string_view bytes);

  // ---- Plain text files of the data folder ----
  // "ErrorLog.txt" holds only the last error written.
  static void WriteError(const std::string& text);
  // The file ends up holding the text and "\r\n".
  static void Write(const std::string& name, const std::string& text);
  static void ClearFile(const std::string& name);
  // Appends the text and "\r\n", creating the file when missing.
  static void CreateFile(const std::string& folder, const std::string& name, const std::string& text);

 private:
  static void Mark(LocalSave::EThreadWriteType type);
  // False when there is no text to read (missing, empty, or unreadable and kept aside).
  static bool ReadRecordText(const std::string& path, std::string& text);
  static void SetAside(const std::string& path);
  static constexpr size_t kAsidesKept = 3;
  static void ReportSerializeFailure(const std::string& what);
  static void ReportParseFailure(const std::string& text);
};

// Out of the class, so that they are not inline: the save's root records are walked once, in
// FileUtils_RootsWrite.cpp and FileUtils_RootsRead.cpp, and every other file calls that copy (the walk
// of a root's whole record tree is the heaviest template work of the save).
template <class T>
std::optional<std::string> FileUtils::SerializeObject(const T& record) {
  JsonOut out;
  out.Write(record);
  if (!out.Ok()) {
    ReportSerializeFailure(out.Error());
    return std::nullopt;
  }
  return out.TakeText();
}

template <class T>
std::unique_ptr<T> FileUtils::DeserializeObject(const std::string& text) {
  if (text.empty()) return nullptr;
  auto doc = JsonIn::Parse(text);
  JsonIn root = JsonIn::Root(doc);
  auto record = std::make_unique<T>();
  if (root.IsObject()) root.Read(*record);
  if (!root.IsObject() || root.Failed()) {
    ReportParseFailure(text);
    return nullptr;
  }
  return record;
}

#define FILEUTILS_ROOT_RECORDS(X)          \
  X(LocalSave::SaveData)                   \
  X(LocalSave::LocalEventData)             \
  X(LocalSave::HeroData)                   \
  X(LocalSave::EquipData)                  \
  X(LocalSave::BattleInBase)               \
  X(BattlePassManager::BattlePassData)     \
  X(DailyMissionData)                      \
  X(RecurringEventData)

#define FILEUTILS_EXTERN_ROOT(T)                                                           \
  extern template std::optional<std::string> FileUtils::SerializeObject<T>(const T&);      \
  extern template std::unique_ptr<T> FileUtils::DeserializeObject<T>(const std::string&);
FILEUTILS_ROOT_RECORDS(FILEUTILS_EXTERN_ROOT)
#undef FILEUTILS_EXTERN_ROOT
