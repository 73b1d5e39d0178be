#include "src/save/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/base/Files.h"
#include "engine/crypto/Crypto.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/PassWordHelper.h"
#include "src/save/SaveSettings.h"

using engine::Files;

const std::string& FileUtils::EncryptKey() { return SaveSettings::EncryptKey(); }

// The data folder is the engine's (kept by it); read on every call so either thread forms the same text.
std::string FileUtils::GetDataFolder() { return engine::Paths::DataDir(); }

std::string FileUtils::GetPath() { return Files::Join(GetDataFolder(), "Save"); }

std::string FileUtils::GetFullPath(const std::string& name) {
  const std::string folder = GetPath();
  if (!Files::IsDirectory(folder)) Files::CreateDirectories(folder);  // a failure shows at the write
  return Files::Join(folder, name);
}

std::string FileUtils::ReadPath(const std::string& name) { return Files::Join(GetPath(), name); }

std::unique_ptr<LocalSave::BattleInBase> FileUtils::GetBattleIn() {
  const uint64_t id = LocalSave::Instance()->GetServerUserID();
  return ReadXmlFile<LocalSave::BattleInBase>(ReadPath(LocalSave::BattleInBase::GetFileName(id)));
}

bool FileUtils::WriteBattleInThread(const LocalSave::BattleInBase& snapshot) {
  auto json = SerializeObject(snapshot);
  if (!json) return false;
  LocalSave* save = LocalSave::Instance();
  const std::string path = GetFullPath(LocalSave::BattleInBase::GetFileName(save->GetServerUserID()));
  // Through the writer like every other file: the main thread only serialises.
  return save->QueueFileText(LocalSave::EThreadWriteType::eBattle, path, std::move(*json));
}

bool FileUtils::ReadRecordText(const std::string& path, std::string& text) {
  if (!Files::Exists(path)) return false;
  // Without the cipher every file would look unreadable and be set aside: leave them all untouched.
  if (!SaveSettings::CipherUsable()) return false;
  auto bytes = Files::ReadAll(path);
  if (!bytes) {
    SdkManager::Bugly_Report("FileUtils.ReadXmlFile", "FileUtils " + path + " get info failed.");
    SetAside(path);
    return false;
  }
  if (bytes->empty()) return false;
  // A file that does not decipher is read as it is, so that plain JSON still loads.
  auto plain = NetEncrypt::DesDecrypt(*bytes, EncryptKey());
  text = plain ? std::move(*plain) : std::move(*bytes);
  return true;
}

void FileUtils::SetAside(const std::string& path) {
  SdkManager::Bugly_Report("FileUtils.ReadXmlFile", "FileUtils.ReadXmlFile : " + path + "      DeserializeObject  false");
  // The player's data may still be in there: it is moved out of the way, never written over; a file
  // that fails at every start would leave a new copy each time, so only the newest few are kept.
  const std::string aside = Files::KeepAside(path, kAsidesKept);
  if (!aside.empty()) {
    SdkManager::Bugly_Report("FileUtils.ReadXmlFile", "kept the unreadable file aside as " + aside);
  } else {
    SdkManager::Bugly_Report("FileUtils.ReadXmlFile", "could not keep " + path + " aside");
  }
}

void FileUtils::ReportSerializeFailure(const std::string& what) {
  SdkManager::Bugly_Report("FileUtils.SerializeObject", what);
}

// Only the size: the text is a deciphered save and may hold the player's account data.
void FileUtils::ReportParseFailure(const std::string& text) {
  SdkManager::Bugly_Report("FileUtils.DeserializeObject",
                           "a record text of " + std::to_string(text.size()) + " bytes did not parse");
}

bool FileUtils::WriteRecordText(const std::string& path, const std::string& json) {
  auto cipher = NetEncrypt::Encrypt_UTF8(json, EncryptKey());
  if (!cipher) {
    SdkManager::Bugly_Report("FileUtils.CreateWriteXML", "cannot encipher " + path + ": the save password is not set");
    return false;
  }
  return Files::WriteAtomic(path, *cipher);
}

std::string FileUtils::GetXmlFileString(const std::string& name) {
  const std::string path = ReadPath(name);
  if (!Files::Exists(path)) return "";
  auto bytes = Files::ReadAll(path);
  if (!bytes) {
    SdkManager::Bugly_Report("FileUtils.GetXmlFileString", "path : ..... get info failed." + path);
    bytes = std::string();
  }
  auto plain = NetEncrypt::DesDecrypt(*bytes, EncryptKey());
  if (!plain) {
    SdkManager::Bugly_Report("FileUtils.GetXmlFileString", "GetXmlFileString failed!!!!!!!!!!!!!!!!!!!!!! path:" + path);
    return "";
  }
  return *plain;
}

void FileUtils::Mark(LocalSave::EThreadWriteType type) { LocalSave::Instance()->DoThreadSave(type); }

std::string FileUtils::Encrypt(const std::string& text) {
  return NetEncrypt::Encrypt_UTF8(text, EncryptKey()).value_or("");
}

std::string FileUtils::DesDecrypt(const std::string& text) {
  return NetEncrypt::DesDecrypt(text, EncryptKey()).value_or("");
}

std::string FileUtils::GetEncrpytPath(const std::string& logicalPath) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = logicalPath.find('/', start);
    if (start > 0) out.push_back('/');
    out += Encrypt(logicalPath.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::string FileUtils::GetEncryptFullPath(const std::string& logicalPath) {
  return Files::Join(GetDataFolder(), GetEncrpytPath(logicalPath));
}

std::optional<std::string> FileUtils::GetFileBytes(const std::string& folder, const std::string& name) {
  if (!Files::IsDirectory(GetEncryptFullPath(folder))) return std::nullopt;
  const std::string path = GetEncryptFullPath(folder + "/" + name);
  if (!Files::Exists(path)) return std::nullopt;
  auto bytes = Files::ReadAll(path);
  if (!bytes) {
    SdkManager::Bugly_Report("FileUtils.GetFileBytes", "FileUtils " + path + " get info failed.");
    return std::nullopt;
  }
  const std::string base64 = DesDecrypt(engine::Crypto::Base64Encode(*bytes));
  return engine::Crypto::Base64Decode(base64).value_or("");
}

std::string FileUtils::GetConfig(const std::string& name) {
  return GetFileBytes("data/config", name).value_or("");
}

bool FileUtils::CreateFileOverride(const std::string& logicalPath, std::string_view bytes) {
  const std::string inner = Encrypt(engine::Crypto::Base64Encode(bytes));
  auto cipher = engine::Crypto::Base64Decode(inner);
  if (inner.empty() || !cipher) return false;
  return Files::WriteAtomic(GetEncryptFullPath(logicalPath), *cipher);
}

void FileUtils::WriteError(const std::string& text) { Write("ErrorLog.txt", text); }

void FileUtils::Write(const std::string& name, const std::string& text) {
  Files::WriteAtomic(Files::Join(GetDataFolder(), name), text + "\r\n");
}

void FileUtils::ClearFile(const std::string& name) { Files::WriteAtomic(Files::Join(GetDataFolder(), name), ""); }

void FileUtils::CreateFile(const std::string& folder, const std::string& name, const std::string& text) {
  const std::string path = Files::Join(folder, name);
  std::string content = Files::ReadAll(path).value_or("");
  Files::WriteAtomic(path, content + text + "\r\n");
}
