// The downloaded settings document game_config.json: the three energy-key constants it may override,
// and any other name asked of it.
#include <cstdint>
#include <string>

#include "engine/base/Preferences.h"
#include "src/tables/GameConfig.h"
#include "src/tables/TableLinks.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::string g_document;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpFolders(DORVELIN_CONTENT_DIR);
  TableLinks::Get().GetConfig = [](const std::string&) { return g_document; };
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  g_document.assign(fuzz::Text(data, size));
  GameConfig::ResetSettingsForTest();
  (void)GameConfig::GetMaxKeyStartCount();
  (void)GameConfig::GetKeyRecoverTime();
  (void)GameConfig::GetAdKeyCount();
  int32_t value = 0;
  if (GameConfig::TryGet_Game("", value) == false && value != 0) __builtin_trap();
  (void)GameConfig::TryGet_Game("key_max_start", value);
  engine::Preferences::Reload();
  return 0;
}
