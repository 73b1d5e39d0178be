// The JSON library's reading of a controller file, the reference the engine's flat reader is held to.
// Declared here without the library so that a test reads it without parsing the library's header.
#pragma once
#include <string>
#include <string_view>

// The names of the parameter types and condition modes, in the order of the engine's enums.
inline constexpr const char* kTypes[] = {"Float", "Int", "Bool", "Trigger"};
inline constexpr const char* kModes[] = {"If", "IfNot", "Greater", "Less", "Equals", "NotEqual"};

// What the library's values say the controller file holds, written out field by field, with the clip
// each clip name resolves to; empty when a field has a kind the library refuses.
std::string ControllerByLibrary(std::string_view text, const std::string& fallbackName);

// Whether the library reads the text as a controller with states (an object with layers, not a clip).
bool IsControllerByLibrary(const std::string& text);
