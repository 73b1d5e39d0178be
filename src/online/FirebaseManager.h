// The scene object that starts the analytics, push-message and remote-configuration services and owns
// what the game takes from them: the analytics readiness that gates every event, the push token and the
// data messages that grant rewards, and the remote switches. Its start also begins the game-services
// sign-in, which leads to the account log-in. Pushes are polled from the backend while a player is
// logged in; each names an offer the backend holds, claimed once, whose rewards are the backend's own.
// Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/core/Singleton.h"
#include "src/tables/models/DropModel.h"

class FirebaseManager : public ManualSingletonMono<FirebaseManager> {
 public:
  enum class RemotePushDataKey { Type, OfferId, Duration, Rewards, Text, Title };
  enum class RemotePushDataType { None, comeback_gift, remind, special_offer };
  enum class RemoteConfigKey {
    claim_demon_skill_byAds,
    claim_angel_skill_byAds,
    refresh_skill_byAds,
    double_afkreward_byAds,
    enable_skill_description
  };
  struct FirebaseSpecialOfferData {
    int32_t offerId = 0;
    std::string end;
    std::string sale;
  };
  using Payload = std::map<std::string, std::string>;

  static constexpr float kSecondFetchDelay = 120.0f;  // scaled seconds
  static constexpr float kPushPollSeconds = 30.0f;    // unscaled seconds between polls

  // The analytics service started (true for the rest of the run once it did).
  static inline bool IsAvalable = false;
  static inline std::function<void()> OnInitializeComplete;

  void Initialize();
  void FirebaseMessaging_TokenReceived(const std::string& token);
  void FirebaseMessaging_MessageReceived(const Payload& data);
  void HandleFirebaseData(const Payload& data);
  void HandleDataAfter(const Payload& data) { HandleFirebaseData(data); }
  // Grants the rewards text ("code_count;...") and opens the push reward window. The whole text is read
  // first: one wrong entry grants nothing (false).
  bool DistributeReward(const std::string& rewards, const std::string& textId, const std::string& titleId);
  // The entries of a rewards text, or false when one entry is not two whole numbers (a count below 0
  // included).
  static bool ParseRewards(const std::string& rewards, std::vector<DropModel::DropData>* entries);
  void AddEquipByQuality(int32_t quality);
  void AddMaterial(int32_t id, int32_t count);

  void InitRemoteConfig();
  void FetchDataAsync();
  void DisplayAllKeys();
  bool GetBoolConfig(const std::string& key, bool fallback) const;
  int32_t GetIntConfig(const std::string& key, int32_t fallback) const;
  double GetFloatConfig(const std::string& key, float fallback) const;
  std::string GetStringConfig(const std::string& key) const;
  // The reader through the instance; the caller's default without a manager.
  static bool GetBoolConfigOf(const std::string& key, bool fallback);

  // Polls the backend for this player's pushes (each one handled once a run).
  void PollPushes();

  std::vector<Payload> pushDatas;
  std::string MessageToken;
  bool IsRemoteConfigAvailable = false;
  FirebaseSpecialOfferData SpecialOfferData;
  std::string GiftData;
  const std::string& UtmSource() const { return mUtmSource; }

  static void ResetForTest() { IsAvalable = false; OnInitializeComplete = nullptr; }

 protected:
  void Initialization() override;
  void Update() override;

 private:
  void FetchComplete(bool ok, const std::map<std::string, std::string>& values, const std::string& fetchTime);
  void Claim(const Payload& data);
  engine::Routine SecondFetch();
  std::map<std::string, std::string> mDefaults;
  std::map<std::string, std::string> mValues;
  std::set<std::string> mHandledOffers;
  std::string mUtmSource;
  float mNextPoll = 0.0f;
  bool mPollInFlight = false;
};
