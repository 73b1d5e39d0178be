#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {
std::string& ProcessCopy() {
  static std::string text;
  return text;
}
}  // namespace

bool Clipboard::SetText(const std::string& text) {
  ProcessCopy() = text;
  // SDL's clipboard belongs to its video subsystem: without it (headless) there is no desktop to give it to.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("Clipboard: the desktop refused the text (") + SDL_GetError() + ")");
    return false;
  }
  return true;
}

std::string Clipboard::GetText() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    std::string out = text != nullptr ? text : "";
    SDL_free(text);
    return out;
  }
  return ProcessCopy();
}

}  // namespace engine
