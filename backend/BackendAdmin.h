// The operators' commands on the store, run from the command line ("dorvelin-backend admin ..."), never
// over HTTP: ban and unban an account, hold a push offer for one player or for all, set a player's
// statistic and a read-only data entry (the mails), list a player's kept save copies and restore one.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace backend {

class BackendStore;

class BackendAdmin {
 public:
  // Runs one command (the words after "admin"); 0 when it did its work, 2 for a wrong command line
  // (the usage goes to err), 1 when the store refused it (the reason goes to err).
  static int Run(BackendStore& store, const std::vector<std::string>& args, int64_t nowSeconds, std::ostream& out,
                 std::ostream& err);
  static const char* Usage();
};

}  // namespace backend
