#include <cstring>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigDataTable.h"
#include "src/tables/TableLoadReport.h"

namespace {

// The packaged text asset of a resource path, found by the engine's asset store the way it finds text
// assets. Resolved once and read directly: a missing asset is the caller's information line, not an
// error of the store.
bool LoadPackagedText(const std::string& path, std::string& text) {
  const std::optional<std::string> file = engine::Resources::FindFile(path, {"", ".txt", ".json", ".xml"});
  if (!file) return false;
  std::optional<std::string> bytes = engine::Files::ReadAll(*file);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

bool HasPackagedText(const std::string& path) {
  return engine::Resources::FindFile(path, {"", ".txt", ".json", ".xml"}).has_value();
}

bool ReadFile(const std::string& fileName, std::string& text) {
  if (!engine::Files::Exists(fileName)) return false;
  std::optional<std::string> bytes = engine::Files::ReadAll(fileName);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

}  // namespace

bool TableText::Read(const std::string& path, bool useAppDataPath, std::string& text) {
  // A loose file replaces the packaged table of the same name.
  const std::string fileName = useAppDataPath ? engine::Paths::DataDir() + "/" + path + ".txt" : path;
  if (ReadFile(fileName, text)) {
    if (useAppDataPath) TableLoadReport::LooseFile(path, fileName, HasPackagedText(path));
    return true;
  }
  return LoadPackagedText(path, text);
}

TableText::LineReader::LineReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  const void* found = pos_ < text_.size() ? std::memchr(text_.data() + pos_, '\r', text_.size() - pos_) : nullptr;
  carriage_ = found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : std::string_view::npos;
}

bool TableText::LineReader::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  // memchr finds the next '\n' many bytes at a time; the next lone '\r' (old Mac line ends) is kept
  // from one line to the next, so ordinary text is scanned for it once.
  const char* begin = text_.data() + pos_;
  const size_t left = text_.size() - pos_;
  const void* newline = std::memchr(begin, '\n', left);
  const size_t lineLength = newline ? static_cast<size_t>(static_cast<const char*>(newline) - begin) : left;
  if (carriage_ != std::string_view::npos && carriage_ < pos_) {
    const void* found = std::memchr(begin, '\r', left);
    carriage_ = found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : std::string_view::npos;
  }
  size_t end = std::string_view::npos;
  if (carriage_ != std::string_view::npos && carriage_ < pos_ + lineLength) end = carriage_;
  else if (newline) end = pos_ + lineLength;
  if (end == std::string_view::npos) {
    line = text_.substr(pos_);
    pos_ = text_.size();
    return true;
  }
  line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return true;
}

size_t TableText::CountLinesAfterHeader(std::string_view text) {
  size_t lines = 0;
  for (const char *at = text.data(), *end = at + text.size(); at < end; ++lines) {
    const void* newline = std::memchr(at, '\n', static_cast<size_t>(end - at));
    if (newline == nullptr) break;
    at = static_cast<const char*>(newline) + 1;
  }
  return lines;
}

void TableText::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

void TableText::ReportNotFound(const std::string& path) { TableLoadReport::NotFound(path); }

void TableText::ReportLoaded(const std::string& path, std::string_view text, size_t rows) {
  TableLoadReport::Loaded(path, text, rows);
}

void TableText::ReportShortLine(const char* kind, const std::string& name, int line, size_t cells, size_t columns) {
  engine::Log::Error(std::string("Load ") + kind + " " + name + " line " + engine::Culture::ToString(line) + " error " +
                     engine::Culture::ToString(static_cast<uint64_t>(cells)) + "," +
                     engine::Culture::ToString(static_cast<uint64_t>(columns)));
}

void TableText::ReportBadCell(const std::string& name, int line) {
  engine::Log::Error("Load textasset " + name + " line " + engine::Culture::ToString(line) + " error");
}

void TableText::ReportMissingField(const std::string& fieldName) {
  SdkManager::Bugly_Report("ConfigDataTable", "Field [" + fieldName + "] not found");
}

void TableText::ReportIndexType(const std::string& fieldName) {
  SdkManager::Bugly_Report("ConfigDataTable", "Field [" + fieldName + "] is not of the key's type");
}
