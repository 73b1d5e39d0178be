// What the JSON library's values say the shipped atlas and video files hold, the reference the
// engine's own readers are held to. Declared here without the library so that a test reads them
// without parsing the library's header. Each throws on text that is not JSON.
#pragma once
#include <string>
#include <vector>

// One sprite entry of an atlas file: its border and pivot (the defaults where the entry has none),
// and its cut rect or size where it gives one.
struct AtlasEntryByLibrary {
  std::string name;
  float border[4] = {0, 0, 0, 0};
  float pivot[2] = {0.5f, 0.5f};
  bool hasRect = false;
  float rect[4] = {0, 0, 0, 0};
  bool hasSize = false;
  float size[2] = {0, 0};
};

// The entries under "sprites", in the file's order.
std::vector<AtlasEntryByLibrary> AtlasEntriesByLibrary(const std::string& text);

// The SVG pictures the entries of an atlas file name.
std::vector<std::string> SvgPicturesByLibrary(const std::string& atlasText);

// The pictures the frames of a video clip file show.
std::vector<std::string> VideoPicturesByLibrary(const std::string& clipText);
