/*
 * Keeps the player's mailbox in step with the backend and pays out mail rewards. Init fetches the
 * mails, InitDataFromPlayfab stores the new ones and queues their ids, and
 * RemoveMailDataFromPlayfab tells the backend which ones arrived. A reward is paid only after the
 * backend has granted the claim: MailRewarding asks, GrantClaim pays and marks the mail. Answers
 * come through callbacks, which look the save up again instead of keeping pointers to it. The
 * stored mails, the ids waiting to be acknowledged and the claims under way are the shared state.
 */
#include "src/tables/TableLinks.h"
#include "src/save/LocalMail.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/ShopModels.h"

namespace {

// Tag under which the reports of the mailbox are filed.
constexpr const char* kTag = "LocalMail";
constexpr const char* kContext = "Mail Reward";
constexpr const char* kMailUpdate = "MainUI_MailUpdate";

using RefundType = MailManager::RefundType;

// A span of shop ids, both ends included, that is refunded in one way.
struct RefundRange {
  int32_t low, high;
  RefundType type;
};
// The spans do not overlap, so their order does not matter. Ids in the gaps, such as 400 or 604,
// have no kind and cannot be refunded. No span leads to RefundType::Gem.
constexpr RefundRange kRefundRanges[] = {
    {301, 399, RefundType::DailyDeal},   {401, 599, RefundType::ShopOffer},       {601, 601, RefundType::BattlePass},
    {602, 602, RefundType::GemsFund},    {603, 603, RefundType::ShardsFund},      {701, 799, RefundType::LimitTimeOffer},
    {801, 899, RefundType::Event},       {901, 999, RefundType::WeeklyDeal},      {1001, 1099, RefundType::BuyHero},
};

// Reward elements of three comma-separated whole numbers; anything else is reported and skipped.
std::vector<std::string> WellFormed(const std::vector<std::string>& elements, int32_t mailID) {
  // One bad element does not cost the player the others. "1,20,5" is kept, while "1,20" has too
  // few parts and "1, 20,5" fails on the space.
  std::vector<std::string> kept;
  for (const std::string& element : elements) {
    const std::vector<std::string> parts = SplitText(element, ',');
    const bool ok = parts.size() == 3 && std::all_of(parts.begin(), parts.end(), [](const std::string& part) {
                      return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
                    });
    if (ok) kept.push_back(element);
    else SdkManager::Bugly_Report(kTag, "mail " + std::to_string(mailID) + ": reward \"" + element + "\" is malformed; skipped");
  }
  return kept;
}

}  // namespace

// Gives no value for an id outside the table, which MailRewarding and SendRefund treat as a pack
// this game cannot refund.
std::optional<RefundType> MailManager::LocalMail::RefundKindOf(int32_t shopId) {
  for (const RefundRange& range : kRefundRanges) {
    if (shopId >= range.low && shopId <= range.high) return range.type;
  }
  return std::nullopt;
}

// These texts go to GetDropFromString as the context of a refund, in the place where mail rewards
// pass "Mail Reward".
const char* MailManager::LocalMail::RefundTypeName(RefundType type) {
  switch (type) {
    case RefundType::Gem: return "Gem";
    case RefundType::DailyDeal: return "DailyDeal";
    case RefundType::WeeklyDeal: return "WeeklyDeal";
    case RefundType::ShopOffer: return "ShopOffer";
    case RefundType::BattlePass: return "BattlePass";
    case RefundType::GemsFund: return "GemsFund";
    case RefundType::ShardsFund: return "ShardsFund";
    case RefundType::BuyHero: return "BuyHero";
    case RefundType::LimitTimeOffer: return "LimitTimeOffer";
    case RefundType::Event: return "Event";
  }
  return "";
}

void MailManager::LocalMail::Init() {
  SaveLinks& links = SaveLinks::Get();
  // Without a player id there is no mailbox to ask for.
  if (links.GetPlayFabId().empty()) return;
  // The answer comes in a later frame: the box is looked up again then (a cloud import may have
  // replaced the save's records meanwhile).
  links.GetMailData([](const SaveLinks::MailFetchAnswer& answer) {
    LocalSave* save = LocalSave::InstanceIfExists();
    if (save == nullptr || save->Mail == nullptr) return;
    if (!answer.ok) {
      engine::Log::Error("Got error getting player readonly Data:" + answer.error);
      return;
    }
    if (!answer.hasData) {
      engine::Log::Error("data empty");
      return;
    }
    // An answer that has data but no mail entry is a normal case and ends without a report.
    if (!answer.mail) return;
    const auto list = PLayfabMailData::ParseList(*answer.mail);
    if (!list) {
      SdkManager::Bugly_Report(kTag, "the backend's \"Mail\" entry is no list of mails");
      return;
    }
    // Storing comes first because it fills pendingAck_, which the next call sends.
    save->Mail->InitDataFromPlayfab(*list);
    save->Mail->RemoveMailDataFromPlayfab();
  });
}

void MailManager::LocalMail::InitDataFromPlayfab(const std::vector<PLayfabMailData>& list) {
  bool added = false;
  for (const PLayfabMailData& mail : list) {
    // Queued even when the mail is already stored: the backend still lists it, so it has to be
    // told again. The search keeps an id from being queued twice.
    if (std::find(pendingAck_.begin(), pendingAck_.end(), mail.pMailID) == pendingAck_.end()) pendingAck_.push_back(mail.pMailID);
    // Overwriting a stored mail would lose its read and claimed marks.
    if (localMailData.count(mail.pMailID) != 0) continue;  // an id is taken once, whatever its content
    CMailInfo info;
    info.m_nMailID = mail.pMailID;
    info.m_nMailType = static_cast<CMailInfo::eMailType>(mail.pMailType);
    info.m_refundID = mail.pRefundPackID;
    info.m_strTitle = mail.PMailTitle;
    info.m_strContent = mail.pMailContent;
    // Semicolons separate the rewards, and commas the three numbers within each.
    if (!mail.pMailReward.empty()) info.m_strReward = SplitText(mail.pMailReward, ';');
    localMailData[mail.pMailID] = std::move(info);
    added = true;
  }
  // The save is touched only when a mail was added, but the list on screen is told either way.
  if (added) Refresh();
  mailListUpdate();
}

void MailManager::LocalMail::RemoveMailDataFromPlayfab() {
  if (pendingAck_.empty()) return;
  // The backend forgets what it is told was received: only what "localsave.txt" holds may go, or a
  // start killed before the writer's pass would lose the mails on both sides.
  LocalSave* save = LocalSave::InstanceIfExists();
  // The ids stay in pendingAck_ when the save is still unwritten, so a later call can send them.
  if (save == nullptr || save->IsDirty(LocalSave::EThreadWriteType::eLocal)) return;
  std::vector<int32_t> ids;
  // Emptied before the request, so the same ids are not sent twice. If the backend still lists a
  // mail at the next fetch, InitDataFromPlayfab queues it again.
  ids.swap(pendingAck_);
  SaveLinks::Get().RemovePlayerMailData(ids);
}

std::vector<CMailInfo> MailManager::LocalMail::MailGot() const {
  std::vector<CMailInfo> list;
  for (const auto& [id, mail] : localMailData) {
    // Copies are returned, so changing them does not change the mailbox.
    if (mail.IsShowRed()) list.push_back(mail);
  }
  return list;
}

// Uses the same test as MailGot, so the number always matches the length of that list.
int32_t MailManager::LocalMail::GetRedCount() const {
  return static_cast<int32_t>(std::count_if(localMailData.begin(), localMailData.end(),
                                            [](const auto& entry) { return entry.second.IsShowRed(); }));
}

void MailManager::LocalMail::MailOpened(int32_t mailID) {
  auto it = localMailData.find(mailID);
  if (it == localMailData.end()) return;
  // Reading a mail does not claim its reward; the two marks are separate.
  it->second.IsReaded = true;
  Refresh();
}

// Starts a claim and returns at once; the reward follows in the callback. An unknown mail, a
// claimed one or one with a claim under way is ignored, so repeated taps send one request.
void MailManager::LocalMail::MailRewarding(int32_t mailID) {
  auto it = localMailData.find(mailID);
  if (it == localMailData.end() || it->second.RewardClaimed || claiming_.count(mailID) != 0) return;
  const CMailInfo& mail = it->second;
  // A refund this game cannot grant is not claimed on the backend either: it stays for a later version.
  if (mail.m_nMailType == CMailInfo::eMailType::RefundMail &&
      (!RefundKindOf(mail.m_refundID) || LocalModelManager::Instance().ShopModel().GetBeanById(mail.m_refundID) == nullptr)) {
    SdkManager::Bugly_Report(kTag, "mail " + std::to_string(mailID) + " refunds pack " + std::to_string(mail.m_refundID) +
                                       ", which this game does not know; left unclaimed");
    return;
  }
  // Entered before the request, so that an answer arriving during the call would find the id to
  // erase.
  claiming_.insert(mailID);
  // The callback takes the id, not the iterator, since the mailbox may have been replaced by the
  // time the answer comes.
  SaveLinks::Get().ClaimMail(mailID, [mailID](const SaveLinks::MailClaimAnswer& answer) {
    LocalSave* save = LocalSave::InstanceIfExists();
    if (save == nullptr || save->Mail == nullptr) return;
    LocalMail& box = *save->Mail;
    // Erased before the result is looked at, so that after a failed or refused claim the player
    // can try again.
    box.claiming_.erase(mailID);
    auto found = box.localMailData.find(mailID);
    // The mail may be gone or already claimed by now, so the earlier check is repeated before
    // anything is paid.
    if (found == box.localMailData.end() || found->second.RewardClaimed) return;
    switch (answer.result) {
      case SaveLinks::MailClaimAnswer::Result::Unreachable:
        // Nothing is marked here: the mail stays unclaimed and a new tap asks again.
        SaveLinks::Get().ShowTip("UI_CONNECT_FAIL");
        return;
      case SaveLinks::MailClaimAnswer::Result::Refused:
        SdkManager::Bugly_Report(kTag, "the backend refused the claim of mail " + std::to_string(mailID) + ": " + answer.error);
        return;
      case SaveLinks::MailClaimAnswer::Result::AlreadyClaimed:
        // Granted before (another device, or an answer lost on the way): nothing more is paid.
        found->second.RewardClaimed = true;
        box.Refresh();
        box.mailListUpdate();
        return;
      case SaveLinks::MailClaimAnswer::Result::Granted:
        // The type, pack and rewards come from the backend's answer, not from the stored copy of
        // the mail.
        box.GrantClaim(mailID, answer.type, answer.refundPackId, answer.rewards);
        return;
    }
  });
}

// Pays what the backend granted, then marks the mail. Call it only for a mail that is in the box,
// as the index operator below would create an empty entry for an unknown id.
void MailManager::LocalMail::GrantClaim(int32_t mailID, int32_t type, int32_t refundId, const std::vector<std::string>& rewards) {
  LocalSave* save = LocalSave::InstanceIfExists();
  CMailInfo& mail = localMailData[mailID];
  std::vector<DropModel::DropData> shown;
  const std::vector<std::string> elements = WellFormed(rewards, mailID);
  if (type == static_cast<int32_t>(CMailInfo::eMailType::RefundMail)) {
    // No value means an unknown pack, while an empty list means a known pack with nothing to show;
    // only the first stops the grant.
    const auto refund = SendRefund(refundId);
    if (!refund) {
      SdkManager::Bugly_Report(kTag, "mail " + std::to_string(mailID) + ": the backend's refund pack " + std::to_string(refundId) +
                                         " is unknown here; nothing granted");
      return;
    }
    shown = *refund;
    if (save != nullptr && !elements.empty()) {
      // A refund mail can carry extra rewards, which are added to the pack's drops so that one
      // window shows them all.
      for (const DropModel::DropData& got : save->GetDropFromString(elements, true, kContext)) shown.push_back(got);
    }
  } else if (type == static_cast<int32_t>(CMailInfo::eMailType::NormalRewardMail)) {
    if (save != nullptr && !elements.empty()) shown = save->GetDropFromString(elements, true, kContext);
  }
  if (!shown.empty()) TableLinks::Get().ShowRewardSimple(shown);
  // Reached by other mail types and by empty rewards too: they pay nothing but still count as
  // claimed.
  mail.RewardClaimed = true;
  Refresh();
  mailListUpdate();
}

std::optional<std::vector<DropModel::DropData>> MailManager::LocalMail::SendRefund(int32_t packedID) {
  const auto kind = RefundKindOf(packedID);
  if (!kind) return std::nullopt;
  // A mail refund counts as a purchase, so the pack is also recorded as bought.
  return RefundViaMail(packedID, *kind, true);
}

// Hands out a shop pack without a payment and brings the matching shop record and screens up to
// date. The returned drops are for the caller to show. With saveRecord false the MarkAsBuyed calls
// are left out, but passes are still unlocked and a limited offer is still removed.
std::optional<std::vector<DropModel::DropData>> MailManager::LocalMail::RefundViaMail(int32_t ID, RefundType context, bool saveRecord) {
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanById(ID);
  LocalSave* save = LocalSave::InstanceIfExists();
  // Checked before anything is handed out, so no value means that nothing has changed.
  if (row == nullptr || save == nullptr) return std::nullopt;
  std::vector<DropModel::DropData> list = save->GetDropFromString(row->PackValue, true, RefundTypeName(context));
  SaveLinks& links = SaveLinks::Get();
  switch (context) {
    case RefundType::DailyDeal:
      if (saveRecord) save->mDailyDeal()->MarkAsBuyed(ID);
      links.SendNotification("MainUI_DailyDeal");
      break;
    case RefundType::WeeklyDeal:
      if (saveRecord) save->mWeeklyDeal()->MarkAsBuyed(ID);
      links.SendNotification("MainUI_WeeklyDeal");
      break;
    case RefundType::ShopOffer:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(ID);
      links.SendNotification("ShopUI_Update");
      break;
    case RefundType::BattlePass:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(ID);
      // The pack's drops do not include the pass itself, so it is unlocked separately, as for the
      // two funds below.
      if (save->mBattlePass() != nullptr) save->mBattlePass()->UnlockPass();
      links.SendNotification("ShopUI_Update");
      links.SendNotification("MainUI_BattlePass");
      break;
    case RefundType::GemsFund:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(ID);
      save->mGemFunding()->UnlockPass();
      links.SendNotification("GrowthPass_UpdateUI");
      links.SendNotification("GrowthPass_UpdateNoti");
      break;
    case RefundType::ShardsFund:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(ID);
      save->mShardFunding()->UnlockPass();
      links.SendNotification("GrowthPass_UpdateUI");
      links.SendNotification("GrowthPass_UpdateNoti");
      break;
    // Nothing is recorded as bought for a hero pack; the hero list is only told to redraw.
    case RefundType::BuyHero: links.SendNotification("HeroList_Update"); break;
    case RefundType::LimitTimeOffer:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(ID);
      // The offer is taken away after the refund, so the player is not offered the same pack
      // again.
      save->mLimitTimeOffer()->RemoveOffer(ID);
      save->mLimitTimeOffer()->SaveLimitHeroOfferRecord(ID);
      links.SendNotification("MainUI_LimitTimeOffer");
      break;
    case RefundType::Event:
      if (saveRecord) save->mEventDealData()->MarkAsBuyed(ID);
      links.SendNotification("Event_Deal");
      break;
    // RefundKindOf never gives this kind, so only a direct caller gets here; the drops alone are
    // the refund.
    case RefundType::Gem: break;
  }
  return list;
}

// Tells the main screen that the mail list or its red dot may have changed.
void MailManager::LocalMail::mailListUpdate() { SaveLinks::Get().SendNotification(kMailUpdate); }
