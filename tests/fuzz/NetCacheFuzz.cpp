// The request queue's file reader on deciphered JSON (entries of any code, data of any shape, numbers
// out of range, text that is not UTF-8): no crash, and what reads writes a text that reads back to the
// same entries and the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/save/NetCaches.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  NetCaches queue;
  queue.serveruserid = 7;
  queue.mList = NetCaches::ParseEntries(text);
  const std::string once = queue.Serialize();
  NetCaches again;
  again.serveruserid = 7;
  again.mList = NetCaches::ParseEntries(once);
  if (again.mList.size() != queue.mList.size() || again.Serialize() != once) std::abort();
  return 0;
}
