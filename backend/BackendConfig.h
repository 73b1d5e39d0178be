// What an operator sets for the backend, read from "server.json" in the operator folder
// (content/backend): the title id the game must name at log-in, how long a ticket lasts, the caps on
// requests, the time-outs, and the keys that check the sign-in and social tokens. The title data
// ("title/<key>.json") and the remote switches ("switches.json") are read from the same folder at start.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace backend {

struct BackendConfig {
  std::string titleId = "dorvelin";
  int64_t ticketLifetimeSeconds = 24 * 3600;
  // Caps: a whole request body, one player-data value, the keys of one update.
  int64_t maxBodyBytes = 4 * 1024 * 1024;
  int64_t maxValueBytes = 1024 * 1024;
  int maxKeysPerUpdate = 16;
  // How many copies of each player's data the store keeps for an operator to restore.
  int cloudCopiesKept = 5;
  int readTimeoutSeconds = 5;
  int writeTimeoutSeconds = 5;
  // An empty key refuses every token of its kind.
  std::string gameServicesKey;
  std::string socialKey;
  // The store's key for its purchase records and the product ids the title sells: a receipt signed
  // otherwise, or for a product not listed, is refused. An empty key refuses every receipt.
  std::string storeSigningKey;
  std::vector<std::string> storeProducts;
  // The personal-offer segment ("PersonalOfferTarget") every new account starts in; operators move a
  // player to another with the admin tool.
  int64_t personalOfferSegment = 0;

  // The operator folder's settings; a missing "server.json" keeps the defaults. false with the reason
  // for a file that is not an object of the expected members.
  static bool Load(const std::string& folder, BackendConfig* config, std::string* error);
};

// The operator folder's documents for the store: title data by key and the switches' values as text.
// A title document's dates may be day offsets from the server's day (backend/TitleDates.h), written out
// when the document is served.
struct OperatorData {
  std::map<std::string, std::string> titleData;
  std::map<std::string, std::string> switches;
  // One line per title document left out for a bad day offset (the others are served).
  std::vector<std::string> skipped;

  // false with the reason for a title document or switch file that is no JSON (a missing one is none).
  static bool Load(const std::string& folder, OperatorData* data, std::string* error);
};

}  // namespace backend
