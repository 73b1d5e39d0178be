#include "engine/platform/internal/StartChecks.h"

#include <filesystem>

#include "engine/base/Files.h"

namespace engine {

std::string StartChecks::ScreenshotFolder(const std::string& file) {
  if (file.empty()) return "";
  std::filesystem::path parent = std::filesystem::path(file).parent_path();
  if (parent.empty()) return "";  // the current folder
  if (Files::IsDirectory(parent.string())) return "";
  return "the folder " + parent.string() + " for --screenshot " + file +
         " does not exist: create it first or name a file in a folder that exists";
}

std::string StartChecks::DataFolder(const std::string& dir) {
  std::string why;
  if (Files::ProbeWritable(dir, &why)) return "";
  return "the data folder " + dir + " cannot be used (" + why +
         "); nothing could be saved, so the game does not start: make it a writable folder or choose another "
         "with --data-dir";
}

std::string StartChecks::ContentFolder(const std::string& dir) {
  if (Files::IsDirectory(dir)) return "";
  const char* what = Files::Exists(dir) ? "is not a folder" : "does not exist";
  return "the content folder " + dir + " " + what + ": name the game's content folder with --content";
}

}  // namespace engine
