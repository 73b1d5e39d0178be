// The mail record against a scripted backend: the fetch, the acknowledgement only once the mails are on
// disk, claims granted from the backend's answer once, refunds of each kind with their records and
// notifications, and the mails that cannot be granted.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "src/tables/TableLinks.h"
#include "src/save/BattlePassData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalMail.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/tables/ShopTables.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::Triple;
using save_test::Triples;
using Answer = SaveLinks::MailClaimAnswer;

// The backend's side: the mails it holds for the player, each claimable once.
struct FakeMailServer {
  // The defaults describe an ordinary mail of type 1 without rewards; the refund tests use type 2
  // together with a pack id.
  struct Mail {
    int32_t type = 1;
    int32_t refund = 0;
    std::string rewards;
    // Set by the acknowledgement and independent of claimed: a delivered mail is no longer listed
    // but can still be claimed.
    bool delivered = false;
    bool claimed = false;
  };
  std::map<int32_t, Mail> mails;
  bool reachable = true;
  // One entry for each call, so tests can tell one acknowledgement of two mails from two calls.
  std::vector<std::vector<int32_t>> removals;
  int32_t claimCalls = 0;

  // Lists the mails not yet acknowledged, in ascending id order. The texts are inserted as they
  // are, so a reward string in a test must not contain quotes or backslashes.
  std::string MailJson() const {
    std::string json = "[";
    for (const auto& [id, mail] : mails) {
      if (mail.delivered) continue;
      // Looks at the text built so far rather than at the loop position, so a skipped first mail
      // leaves no leading comma.
      if (json.size() > 1) json += ",";
      json += "{\"pMailID\":" + std::to_string(id) + ",\"pMailType\":" + std::to_string(mail.type) +
              ",\"pRefundPackID\":" + std::to_string(mail.refund) + ",\"pMailReward\":\"" + mail.rewards +
              "\",\"PMailTitle\":\"Sorry\",\"pMailContent\":\"A gift\"}";
    }
    return json + "]";
  }
};

// Joins the save's mail record to the fake backend through the link functions. The fake answers
// within the call, so a test can check the outcome on the next line. It lives in the fixture and
// therefore keeps its mails over a Restart(), as a real backend would.
class MailRecordTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    SaveLinks& links = SaveLinks::Get();
    links.GetPlayFabId = [this] { return playerId; };
    links.GetMailData = [this](std::function<void(const SaveLinks::MailFetchAnswer&)> onAnswer) {
      if (!server.reachable) return onAnswer({false, "offline", false, std::nullopt});
      // A non-empty fetchText replaces the generated list, which lets a test send malformed
      // answers.
      onAnswer({true, "", true, fetchText.empty() ? server.MailJson() : fetchText});
    };
    links.RemovePlayerMailData = [this](const std::vector<int32_t>& ids) {
      server.removals.push_back(ids);
      for (int32_t id : ids) server.mails[id].delivered = true;
    };
    // Decides in a fixed order: unreachable, unknown id, already claimed, granted. Reachability
    // comes first, so an offline claim changes nothing on the backend and can be tried again.
    links.ClaimMail = [this](int32_t id, std::function<void(const Answer&)> onAnswer) {
      ++server.claimCalls;
      Answer answer;
      auto it = server.mails.find(id);
      if (!server.reachable) {
        answer.result = Answer::Result::Unreachable;
      } else if (it == server.mails.end()) {
        answer.result = Answer::Result::Refused;
      } else if (it->second.claimed) {
        answer.result = Answer::Result::AlreadyClaimed;
      } else {
        it->second.claimed = true;
        answer.result = Answer::Result::Granted;
        // Type, pack and rewards come from the backend's own entry, so a claim can be told apart
        // from one paid out of the device's copy.
        answer.type = it->second.type;
        answer.refundPackId = it->second.refund;
        // Without this test an empty reward text would become a list with one empty element
        // instead of an empty list.
        if (!it->second.rewards.empty()) {
          std::string rest = it->second.rewards;
          // Pushes the part before each semicolon; the remainder is added after the loop.
          // "1,2,50;1,1,300;bad;1,1" gives three elements here and "1,1" below.
          for (size_t at; (at = rest.find(';')) != std::string::npos; rest = rest.substr(at + 1)) answer.rewards.push_back(rest.substr(0, at));
          answer.rewards.push_back(rest);
        }
      }
      onAnswer(answer);
    };
    TableLinks::Get().ShowRewardSimple = [this](const std::vector<DropModel::DropData>& list) { shown.push_back(Triples(list)); };
    links.ShowTip = [this](const std::string& id) { tips.push_back(id); };
    links.LogEarnVirtualCurrency = [this](const std::string&, int64_t, const std::string& context) { contexts.push_back(context); };
  }
  // Looks the record up at each call, so it stays usable after a restart has replaced the save
  // object.
  MailManager::LocalMail& Mail() { return *LocalSave::Instance()->Mail; }
  // The save's end-of-frame step.
  void EndOfFrame() {
    // The save step comes first, as in a real frame; the acknowledgement step then sends only ids
    // whose mails the writer has already stored.
    LocalSave::Instance()->SaveDirtyFiles();
    Mail().RemoveMailDataFromPlayfab();
  }

  FakeMailServer server;
  std::string playerId = "P1";
  std::string fetchText;
  std::vector<std::vector<Triple>> shown;
  std::vector<std::string> tips;
  std::vector<std::string> contexts;
};

// Acknowledging too early would lose mails: the backend stops listing them, and a crash before the
// write would leave no copy anywhere. The test therefore goes through start, save step, writer and
// next frame one by one.
TEST_F(MailRecordTest, FetchedMailsAreAcknowledgedOnlyOnceTheyAreOnDisk) {
  server.mails[1] = {1, 0, "1,2,200"};
  server.mails[2] = {1, 0, ""};
  Start();
  ASSERT_EQ(Mail().localMailData.size(), 2u);
  // Both unread mails count, also the second one, which carries no reward.
  EXPECT_EQ(Mail().GetRedCount(), 2);
  EXPECT_TRUE(server.removals.empty()) << "nothing on disk yet";
  // Killed before the writer's pass: the next start gets the same mails again.
  Restart();
  Start();
  // The backend still lists both, since nothing was acknowledged before the restart.
  ASSERT_EQ(Mail().localMailData.size(), 2u);
  EndOfFrame();
  EXPECT_TRUE(server.removals.empty()) << "written, but not yet by the writer";
  DrainWriter();
  // The second frame finds the mails written and acknowledges both in a single call.
  EndOfFrame();
  ASSERT_EQ(server.removals.size(), 1u);
  EXPECT_EQ(server.removals[0], (std::vector<int32_t>{1, 2}));
  // The next start finds nothing new, keeps what it has.
  server.mails[1].delivered = false;  // an operator's copy of mail 1 with other rewards
  server.mails[1].rewards = "1,2,99999";
  Restarted();
  // A mail id already stored wins over a fetched one, so the altered reward is ignored.
  EXPECT_EQ(Mail().localMailData[1].m_strReward, std::vector<std::string>{"1,2,200"});
}

// Covers a missing log-in, a failed call and two answers of the wrong shape. None may add a mail
// or cause an acknowledgement.
TEST_F(MailRecordTest, AFetchThatFailsOrIsNoListChangesNothing) {
  struct Case {
    const char* what;
    std::string player;
    bool reachable;
    std::string text;
  } cases[] = {
      {"no backend log-in", "", true, ""},
      {"backend unreachable", "P1", false, ""},
      {"not a list", "P1", true, "{\"pMailID\":1}"},
      {"a list of something else", "P1", true, "[1,2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server = {};
    server.mails[5] = {1, 0, "1,1,10"};
    server.reachable = c.reachable;
    playerId = c.player;
    fetchText = c.text;
    Start();
    DrainWriter();
    // Runs the acknowledgement step after a completed write, the point at which a wrongly accepted
    // mail would be reported to the backend.
    EndOfFrame();
    EXPECT_TRUE(Mail().localMailData.empty());
    EXPECT_TRUE(server.removals.empty());
    LocalSave::ResetForTest();
  }
}

// Takes one mail through an offline attempt, a granted claim and a repeated claim, then a second
// mail that was claimed elsewhere.
TEST_F(MailRecordTest, AClaimIsGrantedFromTheBackendsAnswerOnce) {
  server.mails[7] = {1, 0, "1,2,50;1,1,300;bad;1,1"};
  LocalSave& save = Start();
  const int64_t gems = save.GetDiamond();
  // The copy on the device is not what is paid.
  Mail().localMailData[7].m_strReward = {"1,2,100000"};
  server.reachable = false;
  Mail().MailRewarding(7);
  EXPECT_EQ(tips, std::vector<std::string>{"UI_CONNECT_FAIL"});
  // A failed connection leaves the mail open, so the same claim works once the backend can be
  // reached.
  EXPECT_FALSE(Mail().localMailData[7].RewardClaimed);
  server.reachable = true;
  notifications.clear();
  Mail().MailRewarding(7);
  EXPECT_TRUE(Mail().localMailData[7].RewardClaimed);
  // The backend's 50 gems are paid, not the 100000 written into the local copy above.
  EXPECT_EQ(save.GetDiamond(), gems + 50);
  EXPECT_EQ(shown, (std::vector<std::vector<Triple>>{{{1, 2, 50}, {1, 1, 300}}})) << "malformed elements are skipped";
  EXPECT_EQ(notifications.back(), "MainUI_MailUpdate");
  // Claiming and reading are counted separately: the mail leaves the count only when it has been
  // opened as well.
  EXPECT_EQ(Mail().GetRedCount(), 1) << "still unread";
  Mail().MailOpened(7);
  EXPECT_EQ(Mail().GetRedCount(), 0);
  const int32_t calls = server.claimCalls;
  Mail().MailRewarding(7);
  EXPECT_EQ(server.claimCalls, calls) << "a claimed mail asks nothing";
  // Another device claimed it already: marked, nothing paid.
  server.mails[8] = {1, 0, "1,2,5"};
  server.mails[8].claimed = true;
  // Feeds the list in directly instead of restarting. Mail 7 is listed again, because it was not
  // acknowledged, next to the new mail 8.
  Mail().InitDataFromPlayfab(*MailManager::PLayfabMailData::ParseList(server.MailJson()));
  Mail().MailRewarding(8);
  EXPECT_TRUE(Mail().localMailData[8].RewardClaimed);
  // Still the 50 gems of mail 7; the 5 of mail 8 were not added.
  EXPECT_EQ(save.GetDiamond(), gems + 50);
}

// Each pack id leads to a kind of refund, and the kind decides which record is completed, which
// context is logged and which notifications go out.
TEST_F(MailRecordTest, RefundsCompleteThePackByItsKind) {
  struct Case {
    int32_t pack;
    const char* context;
    std::vector<std::string> sent;  // before "MainUI_MailUpdate"
    std::function<bool(LocalSave&)> recorded;
  } cases[] = {
      {301, "DailyDeal", {"MainUI_DailyDeal"}, [](LocalSave& s) { return s.mDailyDeal()->isDealPurchased(301); }},
      {901, "WeeklyDeal", {"MainUI_WeeklyDeal"}, [](LocalSave& s) { return s.mWeeklyDeal()->isDealPurchased(901); }},
      {401, "ShopOffer", {"ShopUI_Update"}, [](LocalSave& s) { return s.mShopOffer()->isPackPurchased(401); }},
      {601, "BattlePass", {"ShopUI_Update", "MainUI_BattlePass"}, [](LocalSave& s) { return s.mBattlePass()->PassUnlocked(); }},
      {602, "GemsFund", {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}, [](LocalSave& s) { return s.mGemFunding()->PassUnlocked() && s.mShopOffer()->isPackPurchased(602); }},
      {603, "ShardsFund", {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}, [](LocalSave& s) { return s.mShardFunding()->PassUnlocked(); }},
      {701, "LimitTimeOffer", {"MainUI_LimitTimeOffer"}, [](LocalSave& s) { return s.mShopOffer()->isPackPurchased(701); }},
      {801, "Event", {"Event_Deal"}, [](LocalSave& s) { return s.mEventDealData()->purchaseHistory[801]; }},
      {1001, "BuyHero", {"HeroList_Update"}, [](LocalSave&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack);
    server = {};
    // The mail itself names no rewards, so anything paid has to come from the pack.
    server.mails[100] = {2, c.pack, ""};
    LocalSave& save = Start();
    EXPECT_EQ(Mail().GetRedCount(), 1);
    Mail().MailOpened(100);
    EXPECT_EQ(Mail().GetRedCount(), 1) << "a refund is a reward: listed until claimed";
    // Start() and MailOpened() may have filled the recorders; clearing them here leaves what the
    // claim alone causes.
    notifications.clear();
    contexts.clear();
    shown.clear();
    Mail().MailRewarding(100);
    EXPECT_TRUE(Mail().localMailData[100].RewardClaimed);
    EXPECT_EQ(Mail().GetRedCount(), 0);
    EXPECT_TRUE(c.recorded(save));
    EXPECT_EQ(shown.size(), c.pack == 601 ? 0u : 1u) << "the pass pack pays nothing itself";
    // Packs of currencies report the refund's kind as the context of their earn events.
    if (c.pack != 601 && c.pack != 301) {
      EXPECT_NE(std::find(contexts.begin(), contexts.end(), c.context), contexts.end());
    }
    // The kind's notifications in order (the records may send their own too), the list's update last.
    ASSERT_FALSE(notifications.empty());
    EXPECT_EQ(notifications.back(), "MainUI_MailUpdate");
    // Each search begins at the previous match, so the names must appear in the listed order while
    // others may stand between them.
    auto from = notifications.begin();
    for (const std::string& name : c.sent) {
      from = std::find(from, notifications.end(), name);
      EXPECT_NE(from, notifications.end()) << name;
    }
    LocalSave::ResetForTest();
    // The purchase must not carry over: a stored record from one case would be loaded by the next.
    std::filesystem::remove_all(dir_ / "Save");
  }
}

TEST_F(MailRecordTest, ARefundOfAnUnknownPackIsReportedAndLeftUnclaimed) {
  for (int32_t pack : {350, 2000}) {  // inside a range but not in the Shop table; outside every range
    SCOPED_TRACE(pack);
    server = {};
    server.mails[3] = {2, pack, "1,2,40"};
    LocalSave& save = Start();
    const int64_t gems = save.GetDiamond();
    Mail().MailRewarding(3);
    // Staying unclaimed keeps the mail available. The reward text on the mail is not paid as a
    // substitute for the pack.
    EXPECT_FALSE(Mail().localMailData[3].RewardClaimed);
    // The fake marks this mail as soon as a claim arrives, so an unmarked mail shows that the pack
    // was checked before the backend was asked.
    EXPECT_FALSE(server.mails[3].claimed) << "the backend keeps it for a version that knows the pack";
    EXPECT_EQ(save.GetDiamond(), gems);
    EXPECT_TRUE(shown.empty());
    LocalSave::ResetForTest();
    std::filesystem::remove_all(dir_ / "Save");
  }
}


// Every pack sold for real money can be refunded by mail, except the gem packs, the personal offers and the
// season pack, whose refunds the mail record does not know: a row moved out of its kind's id range would
// make a support refund grant nothing.
TEST(ShippedShopRows, EveryRealMoneyPackHasItsRefundKind) {
  // Reads the shipped Shop table itself rather than scripted rows, so an edit to the design data
  // can fail this test.
  const ConfigShop& shop = save_test::LoadTable<ConfigShop>(std::string(DORVELIN_CONTENT_DIR) + "/Configs/ConfigShop.txt");
  constexpr int32_t kRealMoney = 3;
  const std::set<int32_t> kNoRefundTypes = {2, 11, 13};  // gems, season pack, personal offers
  int32_t checked = 0;
  for (const ConfigShopRecord& row : shop.GetAllConfig()) {
    // Rows with another price type and the three excepted pack types are passed over; each
    // remaining row must have a refund kind for its id.
    if (row.PriceType != kRealMoney || kNoRefundTypes.count(row.ShopType) != 0) continue;
    ++checked;
    EXPECT_TRUE(MailManager::LocalMail::RefundKindOf(row.ID).has_value()) << "Shop row " << row.ID << " of type " << row.ShopType;
  }
  // Guards against an empty pass: with no matching rows the loop would check nothing and still
  // succeed.
  EXPECT_GT(checked, 0);
}

}  // namespace
