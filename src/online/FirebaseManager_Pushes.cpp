// The pushes: polled from the backend, checked, claimed once and their rewards granted.
#include "src/online/FirebaseManager.h"

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "engine/json/JsonText.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/BackendClient.h"
#include "src/online/OnlineLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/tables/GameEnums.h"

namespace {

// Type is left out because it is optional: a message without it is still claimed, but Claim then
// sends no analytics event.
constexpr const char* kPushKeys[] = {"OfferId", "Duration", "Rewards", "Text", "Title"};

// Accepts a type by name or by its number in RemotePushDataType, so "remind" and "2" both pass
// while "4" does not.
bool ParsesAsType(const std::string& text) {
  static const char* names[] = {"None", "comeback_gift", "remind", "special_offer"};
  for (const char* name : names)
    if (text == name) return true;
  std::optional<int32_t> number = engine::Culture::ParseInt32(text);
  return number && *number >= 0 && *number <= 3;
}

// A missing key reads as empty text, so callers that must tell the two apart have to look in the
// map themselves.
std::string Get(const FirebaseManager::Payload& data, const char* key) {
  auto found = data.find(key);
  return found == data.end() ? std::string() : found->second;
}

}  // namespace

void FirebaseManager::PollPushes() {
  // Update sends no further poll while this is set, so both callbacks below have to clear it.
  mPollInFlight = true;
  engine::Ref<FirebaseManager> self(this);
  BackendClient::Call(
      "/push/poll", "{}",
      [self](const std::string& result) {
        if (!self) return;
        // Cleared before the answer is parsed, so that an answer of the wrong shape, which returns
        // early, does not end the polling.
        self->mPollInFlight = false;
        engine::Json answer = engine::ParseJson(result);
        if (!answer.is_object() || !answer.contains("messages") || !answer["messages"].is_array()) return;
        for (const auto& message : answer["messages"]) {
          if (!message.is_object()) continue;
          Payload data;
          // Fields that are not strings are dropped. An OfferId sent as a number therefore counts
          // as missing, and HandleFirebaseData refuses the message.
          for (const auto& [key, value] : message.items())
            if (value.is_string()) data[key] = value.get<std::string>();
          // Polled again until claimed: each offer is delivered once a run.
          if (!self->mHandledOffers.insert(Get(data, "OfferId")).second) continue;
          self->FirebaseMessaging_MessageReceived(data);
        }
      },
      [self](const BackendClient::Error& error) {
        if (self) self->mPollInFlight = false;
        engine::Log::Info("[HandleFirebaseData] poll failed: " + error.message);
      });
}

// A message that comes before the game is up is parked unchecked; Update passes it here again
// later, and the checks below are made then.
void FirebaseManager::HandleFirebaseData(const Payload& data) {
  if (data.empty()) return;
  if (!OnlineLinks::Get().bInit()) {
    engine::Log::Info("[HandleFirebaseData] Add to list");
    pushDatas.push_back(data);
    return;
  }
  engine::Log::Info("[HandleFirebaseData] Execute");
  auto type = data.find("Type");
  if (type != data.end() && !ParsesAsType(type->second)) {
    engine::Log::Error("[HandlePushData] Invalid data type: " + type->second);
    return;
  }
  for (const char* key : kPushKeys) {
    // Only the presence of the key is checked; an empty value passes.
    if (!data.count(key)) {
      engine::Log::Error("[HandlePushData] Not enough data params!");
      return;
    }
  }
  Claim(data);
}

// The message names an offer; the backend grants it once and says what it holds. A message the backend
// does not hold for this player, or one claimed before, grants nothing.
void FirebaseManager::Claim(const Payload& data) {
  engine::Ref<FirebaseManager> self(this);
  // Only the offer's id goes out. The message's own Rewards, Text and Title had to be present but
  // are not used for the grant.
  engine::Json body = {{"offerId", Get(data, "OfferId")}};
  BackendClient::Call(
      "/push/claim", engine::DumpJson(body),
      [self, data](const std::string& result) {
        if (!self) return;
        engine::Json answer = engine::ParseJson(result);
        // A field that is absent or not a string gives empty text. For the rewards that means a
        // refusal, because ParseRewards finds no '_' in it.
        auto text = [&](const char* name) {
          return answer.is_object() && answer.contains(name) && answer[name].is_string()
                     ? answer[name].get<std::string>()
                     : std::string();
        };
        const std::string rewards = text("rewards");
        if (!self->DistributeReward(rewards, text("text"), text("title"))) return;
        // The event mixes two sources: type, offer and duration come from the message, while
        // rewards, text and title come from the backend's answer.
        if (data.count("Type"))
          AnalyticsManager::LogRemotePushData(Get(data, "Type"), Get(data, "OfferId"), Get(data, "Duration"), rewards,
                                              text("text"), text("title"));
      },
      [data](const BackendClient::Error& error) {
        engine::Log::Error("[HandlePushData] the push " + Get(data, "OfferId") + " grants nothing: " +
                           std::to_string(error.code) + " " + error.message);
      });
}

// Splits at ';' and each part at its '_': "1_500;103_2" gives code 1 with count 500 and code 103
// with count 2. Empty text or a trailing ';' leaves a part without '_' and fails the whole text.
bool FirebaseManager::ParseRewards(const std::string& rewards, std::vector<DropModel::DropData>* entries) {
  std::vector<DropModel::DropData> out;
  size_t at = 0;
  while (true) {
    const size_t end = rewards.find(';', at);
    const std::string part = rewards.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const size_t mark = part.find('_');
    // Exactly one '_' is allowed, so "1_2_3" is refused.
    if (mark == std::string::npos || part.find('_', mark + 1) != std::string::npos) return false;
    std::optional<int32_t> code = engine::Culture::ParseInt32(part.substr(0, mark));
    std::optional<int32_t> count = engine::Culture::ParseInt32(part.substr(mark + 1));
    // A count of 0 passes. The code is not checked against the known ones here; DistributeReward
    // sorts that out.
    if (!code || !count || *count < 0) return false;
    out.emplace_back(PropType::eCurrency, *code, *count);
    if (end == std::string::npos) break;
    at = end + 1;
  }
  // The caller's list is written only when the whole text was read, and it is replaced, not
  // appended to. A null pointer just tests the text.
  if (entries) *entries = std::move(out);
  return true;
}

bool FirebaseManager::DistributeReward(const std::string& rewards, const std::string& textId,
                                       const std::string& titleId) {
  std::vector<DropModel::DropData> entries;
  // Every entry is read before anything is granted: a wrong text grants nothing rather than a part.
  if (!ParseRewards(rewards, &entries)) {
    engine::Log::Error("[HandlePushData] Rewards content is wrong!");
    return false;
  }
  LocalSave* save = LocalSave::Instance();
  for (const DropModel::DropData& entry : entries) {
    const int32_t n = entry.count;
    switch (entry.id) {
      case 1: save->Modify_Gold(n, true, "Server Push"); break;
      case 2: save->Modify_Diamond(n, true, "Server Push"); break;
      case 3: save->Modify_Key(n, true); break;
      case 21: save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal, n); break;
      case 22: save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge, n); break;
      // Codes 101 to 106 stand for qualities 1 to 6 and the count is a number of separate grants:
      // "103_2" calls AddEquipByQuality(3) twice.
      case 101: case 102: case 103: case 104: case 105: case 106:
        for (int32_t i = 0; i < n; ++i) AddEquipByQuality(entry.id - 100);
        break;
      case 201: AddMaterial(static_cast<int32_t>(EquipItemID::EquipScroll), n); break;
      case 202: AddMaterial(static_cast<int32_t>(EquipItemID::SoulStone), n); break;
      default: break;  // shown, nothing granted
    }
  }
  // The window gets the full list, including entries whose code granted nothing.
  OnlineLinks::Get().ShowPushNotiReward(entries, textId, titleId);
  return true;
}

void FirebaseManager::AddEquipByQuality(int32_t quality) { LocalSave::Instance()->AddEquipByQuality(quality); }

void FirebaseManager::AddMaterial(int32_t id, int32_t count) { LocalSave::Instance()->AddMaterial(id, count); }
