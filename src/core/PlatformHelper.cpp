/*
 * Supplies a fixed version name and the engine's stored installation id.
 */
#include "src/core/PlatformHelper.h"

#include "engine/platform/InstallIdentity.h"

std::string PlatformHelper::GetAppVersionName() { return "1.0.0"; }

std::string PlatformHelper::GetUUID() { return engine::InstallIdentity::Get().installId(); }
