// The save folder as a test found it, put back at its end: a test that runs the writer leaves no file a
// later suite's set-up would load.
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "src/save/FileUtils.h"

class SaveFolderSnapshot {
 public:
  void Take() {
    files_.clear();
    const std::filesystem::path dir = FileUtils::GetPath();
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      files_[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
  }
  void Restore() const {
    const std::filesystem::path dir = FileUtils::GetPath();
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
      if (entry.is_regular_file() && !files_.count(entry.path().string())) std::filesystem::remove(entry.path(), ec);
    }
    for (const auto& [path, bytes] : files_) std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  std::map<std::string, std::string> files_;
};
