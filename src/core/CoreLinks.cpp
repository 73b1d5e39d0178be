/*
 * Keeps the one shared set of links and finds those still on their default answers. Get builds the
 * set on first use, installers overwrite its members, Reset puts the defaults back, and
 * NeutralLinks makes the list of names that LogNeutralLinks prints.
 */
#include "src/core/CoreLinks.h"

#include "engine/base/Log.h"
#include "src/core/Links.h"
#include "src/core/SdkManager.h"

CoreLinks& CoreLinks::Get() {
  static CoreLinks links;
  return links;
}

void CoreLinks::Reset() { Get() = {}; }

// Each call sends a report, and tid is not part of it.
std::string CoreLinks::NoLanguage(const std::string& tid) {
  SdkManager::Bugly_Report("Utils", "language texts asked for before the holder exists");
  return std::string();
}

std::vector<std::string> CoreLinks::NeutralLinks() const {
  // A new object holds every default; a link added to the struct needs its own line below.
  const CoreLinks fresh;
  std::vector<std::string> neutral;
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, GetLanguageByTIDArgs);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, ShowMask);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Entity_AliveTime);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, RoomRunning);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, NetTime);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Physics_GetColliders);
  DORVELIN_LINK_NEUTRAL(neutral, *this, fresh, Physics_RaycastAll);
  return neutral;
}

void LogNeutralLinks(const char* structName, const std::vector<std::string>& neutral) {
#ifndef NDEBUG
  // An empty list writes no line.
  if (neutral.empty()) return;
  std::string line = std::string("neutral links ") + structName + ":";
  for (size_t i = 0; i < neutral.size(); ++i) line += (i == 0 ? " " : ", ") + neutral[i];
  engine::Log::Info(line);
#endif
}
