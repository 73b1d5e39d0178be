// The JSON library's reading of a clip file, the reference the engine's flat reader is held to.
// Declared here without the library so that a test reads it without parsing the library's header.
#pragma once
#include <optional>
#include <string>

// The clip the library's values say the file holds, written out field by field in the form the
// clip tests compare against; nothing when the text is not a clip file (not an object, no wrap
// mode, or a controller with layers).
std::optional<std::string> ClipByLibrary(const std::string& text, const std::string& fallbackName);

