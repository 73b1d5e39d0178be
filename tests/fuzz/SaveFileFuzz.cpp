// The save's files as they lie on disk: an enciphered record file (Base64 text of the cipher, or plain
// JSON) read the way the game reads it at start, and a downloaded data file (game_config.json in its
// enciphered folder). The first byte picks the record type and the kind of file.
#include <cstdint>
#include <string>

#include "engine/base/Files.h"
#include "src/save/SaveSettings.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SaveRecords.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  SaveSettings::Reload();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Text(data, size);
  const uint8_t which = fuzz::TakeSelector(input);
  if (which & 0x80) {
    const std::string folder = FileUtils::GetEncryptFullPath("data/config");
    engine::Files::CreateDirectories(folder);
    if (!engine::Files::WriteAtomic(FileUtils::GetEncryptFullPath("data/config/game_config.json"), input)) __builtin_trap();
    (void)FileUtils::GetConfig("game_config.json");
  } else {
    const std::string path = FileUtils::GetFullPath("record.txt");
    if (!engine::Files::WriteAtomic(path, input)) __builtin_trap();
    (void)FileUtils::GetXmlFileString("record.txt");
    fuzz::WithRecordType(which, [&]<class T>() {
      const std::unique_ptr<T> record = FileUtils::ReadXmlFile<T>(path);
      if (!record) __builtin_trap();  // never nothing: a fresh record at worst
      fuzz::CheckRoundTrip(*record);
    });
  }
  fuzz::EmptyDataFolder();
  return 0;
}
