/*
 * Reads the operator folder into two structs: the settings from server.json, and the title
 * documents and switches that go to the store. Both loaders return false with a reason naming the
 * path, and treat an absent file or folder as nothing set. They fill the caller's struct as they
 * go, so after a false it may be half filled and is not to be used.
 */
#include "backend/BackendConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/JsonText.h"
#include "backend/TitleDates.h"

namespace backend {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that does not open gives false and
// leaves the text untouched, which both loaders take as "not there".
bool ReadFile(const std::filesystem::path& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return true;
}

}  // namespace

bool BackendConfig::Load(const std::string& folder, BackendConfig* config, std::string* error) {
  std::string text;
  auto path = std::filesystem::path(folder) / "server.json";
  if (!ReadFile(path, &text)) return true;
  try {
    auto json = ParseJson(text);
    if (!json.is_object()) throw std::runtime_error("not a JSON object");
    // Each member falls back to the value already in the struct, so a file naming only "title_id"
    // keeps the other defaults. A member of the wrong type throws and ends in the catch below.
    config->titleId = json.value("title_id", config->titleId);
    config->ticketLifetimeSeconds = json.value("ticket_lifetime_seconds", config->ticketLifetimeSeconds);
    config->maxBodyBytes = json.value("max_body_bytes", config->maxBodyBytes);
    config->maxValueBytes = json.value("max_value_bytes", config->maxValueBytes);
    config->maxKeysPerUpdate = json.value("max_keys_per_update", config->maxKeysPerUpdate);
    config->cloudCopiesKept = json.value("cloud_copies_kept", config->cloudCopiesKept);
    config->readTimeoutSeconds = json.value("read_timeout_seconds", config->readTimeoutSeconds);
    config->writeTimeoutSeconds = json.value("write_timeout_seconds", config->writeTimeoutSeconds);
    config->gameServicesKey = json.value("game_services_key", config->gameServicesKey);
    config->socialKey = json.value("social_key", config->socialKey);
    config->storeSigningKey = json.value("store_signing_key", config->storeSigningKey);
    config->storeProducts = json.value("store_products", config->storeProducts);
    config->personalOfferSegment = json.value("personal_offer_segment", config->personalOfferSegment);
    // Zero is refused as well as negatives. BackendServer casts maxBodyBytes to size_t, where -1
    // would turn into an enormous cap. The keys are not checked here, since an empty one is a
    // valid setting.
    if (config->ticketLifetimeSeconds <= 0 || config->maxBodyBytes <= 0 || config->maxValueBytes <= 0 ||
        config->maxKeysPerUpdate <= 0 || config->cloudCopiesKept <= 0 || config->readTimeoutSeconds <= 0 || config->writeTimeoutSeconds <= 0)
      throw std::runtime_error("a lifetime, cap or time-out is not positive");
  } catch (const std::exception& e) {
    *error = path.string() + ": " + e.what();
    return false;
  }
  return true;
}

bool OperatorData::Load(const std::string& folder, OperatorData* data, std::string* error) {
  namespace fs = std::filesystem;
  fs::path titles = fs::path(folder) / "title";
  std::error_code ec;
  // The error_code overload makes a missing "title" folder a plain false instead of an exception.
  if (fs::is_directory(titles, ec)) {
    for (const auto& entry : fs::directory_iterator(titles, ec)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
      std::string text;
      if (!ReadFile(entry.path(), &text) || !nlohmann::json::accept(text)) {
        *error = entry.path().string() + ": not a JSON document";
        return false;
      }
      std::string resolved, why;
      // A trial run with time 0, only to learn whether the day offsets can be written out; the
      // resolved text is dropped. A bad offset costs just this document, while broken JSON above
      // stops the whole load.
      if (!TitleDates::Resolve(text, 0, &resolved, &why)) {
        data->skipped.push_back(entry.path().string() + ": " + why + ": not served");
        continue;
      }
      // The unresolved text is kept because the offsets are counted from the day of each request.
      // The key is the file name without its extension: GiftCode.json becomes "GiftCode".
      data->titleData[entry.path().stem().string()] = text;
    }
  }
  std::string text;
  fs::path switches = fs::path(folder) / "switches.json";
  if (ReadFile(switches, &text)) {
    try {
      auto json = ParseJson(text);
      if (!json.is_object()) throw std::runtime_error("not a JSON object");
      for (const auto& [name, value] : json.items())
        data->switches[name] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    } catch (const std::exception& e) {
      *error = switches.string() + ": " + e.what();
      return false;
    }
  }
  return true;
}

}  // namespace backend
