/*
 * Turns a controller's JSON text into a description of its name, parameters, resolved clips and
 * layers, the layers coming from LayersByLibrary. Parsing does not throw, but reading a value of
 * the wrong kind does, and one catch then drops whatever was written so far. A second function
 * tells controller files from other JSON.
 */
#include "tests/engine/anim/ControllerByLibrary.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/json/Json.h"
#include "tests/engine/anim/LibraryParse.h"

using namespace engine;

namespace {

bool Known(const std::string& name, const auto& names) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

}  // namespace

std::string ControllerByLibrary(std::string_view text, const std::string& fallbackName) {
  Json root = ParseByLibrary(std::string(text));
  if (root.is_discarded() || !root.is_object()) return {};
  std::ostringstream out;
  try {
    out << root.value("name", fallbackName) << "\n";
    for (const Json& p : root.value("parameters", Json::array())) {
      const std::string name = p.value("name", std::string());
      const std::string type = p.value("type", std::string("Float"));
      if (name.empty() || !Known(type, kTypes)) continue;
      // The two arms differ in value category, so the result is a temporary copy, which the
      // reference keeps alive for this pass.
      const Json& d = p.contains("default") ? p["default"] : Json(0);
      // A default that is present but null or a string makes get throw, and the whole file then
      // gives nothing.
      out << "parameter " << name << " " << type << " " << (d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>())
          << "\n";
    }
    if (root.contains("clips")) {
      // The items of an array have their indices as keys, so the first path of a list is named
      // "0".
      for (const auto& [clipName, path] : root["clips"].items()) {
        AnimationClipPtr clip = path.is_string() ? AnimationClips::Get(path.get<std::string>()) : nullptr;
        if (clip) out << "clip " << clipName << " " << clip->name() << "\n";
      }
    }
    out << LayersByLibrary(root);
  } catch (const Json::exception&) {
    return {};
  }
  return out.str();
}

bool IsControllerByLibrary(const std::string& text) {
  const Json root = ParseByLibrary(text);
  // Emptiness is tested before the index below, since a const array's operator[] does not check
  // its bounds.
  if (root.is_discarded() || !root.is_object() || !root.contains("layers") || root.contains("wrapMode")) return false;
  return root["layers"].is_array() && !root["layers"].empty() && root["layers"][0].contains("states");
}
