// The advert network's stand-in made ready for a screen's test: started, a video filled at once, no
// show counted today, and the given placements capped (a cap of 0).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/platform/AdvertService.h"

inline void ReadyAdverts(const std::vector<std::string>& capped = {}) {
  engine::AdvertService::ResetForTest();
  std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), engine::AdvertService::CountsFile));
  engine::AdvertService::Settings settings;
  settings.fillDelaySeconds = 0;
  for (const std::string& placement : capped) settings.placementCaps[placement] = 0;
  engine::AdvertService::Init(settings, {"rewarded_video"});
}
