#include "src/core/PlatformHelper.h"

#include <random>

#include "engine/base/Files.h"
#include "src/core/Utils.h"

std::string PlatformHelper::GetAppVersionName() { return "1.0.0"; }

std::string PlatformHelper::GetUUID() {
  static std::string cached;
  if (!cached.empty()) return cached;
  if (auto machine = engine::Files::ReadAll("/etc/machine-id")) {
    cached = Utils::Trim(*machine);
    if (!cached.empty()) return cached;
  }
  const std::string path = engine::Files::Join(engine::Paths::DataDir(), "device_id.txt");
  if (auto stored = engine::Files::ReadAll(path)) {
    cached = Utils::Trim(*stored);
    if (!cached.empty()) return cached;
  }
  std::mt19937_64 generator{std::random_device{}()};
  char hex[33];
  std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                static_cast<unsigned long long>(generator()));
  cached = hex;
  engine::Files::WriteAtomic(path, cached);
  return cached;
}
