// The loose table files of the data folder, listed once for a whole load of the tables: while a
// TableLooseFiles lives on a thread, that thread's table reads ask the listing whether a loose file
// replaces a packaged table, instead of asking the file system once per table. Held by the table load.
#pragma once
#include <map>
#include <set>
#include <string>

class TableLooseFiles {
 public:
  TableLooseFiles();
  ~TableLooseFiles();
  TableLooseFiles(const TableLooseFiles&) = delete;
  TableLooseFiles& operator=(const TableLooseFiles&) = delete;

  // The listing of this thread's load; nullptr outside one.
  static TableLooseFiles* Current();
  // Whether the folder (listed on first ask) holds an entry of that name.
  bool Has(const std::string& folder, const std::string& name);

 private:
  TableLooseFiles* outer_;
  std::map<std::string, std::set<std::string>, std::less<>> folders_;
};
