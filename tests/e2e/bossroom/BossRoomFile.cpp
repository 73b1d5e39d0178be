// The boss room's result as the child writes it for the test and the test reads it back.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/bossroom/BossRoomRun.h"

namespace bossroom {

// Each record is one line, a key, a space and a value; Read cuts at the first space, so a value
// may hold spaces but no line break.
void Write(const BossRoom& r, int code, const std::string& file) {
  std::ofstream out(file);
  out << "code " << code << "\nreached " << r.reached << "\nbehaviour " << r.behaviour << "\nfought " << r.fought
      << "\nshots " << r.shots << "\nkinds";
  // Shots 7 and 12 give "kinds 7 12"; with no shots the key stands alone.
  for (int32_t id : r.kinds) out << " " << id;
  out << "\nmoved " << r.moved << "\nbrought " << r.brought << "\nkilled " << r.killed << "\ndoor " << r.doorOpened << "\nreports " << r.reports << "\n";
  // A report of several lines becomes several "report" records, so these can outnumber the count
  // in "reports".
  std::istringstream reports(r.reportText);
  for (std::string line; std::getline(reports, line);) out << "report " << line << "\n";
  for (const std::string& line : r.trace) out << "trace " << line << "\n";
}

// Reads what Write wrote; the code is -1 when the file is missing.
BossRoom Read(const std::string& file, int* code) {
  BossRoom r;
  *code = -1;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    // A bare key such as "kinds" gives an empty value instead of a substr past the end.
    const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    auto number = [&value] { return std::atoi(value.c_str()); };
    // The code is taken from the file's own record, so it stays -1 if that is absent too. Unknown
    // keys are skipped.
    if (key == "code") *code = number();
    else if (key == "reached") r.reached = number() != 0;
    else if (key == "behaviour") r.behaviour = value;
    else if (key == "fought") r.fought = number();
    else if (key == "shots") r.shots = number();
    else if (key == "kinds") {
      std::istringstream ids(value);
      // Extraction fails at the end of the value, which ends the loop; an empty value inserts
      // nothing.
      for (int32_t id = 0; ids >> id;) r.kinds.insert(id);
    }
    else if (key == "moved") r.moved = static_cast<float>(std::atof(value.c_str()));
    else if (key == "brought") r.brought = number();
    else if (key == "killed") r.killed = number() != 0;
    else if (key == "door") r.doorOpened = number() != 0;
    else if (key == "reports") r.reports = number();
    else if (key == "report") r.reportText += value + "\n";
    else if (key == "trace") r.trace.push_back(value);
  }
  return r;
}

}  // namespace bossroom
