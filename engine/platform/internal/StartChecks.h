// The checks the app host makes before the first frame, so that a run that cannot work stops at once with
// one line saying what is wrong and what to do, instead of playing a session it cannot keep. Each returns
// the empty text when all is well, else that line.
#pragma once
#include <string>

namespace engine {

class StartChecks {
 public:
  // The screenshot goes into a folder that exists; none is created for it.
  static std::string ScreenshotFolder(const std::string& file);
  // The data folder can be created and written (a probe file written atomically and removed).
  static std::string DataFolder(const std::string& dir);
  // The content folder exists and is a folder.
  static std::string ContentFolder(const std::string& dir);
};

}  // namespace engine
