// The backend's routes of the data: server-side functions, server time, player, read-only and title
// data, statistics, pushes and the remote switches.
#include <map>
#include <string>

#include "backend/BackendOperations.h"
#include "backend/GiftCodeRoutes.h"
#include "backend/JsonText.h"
#include "backend/MailRoutes.h"
#include "backend/ReceiptRoutes.h"
#include "backend/TitleDates.h"

namespace backend::service {

void AddDataRoutes(std::map<std::string, Operations::Handler>& t) {
  t["/function"] = [](Operations& o, Call& call) -> json {
    std::string name = Text(call.body, "functionName", 128);
    json parameter = call.body.value("functionParameter", json::object());
    json result;
    if (name == "GetServerTimestamp") {
      result = {{"Timestamp", call.nowMs}};
    } else if (std::string mail; MailRoutes::Function(o.store_, call.accountId, name, DumpJson(parameter), call.now(), &mail)) {
      result = ParseJson(mail);
    } else if (std::string gift; GiftCodeRoutes::Function(o.store_, call.accountId, name, DumpJson(parameter), call.now(), &gift)) {
      result = ParseJson(gift);
    } else if (std::string receipt;
               ReceiptRoutes::Function(o.store_, o.config_, call.accountId, name, DumpJson(parameter), call.now(), &receipt)) {
      result = ParseJson(receipt);
    } else if (name == "RemovePlayerMailData") {
      // Only the mails the player has been handed go: a mail the operators added since stays for the next read.
      result = {{"Removed", o.store_.RemoveReadOnlyDataSeen(call.accountId, "Mail")}};
    } else {
      Fail(ErrorCode::UnknownFunction, "no server-side function \"" + name + "\"");
    }
    // A receipt is never kept among the player's events.
    if (Flag(call.body, "logEvent", false) && name != "ValidateReceipt") o.store_.LogEvent(call.accountId, name, DumpJson(parameter), call.now());
    return json{{"functionResult", result}};
  };
  t["/server-time"] = [](Operations& o, Call& call) -> json { return json{{"time", IsoTime(call.nowMs)}}; };
  t["/player-data/read"] = [](Operations& o, Call& call) -> json {
    std::string playerId = Text(call.body, "playerId", 64, false);
    if (!playerId.empty() && playerId != call.accountId)
      Fail(ErrorCode::InvalidRequest, "only the player's own data can be read");
    json data = json::object();
    for (const auto& [key, record] : o.store_.PlayerData(call.accountId))
      data[key] = {{"value", record.value}, {"lastUpdated", IsoTime(record.updatedAt * 1000)}};
    return json{{"data", data}};
  };
  t["/player-data/update"] = [](Operations& o, Call& call) -> json {
    auto data = call.body.find("data");
    if (data == call.body.end() || !data->is_object()) Fail(ErrorCode::InvalidRequest, "\"data\" is not an object");
    if (static_cast<int>(data->size()) > o.config_.maxKeysPerUpdate)
      Fail(ErrorCode::InvalidRequest, "too many keys in one update");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : data->items()) {
      if (!IsCloudSection(key)) Fail(ErrorCode::InvalidRequest, "\"" + key + "\" is no section of a save");
      if (!value.is_string()) Fail(ErrorCode::InvalidRequest, "the value of \"" + key + "\" is not a text");
      const std::string& text = value.get_ref<const std::string&>();
      if (static_cast<int64_t>(text.size()) > o.config_.maxValueBytes)
        Fail(ErrorCode::InvalidRequest, "the value of \"" + key + "\" is too long");
      // Only the form is checked: what the records hold is the game's (purchases, codes and mail are
      // checked on their own routes).
      if (!NestsAtMost(text, 64) || !ParseJsonOrDiscarded(text).is_object())
        Fail(ErrorCode::InvalidRequest, "the value of \"" + key + "\" is not a JSON object");
      values[key] = text;
    }
    o.store_.UpdatePlayerData(call.accountId, values, call.now(), o.config_.cloudCopiesKept);
    return json::object();
  };
  t["/read-only-data/read"] = [](Operations& o, Call& call) -> json {
    json data = json::object();
    for (const auto& [key, record] : o.store_.ReadOnlyData(call.accountId))
      data[key] = {{"value", record.value}, {"lastUpdated", IsoTime(record.updatedAt * 1000)}};
    return json{{"data", data}};
  };
  t["/title-data/read"] = [](Operations& o, Call& call) -> json {
    json data = json::object();
    // The gift codes stay on the server, which checks a code itself: a client holding them could read them all.
    // Day offsets are written out from today's date, so the seasons they set run whenever the server does.
    for (const auto& [key, value] : o.store_.TitleData()) {
      if (key == "GiftCode") continue;
      std::string served, why;
      if (TitleDates::Resolve(value, call.now(), &served, &why)) {
        data[key] = served;
      } else {
        call.note += "; title data \"" + key + "\" not served: " + why;
      }
    }
    return json{{"data", data}};
  };
  t["/statistics/read"] = [](Operations& o, Call& call) -> json {
    json statistics = json::array();
    for (const auto& [name, value] : o.store_.Statistics(call.accountId))
      statistics.push_back({{"name", name}, {"value", value}});
    return json{{"statistics", statistics}};
  };
  t["/push/register"] = [](Operations& o, Call& call) -> json {
    o.store_.SetPushToken(call.accountId, Text(call.body, "token", 4096), call.now());
    return json::object();
  };
  t["/push/poll"] = [](Operations& o, Call& call) -> json {
    json messages = json::array();
    for (const auto& push : o.store_.PendingPushes(call.accountId)) {
      json data = {{"OfferId", push.offerId},
                   {"Duration", push.duration},
                   {"Rewards", push.rewards},
                   {"Text", push.text},
                   {"Title", push.title}};
      if (!push.type.empty()) data["Type"] = push.type;
      messages.push_back(data);
    }
    return json{{"messages", messages}};
  };
  t["/push/claim"] = [](Operations& o, Call& call) -> json {
    BackendStore::Push push;
    switch (o.store_.ClaimPush(call.accountId, Text(call.body, "offerId", 128), &push)) {
      case BackendStore::ClaimResult::NotFound:
        Fail(ErrorCode::PushNotFound, "no such push for this player");
      case BackendStore::ClaimResult::AlreadyClaimed:
        Fail(ErrorCode::PushAlreadyClaimed, "the push was claimed before");
      case BackendStore::ClaimResult::Claimed:
        break;
    }
    // The rewards come from the server's own record, never from the message the client holds.
    return json{{"offerId", push.offerId}, {"rewards", push.rewards}, {"text", push.text}, {"title", push.title}};
  };
  t["/switches/read"] = [](Operations& o, Call& call) -> json {
    json values = json::object();
    for (const auto& [name, value] : o.store_.Switches()) values[name] = value;
    return json{{"values", values}, {"fetchTime", IsoTime(call.nowMs)}};
  };
}

}  // namespace backend::service
