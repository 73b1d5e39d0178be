/*
 * Keeps each player's mails as one JSON array in the store and moves them towards claimed.
 * Function serves the game's calls and AdminMail adds an operator's mails; both read the whole
 * box, change it in memory and write it back under one mutex. WriteBox stores the box together
 * with the list of new mails derived from it, so the two entries are rebuilt at each change.
 */
#include "backend/MailRoutes.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "backend/BackendStore.h"
#include "backend/JsonText.h"

namespace backend {
namespace {

using json = nlohmann::json;

// The box lives in a read-only entry of its own; "Mail" mirrors its mails not yet delivered.
constexpr const char* kBoxKey = "MailBox";
constexpr const char* kMailKey = "Mail";
// A mail starts as new and can be claimed from new or delivered; nothing here moves one out of
// claimed, which limits it to one payment.
constexpr const char* kNew = "new";
constexpr const char* kDelivered = "delivered";
constexpr const char* kClaimed = "claimed";

// A box is read, changed and written in one step: two claims of one mail at once must not both pay.
std::mutex& BoxMutex() {
  // One lock serves all accounts, so calls for different players also wait for each other.
  static std::mutex mutex;
  return mutex;
}

// A missing entry, text that is not JSON and JSON that is not an array all read as an empty box,
// so callers can loop without checks.
json ReadBox(BackendStore& store, const std::string& accountId) {
  auto data = store.ReadOnlyData(accountId);
  auto found = data.find(kBoxKey);
  if (found == data.end()) return json::array();
  json box = ParseJsonOrDiscarded(found->second.value);
  return box.is_array() ? box : json::array();
}

// Rebuilds the pending list from the whole box: with mail 1 new, 2 delivered and 3 claimed it
// holds only mail 1, without its "state" member.
void WriteBox(BackendStore& store, const std::string& accountId, const json& box, int64_t now) {
  json pending = json::array();
  for (const json& mail : box) {
    if (mail.value("state", "") != kNew) continue;
    json copy = mail;
    copy.erase("state");
    pending.push_back(copy);
  }
  store.SetReadOnlyData(accountId, kBoxKey, DumpJson(box), now);
  store.SetReadOnlyData(accountId, kMailKey, DumpJson(pending), now);
}

bool IsWholeNumber(const std::string& text) {
  if (text.empty()) return false;
  size_t start = text[0] == '-' ? 1 : 0;
  if (start == text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // At most ten characters, sign included: "-123456789" passes, "12345678901" does not.
  return text.size() < 11;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // getline gives no empty part after a closing separator, so it is added here: "1,2,3;" becomes
  // "1,2,3" and "", and WellFormedRewards refuses the empty element for lacking three parts.
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// "type,id,count" elements joined by ";", or nothing.
bool WellFormedRewards(const std::string& rewards) {
  if (rewards.empty()) return true;
  for (const std::string& element : Split(rewards, ';')) {
    std::vector<std::string> parts = Split(element, ',');
    if (parts.size() != 3) return false;
    for (const std::string& part : parts) {
      if (!IsWholeNumber(part)) return false;
    }
  }
  return true;
}

// The Shop row ids a refund may name (the game grants only these).
bool InRefundRanges(int64_t id) {
  struct Range {
    int64_t low, high;
  };
  // Both bounds count and the gaps are refused: 399 and 401 pass, 400 and 604 do not.
  static constexpr Range kRanges[] = {{301, 399}, {401, 599}, {601, 603}, {701, 799}, {801, 899}, {901, 999}, {1001, 1099}};
  for (const Range& range : kRanges) {
    if (id >= range.low && id <= range.high) return true;
  }
  return false;
}

}  // namespace

bool MailRoutes::Function(BackendStore& store, const std::string& accountId, const std::string& name,
                          const std::string& parameterJson, int64_t now, std::string* resultJson) {
  if (name != "RemovePlayerMailData" && name != "ClaimMail") return false;
  const json parameter = ParseJsonOrDiscarded(parameterJson);
  // A removal naming no ids is the plain read-only entry's (the mails an operator set as one text).
  if (name == "RemovePlayerMailData" && !(parameter.is_object() && parameter.contains("ids"))) return false;
  // Held until the return, so that no other mail call changes the box between ReadBox and
  // WriteBox.
  std::lock_guard lock(BoxMutex());
  json box = ReadBox(store, accountId);
  json result = json::object();
  if (name == "RemovePlayerMailData") {
    // Only the ids the game has on disk go; a mail added since stays for its next read.
    auto ids = parameter.is_object() ? parameter.find("ids") : parameter.end();
    int removed = 0;
    if (ids->is_array()) {
      for (json& mail : box) {
        // Skipping all but new mails keeps a claimed one claimed; set back to delivered, it could
        // be claimed again.
        if (mail.value("state", "") != kNew) continue;
        for (const json& id : *ids) {
          if (id.is_number_integer() && id.get<int64_t>() == mail.value("pMailID", int64_t{-1})) {
            mail["state"] = kDelivered;
            ++removed;
            break;
          }
        }
      }
      if (removed > 0) WriteBox(store, accountId, box, now);
    } else {
      result["error"] = "\"ids\" is not a list";
    }
    result["Removed"] = removed;
  } else {
    auto id = parameter.is_object() ? parameter.find("id") : parameter.end();
    json* found = nullptr;
    if (parameter.is_object() && id != parameter.end() && id->is_number_integer()) {
      for (json& mail : box) {
        if (mail.value("pMailID", int64_t{-1}) == id->get<int64_t>()) found = &mail;
      }
    }
    if (found == nullptr) {
      result["error"] = "no such mail";
    } else if (found->value("state", "") == kClaimed) {
      result["error"] = kAlreadyClaimed;
    } else {
      (*found)["state"] = kClaimed;
      // The claim is stored before the answer is built. WriteBox only reads box, so found still
      // points at the mail afterwards.
      WriteBox(store, accountId, box, now);
      json rewards = json::array();
      const std::string text = found->value("pMailReward", "");
      if (!text.empty()) {
        for (const std::string& element : Split(text, ';')) rewards.push_back(element);
      }
      result["type"] = found->value("pMailType", 0);
      result["refundPackId"] = found->value("pRefundPackID", 0);
      result["rewards"] = rewards;
    }
  }
  *resultJson = DumpJson(result);
  return true;
}

int MailRoutes::AdminMail(BackendStore& store, const std::vector<std::string>& positional, const std::string& player,
                          int64_t nowSeconds, std::ostream& out, std::ostream& err) {
  const char* prefix = "dorvelin-backend admin: ";
  if (positional.size() != 1 || player.empty()) {
    err << prefix << "mail takes a file and --player PLAYER\n";
    return 2;
  }
  std::ifstream in(positional[0], std::ios::binary);
  if (!in) {
    err << prefix << "cannot read " << positional[0] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const json mails = ParseJsonOrDiscarded(text.str());
  if (!mails.is_array()) {
    err << prefix << positional[0] << " is not a JSON list of mails\n";
    return 1;
  }
  if (!store.FindAccount(player)) {
    err << prefix << "no player " << player << "\n";
    return 1;
  }
  std::lock_guard lock(BoxMutex());
  json box = ReadBox(store, player);
  // New entries gather only in the local box; a refusal returns before WriteBox, so the stored box
  // stays as it was even when earlier mails of the file were good.
  for (const json& mail : mails) {
    auto refuse = [&](const std::string& why) {
      err << prefix << "mail " << (mail.is_object() ? DumpJson(mail.value("pMailID", json())) : DumpJson(mail)) << ": " << why
          << "; nothing added\n";
      return 1;
    };
    if (!mail.is_object() || !mail.contains("pMailID") || !mail["pMailID"].is_number_integer()) return refuse("no \"pMailID\"");
    const int64_t id = mail["pMailID"].get<int64_t>();
    // A missing type, or one that is not an integer, becomes 0 and is refused by the next check.
    const int64_t type = mail.value("pMailType", json(0)).is_number_integer() ? mail.value("pMailType", int64_t{0}) : 0;
    if (type != 1 && type != 2) return refuse("\"pMailType\" is neither 1 nor 2");
    // The conditional makes a temporary copy in either case, which the reference keeps alive to
    // the end of the loop body.
    const json& rewards = mail.contains("pMailReward") ? mail["pMailReward"] : json("");
    if (!rewards.is_string() || !WellFormedRewards(rewards.get<std::string>())) return refuse("malformed \"pMailReward\"");
    if (type == 2) {
      const json& pack = mail.contains("pRefundPackID") ? mail["pRefundPackID"] : json();
      if (!pack.is_number_integer() || !InRefundRanges(pack.get<int64_t>())) return refuse("the refund pack is outside the refund ids");
    }
    for (const char* key : {"PMailTitle", "pMailContent"}) {
      if (mail.contains(key) && !mail[key].is_string()) return refuse(std::string("\"") + key + "\" is not a text");
    }
    // box already contains the mails accepted from this file, so an id used twice within the file
    // is refused too.
    for (const json& held : box) {
      if (held.value("pMailID", int64_t{-1}) == id) return refuse("the player's box holds this id already");
    }
    // Only these members are kept; others in the file are dropped.
    json entry = {{"pMailID", id},
                  {"pMailType", type},
                  {"pRefundPackID", mail.value("pRefundPackID", 0)},
                  {"pMailReward", rewards.get<std::string>()},
                  {"PMailTitle", mail.value("PMailTitle", "")},
                  {"pMailContent", mail.value("pMailContent", "")},
                  {"state", kNew}};
    box.push_back(entry);
  }
  WriteBox(store, player, box, nowSeconds);
  out << "mail: " << mails.size() << " added for " << player << "\n";
  return 0;
}

}  // namespace backend
