// One notification on the desktop's notification service over the session bus; false, with nothing
// shown, when no session bus or no notification service answers.
#pragma once
#include <string>

namespace engine {

bool ShowDesktopNotification(const std::string& title, const std::string& body);

}  // namespace engine
