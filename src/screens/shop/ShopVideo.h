// The rewarded-video request the shop's windows share: online, a video ready and the placement not
// capped show it (the impression logged); otherwise the tip that tells why.
#pragma once
#include <string>

// True when the video is showing. logName names the window in the developer log line.
bool RequestShopVideo(const std::string& placement, const std::string& adSource, const std::string& logName);
