// The system clipboard for text. With a window it is the desktop's (SDL's); headless, or when the desktop
// refuses, the text stays in the process so that a paste in the same run still finds it.
#pragma once
#include <string>

namespace engine {

class Clipboard {
 public:
  // True when the desktop's clipboard took the text; the process copy is kept either way.
  static bool SetText(const std::string& text);
  // The desktop's text when there is one, else the process copy ("" when nothing was copied).
  static std::string GetText();
};

}  // namespace engine
