#include "src/tables/TableLoadReport.h"

#include <atomic>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/tables/ConfigDataTable.h"
#include "src/tables/ConfigManager.h"

namespace {

// Tables loaded in this process, with rows and without (the start loads them on a thread of its own).
std::atomic<int> g_withRows{0};
std::atomic<int> g_withoutRows{0};

// Why a file that was read gave no row, in the loader's own terms (its first empty line ends the table).
std::string WhyNoRows(std::string_view text) {
  if (text.empty()) return "the file is empty";
  TableText::LineReader reader(text);
  std::string_view line;
  reader.Next(line);  // the header
  if (!reader.Next(line) || line.empty()) return "the file has a header and no rows";
  return "no line below the header has all the table's columns";
}

}  // namespace

std::string TableLoadReport::CheckContentHoldsTables(const std::string& contentDir) {
  const std::string folder = engine::Files::Join(contentDir, ConfigManager::CONFIG_PATH);
  for (const std::string& name : engine::Files::List(folder)) {
    if (name.ends_with(".txt") && engine::Files::IsRegularFile(engine::Files::Join(folder, name))) return "";
  }
  return "the content folder " + contentDir + " holds no design tables (no table files in " + folder +
         "): name the game's content folder with --content";
}

void TableLoadReport::NotFound(const std::string& path) {
  ++g_withoutRows;
  engine::Log::Error("Table " + path + ": not found or not readable");
}

void TableLoadReport::LooseFile(const std::string& path, const std::string& fileName, bool replacesShipped) {
  engine::Log::Info("Table " + path + ": read from the loose file " + fileName +
                    (replacesShipped ? " in the data folder, in place of the shipped table" : " in the data folder"));
}

void TableLoadReport::Loaded(const std::string& path, std::string_view text, size_t rows) {
  if (rows > 0) {
    ++g_withRows;
    return;
  }
  ++g_withoutRows;
  engine::Log::Error("Table " + path + ": no rows loaded, " + WhyNoRows(text));
}

void TableLoadReport::LogSummary() {
  engine::Log::Info("Tables: " + std::to_string(g_withRows.load()) + " loaded with rows, " + std::to_string(g_withoutRows.load()) +
                    " missing or without rows");
}
