// What the link structs share. A lower library that must call a higher one (the tables asking the running
// battle for its room, the save opening a window) holds a `...Links` struct of std::function members, each
// initialised to the neutral answer, so callers call without checks. The higher library fills its members
// in its own Install...(); start-up calls every install in one place (InstallGameLinks) and, in debug
// builds, logs the links that still answer neutrally, so what is not built yet shows in a run.
#pragma once
#include <string>
#include <vector>

// Adds the member's name to `out` while it still holds the answer a fresh struct gives it.
#define DORVELIN_LINK_NEUTRAL(out, links, fresh, member) \
  if ((links).member.target_type() == (fresh).member.target_type()) (out).push_back(#member)

// One line per struct listing its neutral links ("TableLinks: GetMainLevel, ..."); nothing when all are
// filled. Only in debug builds.
void LogNeutralLinks(const char* structName, const std::vector<std::string>& neutral);
