#include "src/save/SaveStartCheck.h"

#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveFileSet.h"

using engine::Files;

namespace {

constexpr const char* kTag = "SaveStartCheck";

// Whether the main save file was there, usable, when the folder was checked (before anything read it).
bool g_hadMainFile = false;

// Names that are not save files to judge: files already kept aside, the cloud import's waiting files
// and its commit mark (SaveFileSet::Recover deals with both).
bool IsJudged(std::string_view name) {
  return name.find(".bad-") == std::string_view::npos && !name.ends_with(".import") &&
         name != SaveFileSet::kCommitMark;
}

// Moved out of the way under a name no later write uses, as a corrupt save file is.
void KeepAside(const std::string& path, const std::string& why) {
  const std::string aside = Files::KeepAside(path);
  if (!aside.empty()) {
    SdkManager::Bugly_Report(kTag, path + " " + why + ": kept aside as " + aside);
  } else {
    SdkManager::Bugly_Report(kTag, path + " " + why + " and could not be kept aside");
  }
}

}  // namespace

std::string SaveStartCheck::CheckFolder() {
  const std::string folder = FileUtils::GetPath();
  if (Files::Exists(folder) && !Files::IsDirectory(folder)) {
    return "the save folder " + folder + " is a file, not a folder: move it away (it may hold a save) and start again";
  }
  // A folder that takes no files (read-only, full, foreign) would let a whole session be played and lost.
  if (std::string why; !Files::ProbeWritable(folder, &why)) {
    return "the save folder " + folder + " cannot be used (" + why +
           "); nothing could be saved, so the game does not start: make it writable";
  }
  g_hadMainFile = false;
  for (const std::string& name : Files::List(folder)) {
    if (!IsJudged(name)) continue;
    const std::string path = Files::Join(folder, name);
    const long long size = Files::FileSize(path);
    if (size < 0) {
      KeepAside(path, "is not a regular file");
    } else if (size == 0) {
      KeepAside(path, "is empty");
    } else if (name == FileUtils::File_LocalSave) {
      g_hadMainFile = true;
    }
  }
  return "";
}

void SaveStartCheck::InitSave() {
  const std::string mainFile = FileUtils::ReadPath(FileUtils::File_LocalSave);
  LocalSave::Instance()->InitData();
  // A main file that did not read was kept aside by the load: this is then a new save too.
  if (g_hadMainFile && Files::IsRegularFile(mainFile)) {
    engine::Log::Info("Save: continued the save in " + FileUtils::GetPath());
  } else {
    engine::Log::Info("Save: began a new save in " + FileUtils::GetPath());
  }
}
