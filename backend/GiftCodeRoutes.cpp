/*
 * Checks gift codes on their way into the store and answers players who redeem them. The seed file
 * and the admin command both pass through Check, which validates a code and brings it to the
 * upper-case, ";"-joined form the store gets; redeeming applies the same code rule and the same
 * Normalize, so both sides meet on one spelling. Whether a code is expired, used up or already
 * redeemed is decided by the store in a single call, and this code only translates the outcome
 * into JSON.
 */
#include "backend/GiftCodeRoutes.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/BackendStore.h"
#include "backend/JsonText.h"

namespace backend {
namespace {

using json = nlohmann::json;

constexpr size_t kMaxCodeLength = 64;

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline yields nothing after a final separator, so the empty last part is added by hand:
  // "1,2," gives "1", "2" and "". Without it a trailing separator would go unnoticed by the checks
  // on the parts. Empty text gives no parts at all.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

bool IsWholeNumber(const std::string& text) {
  // The 10 characters include a minus sign. A lone "-" is refused below, as is a leading "+".
  if (text.empty() || text.size() > 10) return false;
  size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// One reward text: "type,id,count".
bool WellFormedReward(const std::string& reward) {
  std::vector<std::string> parts = Split(reward, ',');
  if (parts.size() != 3) return false;
  for (const std::string& part : parts) {
    if (!IsWholeNumber(part)) return false;
  }
  return true;
}

// A code is printable ASCII without blanks, so that what an operator typed is what a player can type.
bool WellFormedCode(const std::string& code) {
  if (code.empty() || code.size() > kMaxCodeLength) return false;
  for (char c : code) {
    // Bytes above 127 are refused whether char is signed or not: they are either negative, and so
    // below the blank, or greater than '~'.
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// The whole text must be consumed: "12x" stops at the x and fails, as do a leading blank, a "+"
// and a number too large for 64 bits.
bool ParseInt(const std::string& text, int64_t* value) {
  auto parsed = std::from_chars(text.data(), text.data() + text.size(), *value);
  return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
}

// A checked code ready for the store, or the reason it is refused.
std::string Check(const std::string& code, const std::vector<std::string>& rewards, int64_t limit, int64_t expiresAt,
                  BackendStore::GiftCode* out) {
  if (!WellFormedCode(code)) return "the code is empty, too long or holds a blank or a control";
  if (rewards.empty()) return "the code has no rewards";
  for (const std::string& reward : rewards) {
    if (!WellFormedReward(reward)) return "the reward \"" + reward + "\" is not type,id,count";
  }
  if (limit < 0) return "the use limit is negative";
  if (expiresAt < 0) return "the expiry is negative";
  // Nothing is written to out until every check has passed.
  out->code = GiftCodeRoutes::Normalize(code);
  out->rewards.clear();
  // "1,2,3" and "4,5,6" become "1,2,3;4,5,6". Each reward is already known to be three whole
  // numbers, so none can contain the ";" that Function later splits on.
  for (const std::string& reward : rewards) out->rewards += (out->rewards.empty() ? "" : ";") + reward;
  out->useLimit = limit;
  out->expiresAt = expiresAt;
  return {};
}

}  // namespace

std::string GiftCodeRoutes::Normalize(const std::string& code) {
  std::string upper = code;
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

bool GiftCodeRoutes::Function(BackendStore& store, const std::string& accountId, const std::string& name,
                              const std::string& parameterJson, int64_t now, std::string* resultJson) {
  // False leaves resultJson untouched, so the caller can tell a foreign function from a refusal; a
  // refused code still returns true with an "error" in the answer.
  if (name != "RedeemGiftCode") return false;
  const json parameter = ParseJsonOrDiscarded(parameterJson);
  json result = json::object();
  auto code = parameter.is_object() ? parameter.find("code") : parameter.end();
  // The order matters: find is only meaningful on an object, and the text is read only once the
  // value is known to be a string.
  if (!parameter.is_object() || code == parameter.end() || !code->is_string() || !WellFormedCode(code->get<std::string>())) {
    // Any text a player types that no operator could have made is simply no code.
    result["error"] = kNotFound;
  } else {
    // Codes are stored in upper case, so "abc-1" must be looked up as "ABC-1". The answer also
    // carries this form, not what the player typed.
    const std::string asked = Normalize(code->get<std::string>());
    std::string rewards;
    switch (store.RedeemGiftCode(accountId, asked, now, &rewards)) {
      case BackendStore::RedeemResult::Redeemed: {
        json list = json::array();
        for (const std::string& reward : Split(rewards, ';')) list.push_back(reward);
        result["code"] = asked;
        result["rewards"] = list;
        break;
      }
      case BackendStore::RedeemResult::NotFound: result["error"] = kNotFound; break;
      case BackendStore::RedeemResult::Expired: result["error"] = kExpired; break;
      case BackendStore::RedeemResult::Exhausted: result["error"] = kExhausted; break;
      case BackendStore::RedeemResult::AlreadyRedeemed: result["error"] = kAlreadyRedeemed; break;
    }
  }
  *resultJson = DumpJson(result);
  return true;
}

bool GiftCodeRoutes::ImportSeed(BackendStore& store, const std::string& path, std::string* error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return true;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const json seed = ParseJsonOrDiscarded(text.str());
  if (!in || !seed.is_array()) {
    *error = path + ": not a JSON list of gift codes";
    return false;
  }
  std::vector<BackendStore::GiftCode> codes;
  for (const json& entry : seed) {
    std::vector<std::string> rewards;
    // is_object comes first because value() throws on anything else. A missing "code" or "rewards"
    // turns into null and fails its test, while a missing "limit" or "expiresAt" counts as 0,
    // meaning no limit and no expiry. A fraction such as 1.5 is refused.
    bool typed = entry.is_object() && entry.value("code", json()).is_string() && entry.value("rewards", json()).is_array() &&
                 entry.value("limit", json(0)).is_number_integer() && entry.value("expiresAt", json(0)).is_number_integer();
    if (typed) {
      for (const json& reward : entry["rewards"]) {
        if (!reward.is_string()) typed = false;
        else rewards.push_back(reward.get<std::string>());
      }
    }
    if (!typed) {
      *error = path + ": an entry is not {\"code\": text, \"rewards\": [texts], \"limit\": n, \"expiresAt\": n}";
      return false;
    }
    BackendStore::GiftCode code;
    std::string why = Check(entry["code"].get<std::string>(), rewards, entry.value("limit", int64_t{0}),
                            entry.value("expiresAt", int64_t{0}), &code);
    if (!why.empty()) {
      *error = path + ": " + why;
      return false;
    }
    codes.push_back(code);
  }
  // Writing starts only after the whole list has been checked, so a bad last entry leaves the
  // store as it was. Entries are put in file order: if "abc" and "ABC" both appear, they are one
  // code and the later entry's rewards, limit and expiry hold.
  for (const BackendStore::GiftCode& code : codes) store.PutGiftCode(code);
  return true;
}

// Exit code 2 means the arguments could not be read, 1 that the code or its values were refused, 0
// that the code was stored. Refusals go to err, the confirmation to out.
int GiftCodeRoutes::AdminGiftCode(BackendStore& store, const std::vector<std::string>& positional,
                                  const std::string& rewards, const std::string& limit, const std::string& expires,
                                  std::ostream& out, std::ostream& err) {
  const char* prefix = "dorvelin-backend admin: ";
  if (positional.size() != 1 || rewards.empty()) {
    err << prefix << "giftcode takes a code and --rewards TEXT\n";
    return 2;
  }
  int64_t useLimit = 0, expiresAt = 0;
  // An option left empty is not parsed and keeps its 0, which stands for any number of accounts or
  // no expiry.
  if ((!limit.empty() && !ParseInt(limit, &useLimit)) || (!expires.empty() && !ParseInt(expires, &expiresAt))) {
    err << prefix << "--limit and --expires take whole numbers\n";
    return 2;
  }
  BackendStore::GiftCode code;
  // A stray ";" at the end is refused: "1,2,3;" splits into "1,2,3" and an empty reward, which is
  // not type,id,count.
  std::string why = Check(positional[0], Split(rewards, ';'), useLimit, expiresAt, &code);
  if (!why.empty()) {
    err << prefix << why << "; nothing added\n";
    return 1;
  }
  store.PutGiftCode(code);
  // Prints the normalized code, so the operator sees the form that was stored.
  out << "giftcode " << code.code << " held"
      << (useLimit > 0 ? " for " + std::to_string(useLimit) + " accounts" : std::string(" for any number of accounts"))
      << (expiresAt > 0 ? " until " + std::to_string(expiresAt) : std::string()) << "\n";
  return 0;
}

}  // namespace backend
