// The save record reader on deciphered JSON: the first byte picks the root record, the rest is its text.
// What reads must write back and read again to the same text.
#include <cstdint>
#include <string>

#include "engine/base/Preferences.h"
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
  const std::string text(input);
  fuzz::WithRecordType(which, [&]<class T>() {
    const std::unique_ptr<T> record = FileUtils::DeserializeObject<T>(text);
    if (record) fuzz::CheckRoundTrip(*record);
  });
  return 0;
}
