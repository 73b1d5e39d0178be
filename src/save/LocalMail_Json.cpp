// The backend's "Mail" entry read as a list of mails. Apart from the mailbox so that JSON, heavy to
// compile, is compiled for this one function.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/json/JsonText.h"
#include "src/save/LocalMail.h"

// All or nothing: one element that is no object, or one field of the wrong kind, rejects the whole
// list, so no partial list comes out. The text "[]" is a valid list of no mails, not nullopt.
std::optional<std::vector<MailManager::PLayfabMailData>> MailManager::PLayfabMailData::ParseList(const std::string& text) {
  const engine::Json doc = engine::ParseJson(text);
  if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
  std::vector<PLayfabMailData> list;
  for (const engine::Json& item : doc) {
    if (!item.is_object()) return std::nullopt;
    PLayfabMailData mail;
    // Absent and null keys count as success and leave the member's default, so {"pMailID":7} gives
    // mail 7 with type 0 and empty texts, while a quoted "7" fails.
    auto number = [&](const char* key, auto& out) {
      auto it = item.find(key);
      if (it == item.end() || it->is_null()) return true;
      if (!it->is_number_integer()) return false;
      // The member's own type picks the conversion: uint32_t for pMailType, int32_t for the two
      // ids.
      out = it->template get<std::decay_t<decltype(out)>>();
      return true;
    };
    auto text = [&](const char* key, std::string& out) {
      auto it = item.find(key);
      if (it == item.end() || it->is_null()) return true;
      if (!it->is_string()) return false;
      out = it->get<std::string>();
      return true;
    };
    if (!number("pMailID", mail.pMailID) || !number("pMailType", mail.pMailType) ||
        !number("pRefundPackID", mail.pRefundPackID) || !text("pMailReward", mail.pMailReward) ||
        !text("PMailTitle", mail.PMailTitle) || !text("pMailContent", mail.pMailContent)) {
      return std::nullopt;
    }
    list.push_back(std::move(mail));
  }
  return list;
}
