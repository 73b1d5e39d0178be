// The JSON library's parser, instantiated in one file of its own: the parser is most of the compile
// time of any file that calls it, and the files that read its values need not pay for it again.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

// Json::parse(text, nullptr, false): a discarded value when the text is not JSON.
nlohmann::ordered_json ParseByLibrary(const std::string& text);

// The curves of a clip file as the library's values give them, one line each, in the form the clip
// tests compare against (a file of its own for the same reason).
std::string CurvesByLibrary(const nlohmann::ordered_json& root);

// The layers of a controller file as the library's values give them, one line each, in the form the
// controller tests compare against; throws the library's exception where a value has a wrong kind.
std::string LayersByLibrary(const nlohmann::ordered_json& root);
