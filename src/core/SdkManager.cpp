#include "src/core/SdkManager.h"

#include "engine/base/Log.h"

void SdkManager::Bugly_Report(const std::string& tag, const std::string& message) {
  Bugly_Report(tag, message, "");
}

void SdkManager::Bugly_Report(const std::string& tag, const std::string& message, const std::string& stack) {
  engine::Log::Error(tag + ":" + message + ":" + stack);
}
