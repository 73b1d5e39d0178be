// What the load of the design tables found, table by table: a table the content does not have, a file
// with nothing in it, a file whose lines give no row, and a loose file of the data folder standing in
// for the shipped one. Each is one line in the log as it is found, naming the table; the start-up asks
// first whether the content folder holds design tables at all, and logs the tally once all are loaded.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

class TableLoadReport {
 public:
  // "" when the content folder holds design tables (at least one table file in its "Configs" folder),
  // else the one line to stop the start with.
  static std::string CheckContentHoldsTables(const std::string& contentDir);

  // The loader's calls. path is the table's resource path ("Configs/ConfigLogic").
  static void NotFound(const std::string& path);
  static void LooseFile(const std::string& path, const std::string& fileName, bool replacesShipped);
  // After a file was read: rows is how many records its lines gave (an error line when none).
  static void Loaded(const std::string& path, std::string_view text, size_t rows);

  // One information line with the tally of tables with rows and without (the start-up logs it after
  // loading every table).
  static void LogSummary();
};
