// The player's mail box, inside "localsave.txt": every mail ever received from the backend, read and
// claimed flags, and the refunds that complete a Shop pack's purchase. Mails are fetched once per start
// after the backend log-in; the backend copy is acknowledged only once the mails are on disk, and a
// claim is granted from the backend's answer (which it gives once), never from the copy kept here.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "src/save/SavedRecord.h"
#include "src/save/StandInClasses.h"
#include "src/tables/models/DropModel.h"

class CMailInfo {
 public:
  enum class eMailType : int32_t { NormalRewardMail = 1, RefundMail = 2 };

  bool IsReaded = false;
  bool RewardClaimed = false;
  int32_t m_nMailID = 0;
  eMailType m_nMailType = eMailType::NormalRewardMail;
  int32_t m_refundID = 0;  // a refund mail's Shop row
  std::string m_strTitle;  // shown verbatim
  std::string m_strContent;
  std::vector<std::string> m_strReward;  // "type,id,count" each

  // A refund is a reward too: a refund mail without reward elements stays listed until claimed.
  bool IsHaveReward() const { return !m_strReward.empty() || m_nMailType == eMailType::RefundMail; }
  bool IsShowRed() const { return !IsReaded || (IsHaveReward() && !RewardClaimed); }

  template <class V>
  void Fields(V& v) {
    v("IsReaded", IsReaded);
    v("RewardClaimed", RewardClaimed);
    v("m_nMailID", m_nMailID);
    v("m_nMailType", m_nMailType);
    v("m_refundID", m_refundID);
    v("m_strTitle", m_strTitle);
    v("m_strContent", m_strContent);
    v("m_strReward", m_strReward);
  }
};

// One mail as the backend holds it (read-only player data "Mail", a JSON array of these).
class MailManager::PLayfabMailData {
 public:
  int32_t pMailID = 0;
  uint32_t pMailType = 0;
  int32_t pRefundPackID = 0;
  std::string pMailReward;  // elements joined by ";"
  std::string PMailTitle;
  std::string pMailContent;

  // The array of the "Mail" entry; nullopt when the text is no array of mail objects.
  static std::optional<std::vector<PLayfabMailData>> ParseList(const std::string& json);
};

// The kind of a refund; its name is the grant's context text.
enum class MailManager::RefundType : int32_t {
  Gem = 0,
  DailyDeal = 1,
  WeeklyDeal = 2,
  ShopOffer = 3,
  BattlePass = 4,
  GemsFund = 5,
  ShardsFund = 6,
  BuyHero = 7,
  LimitTimeOffer = 8,
  Event = 9,
};

class MailManager::LocalMail : public MainFileRecord {
 public:
  // The refund kind of a Shop row id; nullopt outside the refund ranges.
  static std::optional<RefundType> RefundKindOf(int32_t shopId);
  static const char* RefundTypeName(RefundType type);

  std::map<int32_t, CMailInfo> localMailData;  // mail id -> mail; never shrinks

  // Starts the fetch of the backend's mails (none without a backend log-in).
  void Init();
  // Stores the mails whose ids are new, and waits to acknowledge the list's ids until they are on disk.
  void InitDataFromPlayfab(const std::vector<PLayfabMailData>& list);
  // Acknowledges to the backend the fetched ids once "localsave.txt" holds them; the save calls it after
  // every frame's save step. Nothing while the main file still waits for the writer.
  void RemoveMailDataFromPlayfab();
  std::vector<CMailInfo> MailGot() const;
  int32_t GetRedCount() const;
  void MailOpened(int32_t mailID);
  // Asks the backend for the claim and grants its answer.
  void MailRewarding(int32_t mailID);
  std::optional<std::vector<DropModel::DropData>> SendRefund(int32_t packedID);
  std::optional<std::vector<DropModel::DropData>> RefundViaMail(int32_t ID, RefundType context, bool saveRecord);
  void mailListUpdate();
  // Ids fetched and not yet acknowledged (tests).
  const std::vector<int32_t>& PendingAcknowledge() const { return pendingAck_; }

  template <class V>
  void Fields(V& v) {
    v("localMailData", localMailData);
    LocalSaveBase::Fields(v);
  }

 private:
  void GrantClaim(int32_t mailID, int32_t type, int32_t refundId, const std::vector<std::string>& rewards);

  std::vector<int32_t> pendingAck_;  // in memory only: a start that dies before the write fetches them again
  std::set<int32_t> claiming_;       // claims waiting for the backend's answer
};
