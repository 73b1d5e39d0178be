// The personal offers: the rule of each trigger over the fixture rows (segment 7 unless a case says
// otherwise), the one candidate per trigger, display time and cooldown on the device clock, the picks
// of the selection slots and the final reward, the pop-up queue that no restart keeps, and the record's
// place in the main file.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/PersonalOfferData.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;  // 2024-07-02 00:00:00 UTC, a Tuesday
using save_test::Triple;
using save_test::Triples;
using Condition = PersonalOfferCondition;
constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;
constexpr int32_t kSegment = 7;

std::string Fixture(const std::string& name) {
  return engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/save/" + name).value_or("");
}

class PersonalOfferTest : public save_test::SaveRulesEnv {
 protected:
  void SetUp() override {
    SaveRulesEnv::SetUp();
    FreshModel();
  }
  void TearDown() override {
    FreshModel();
    engine::WallClock::SetLocalOffsetSeconds(std::nullopt);
    SaveRulesEnv::TearDown();
  }
  // The model as at launch: its rows, and no segment read from the backend yet.
  static void FreshModel() {
    PersonalOfferModel& model = save_test::FixtureTables().PersonalOfferModel();
    model = PersonalOfferModel();
    model.Init(save_test::PersonalOfferTable());
  }
  // The backend's statistic has been read: the Login and then the WeeklyOffer offers are tried.
  static void ReadSegment(int32_t segment) {
    LocalModelManager::Instance().PersonalOfferModel().SetUserPlayfabSegment(segment);
  }
  static std::vector<int32_t> Shown(const PersonalOfferDataManager::PersonalOfferData& offers) {
    std::vector<int32_t> ids;
    for (const auto& [id, offer] : offers.offerDict) ids.push_back(id);
    return ids;
  }
  static void Forget(PersonalOfferDataManager::PersonalOfferData& offers) {
    offers.offerDict.clear();
    offers.timeConstraint.clear();
    offers.listQueueOffer.clear();
  }
};

TEST_F(PersonalOfferTest, OnlyTheFirstRowOfTheSegmentEverComesUp) {
  engine::LogCapture log;
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  offers.TriggerPersonalOffer(Condition::GearFusion);
  EXPECT_FALSE(offers.HaveOfferAvailable()) << "no segment read in this run yet";
  ReadSegment(kSegment);
  EXPECT_FALSE(offers.HaveOfferAvailable()) << "a Tuesday on login day 0 brings nothing";
  offers.TriggerPersonalOffer(Condition::GearFusion);
  ASSERT_EQ(Shown(offers), std::vector<int32_t>{11});
  const auto& offer = offers.offerDict.at(11);
  EXPECT_EQ(offer.ID, 11);
  EXPECT_EQ(offer.StartTime, kNow);
  EXPECT_EQ(offer.ExpiredTime, kNow + 24 * kHour);
  std::vector<DropModel::DropData> basket;
  for (size_t i = 0; i < offer.Basket.size(); ++i) {
    EXPECT_EQ(offer.Basket[i].index, static_cast<int32_t>(i));
    EXPECT_FALSE(offer.Basket[i].hasSelectedData());
    basket.push_back(offer.Basket[i].baseData);
  }
  EXPECT_EQ(Triples(basket), (std::vector<Triple>{{1, 2, 300}, {2, 111, 2}, {1, 203, 10}, {2, 203, 5}}));
  EXPECT_EQ(offers.timeConstraint, (std::map<int32_t, int64_t>{{11, kNow + 72 * kHour}}));
  EXPECT_EQ(offers.listQueueOffer, std::vector<int32_t>{11});
  EXPECT_TRUE(Sent("MainUI_PersonalOffer"));
  EXPECT_TRUE(log.Contains("analytics personal_offer step=SHOW id=11 select=-1"));
  // On display, then cooling down: fusing brings neither this offer again nor the next row (12).
  now += kHour;
  offers.TriggerPersonalOffer(Condition::GearFusion);
  EXPECT_EQ(offers.listQueueOffer, std::vector<int32_t>{11});
  offers.RemoveOffer(11);
  offers.TriggerPersonalOffer(Condition::GearFusion);
  EXPECT_FALSE(offers.HaveOfferAvailable());
  // Another segment has a row of its own.
  ReadSegment(8);
  offers.TriggerPersonalOffer(Condition::GearFusion);
  EXPECT_EQ(Shown(offers), std::vector<int32_t>{13});
}

// Row 11 stays 24 hours on display and cannot come back within 72 hours of its first appearance.
TEST_F(PersonalOfferTest, TheWaitCountsFromTheFirstAppearance) {
  struct Case {
    const char* what;
    int64_t at;    // seconds after it first appeared
    bool bought;   // bought (removed) an hour after it appeared
    bool comesUp;  // the next fusion brings it again
  } cases[] = {
      {"bought, a day later", 24 * kHour, true, false},
      {"bought, a second before the wait ends", 72 * kHour - 1, true, false},
      {"bought, when the wait ends", 72 * kHour, true, true},
      {"ran out unbought and still in the record", 80 * kHour, false, false},
  };
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  ReadSegment(kSegment);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Forget(offers);
    now = kNow;
    offers.TriggerPersonalOffer(Condition::GearFusion);
    now = kNow + kHour;
    if (c.bought) offers.RemoveOffer(11);
    now = kNow + c.at;
    offers.TriggerPersonalOffer(Condition::GearFusion);
    EXPECT_EQ(offers.offerDict.count(11) == 1, c.comesUp || !c.bought);
    if (!c.comesUp) {
      EXPECT_EQ(offers.listQueueOffer, std::vector<int32_t>{11});
      continue;
    }
    EXPECT_EQ(offers.offerDict.at(11).StartTime, kNow + c.at);
    EXPECT_EQ(offers.timeConstraint.at(11), kNow + c.at + 72 * kHour);
    // Its first pop-up was never shown: the id waits twice.
    EXPECT_EQ(offers.listQueueOffer, (std::vector<int32_t>{11, 11}));
  }
  // A wait that is over is removed and saved even when nothing comes up.
  Forget(offers);
  offers.timeConstraint[12] = now - 1;
  EXPECT_FALSE(offers.GotTimeConstraint(12));
  EXPECT_TRUE(offers.timeConstraint.empty());
  EXPECT_TRUE(MainFileAfterWriter()->mPersonalOfferData.timeConstraint.empty());
}

// Row 21 (floors 10 to 30) follows row 22, whose single value cannot make a range.
TEST_F(PersonalOfferTest, TowerFloorsOfTheRangeEveryFiveFloors) {
  struct Case {
    int32_t floor;  // the floor just cleared
    bool comesUp;
  } cases[] = {{5, false},  {9, false},  {10, true}, {11, false}, {14, false},
               {15, true},  {20, true},  {25, true}, {30, true},  {35, false}};
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  ReadSegment(kSegment);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floor);
    Forget(offers);
    save.mTowerData()->CurrentFloorID = 10010000 + c.floor;
    save.mTowerData()->UnlockNextFloor();
    EXPECT_EQ(Shown(offers), c.comesUp ? std::vector<int32_t>{21} : std::vector<int32_t>{});
  }
}

TEST_F(PersonalOfferTest, EveryTenthHeroLevelUpOverall) {
  struct Case {
    int32_t levelUp;  // the level-up overall this upgrade is
    bool comesUp;
  } cases[] = {{1, false}, {9, false}, {10, true}, {11, false}, {20, true}};
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  ReadSegment(kSegment);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.levelUp);
    Forget(offers);
    save.GetHeroByID(1001)->Level = 1;  // level 1 costs 100 gold and 2 soul stones
    save.userInfo->Gold = 1000;
    save.AddMaterial(30105, 2);
    save.mHero()->TotalUpgradeHeroTimes = c.levelUp - 1;
    save.UpgradeHero(1001);
    ASSERT_EQ(save.mHero()->TotalUpgradeHeroTimes, c.levelUp);
    EXPECT_EQ(Shown(offers), c.comesUp ? std::vector<int32_t>{51} : std::vector<int32_t>{});
  }
}

TEST_F(PersonalOfferTest, TheLogInMatchesTheDayAndTheLocalSaturday) {
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  // Row 31 asks for login day 3; row 32 names no day and never matches.
  for (int32_t day : {2, 3, 4}) {
    SCOPED_TRACE(day);
    Forget(offers);
    save.userInfo->playedDay = day;
    ReadSegment(kSegment);
    EXPECT_EQ(Shown(offers), day == 3 ? std::vector<int32_t>{31} : std::vector<int32_t>{});
  }
  save.userInfo->playedDay = 0;
  struct Case {
    const char* what;
    int64_t utc;
    int32_t offset;  // seconds east of UTC
    bool comesUp;
  } cases[] = {
      {"Saturday", kNow + 4 * kDay + 12 * kHour, 0, true},
      {"Friday night in UTC, Saturday at UTC+3", kNow + 3 * kDay + 22 * kHour, 3 * 3600, true},
      {"Saturday morning in UTC, Friday at UTC-5", kNow + 4 * kDay + 2 * kHour, -5 * 3600, false},
      {"Sunday", kNow + 5 * kDay + 12 * kHour, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Forget(offers);
    now = c.utc;
    engine::WallClock::SetLocalOffsetSeconds(c.offset);
    ReadSegment(kSegment);
    EXPECT_EQ(Shown(offers), c.comesUp ? std::vector<int32_t>{41} : std::vector<int32_t>{});
  }
}

TEST_F(PersonalOfferTest, ConditionsWithoutARuleTakeTheFirstRow) {
  struct Case {
    const char* what;
    int32_t condition;
    int32_t offer;  // 0: none
  } cases[] = {
      {"ascend", 6, 61}, {"artifact", 7, 71}, {"no such condition", 0, 0}, {"past the last", 8, 0},
  };
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  ReadSegment(kSegment);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Forget(offers);
    offers.TriggerPersonalOffer(static_cast<Condition>(c.condition));
    EXPECT_EQ(Shown(offers), c.offer ? std::vector<int32_t>{c.offer} : std::vector<int32_t>{});
  }
  // The save's own caller: ascending tries before it applies the ascension (refused here for gold).
  Forget(offers);
  save.userInfo->Gold = 0;
  save.AscendHero(1001);
  EXPECT_EQ(Shown(offers), std::vector<int32_t>{61});
}

TEST_F(PersonalOfferTest, TheFinalRewardGrantsThePicksAtTheirSlotsCount) {
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  ReadSegment(kSegment);
  offers.TriggerPersonalOffer(Condition::GearFusion);
  const auto& offer = offers.offerDict.at(11);
  EXPECT_TRUE(offer.haveSelectedItem());
  EXPECT_FALSE(offer.allPOItemSelected());
  offers.SetSelectedRecord(11, 1, DropModel::DropData(PropType::eEquip, 1010101, 0));
  offers.SetSelectedRecord(11, 4, DropModel::DropData(PropType::eEquip, 1205, 0));  // past the basket
  offers.SetSelectedRecord(11, -1, DropModel::DropData(PropType::eEquip, 1205, 0));
  offers.SetSelectedRecord(99, 1, DropModel::DropData(PropType::eEquip, 1205, 0));  // no such offer
  EXPECT_EQ(Shown(offers), std::vector<int32_t>{11});
  EXPECT_FALSE(offer.allPOItemSelected());
  {
    engine::LogCapture log;
    EXPECT_EQ(Triples(offer.finalReward()), (std::vector<Triple>{{1, 2, 300}, {3, 1010101, 2}, {1, 203, 10}}));
    EXPECT_TRUE(log.Contains("Slot: 3dont have data"));
    EXPECT_TRUE(log.Contains("analytics personal_offer step=SELECT id=11 select=1010101"));
  }
  offers.SetSelectedRecord(11, 3, DropModel::DropData(PropType::eEquip, 30201, 0));
  EXPECT_TRUE(offer.allPOItemSelected());
  EXPECT_EQ(Triples(offer.finalReward()),
            (std::vector<Triple>{{1, 2, 300}, {3, 1010101, 2}, {1, 203, 10}, {3, 30201, 5}}));
  EXPECT_EQ(offer.Basket[1].selectedData->count, 0);  // the pick itself keeps its own count
  // An unknown offer: a fresh empty one, not stored, that has run out already.
  engine::LogCapture log;
  const auto unknown = offers.GetPropertyByOfferID(99);
  EXPECT_TRUE(log.Contains("<color=red>No such key: </color>99"));
  EXPECT_EQ(unknown.ID, 0);
  EXPECT_EQ(unknown.ExpiredTime, 0);
  EXPECT_TRUE(unknown.Basket.empty());
  EXPECT_FALSE(unknown.Durationable());
  EXPECT_TRUE(unknown.allPOItemSelected());
  EXPECT_FALSE(unknown.haveSelectedItem());
  EXPECT_EQ(offers.offerDict.count(99), 0u);
}

TEST_F(PersonalOfferTest, TheSaveFileKeepsOffersAndWaitsButNoQueue) {
  LocalSave& save = Start();
  auto& offers = *save.mPersonalOffer();
  ReadSegment(kSegment);
  offers.TriggerPersonalOffer(Condition::GearFusion);  // 11: 24 hours, a 72-hour wait
  now += 60;
  save.mTowerData()->CurrentFloorID = 10010010;
  save.mTowerData()->UnlockNextFloor();  // 21: 12 hours, no wait
  // Floor 11 unlocks artifact 5 at the next start, which would raise an artifact offer: owned already.
  save.mEquip()->ArtifactGetByID(5)->IsUnlock = true;
  save.mEquip()->Refresh();
  offers.SetSelectedRecord(11, 1, DropModel::DropData(PropType::eEquip, 1010101, 0));
  offers.SavePersonalOfferData();
  offers.RemovePOPopupQueue(11);
  EXPECT_EQ(offers.listQueueOffer, std::vector<int32_t>{21});
  DrainWriter();
  const std::string json = Json("localsave.txt");
  EXPECT_NE(json.find("\"mPersonalOfferData\":{\"offerDict\":{\"11\":{\"ID\":11,\"StartTime\":1719878400,"
                      "\"ExpiredTime\":1719964800,\"Basket\":[{\"index\":0,\"baseData\":{\"type\":1,\"id\":2,"
                      "\"count\":300,\"uniqueid\":0},\"selectedData\":null},{\"index\":1,\"baseData\":{\"type\":2,"
                      "\"id\":111,\"count\":2,\"uniqueid\":0},\"selectedData\":{\"type\":3,\"id\":1010101,"
                      "\"count\":0,\"uniqueid\":0}}"),
            std::string::npos)
      << json;
  EXPECT_NE(json.find("\"timeConstraint\":{\"11\":1720137600},\"ForceRefresh\":true}"), std::string::npos) << json;

  // After a restart both offers are still on display, but no pop-up waits for them.
  now = kNow + kHour;
  auto& back = *Restarted().mPersonalOffer();
  EXPECT_EQ(Shown(back), (std::vector<int32_t>{11, 21}));
  EXPECT_TRUE(back.listQueueOffer.empty());
  EXPECT_EQ(back.timeConstraint, (std::map<int32_t, int64_t>{{11, kNow + 72 * kHour}}));
  EXPECT_EQ(back.offerDict.at(11).Basket[1].selectedData->id, 1010101);
  EXPECT_FALSE(back.offerDict.at(11).Basket[0].hasSelectedData());
  EXPECT_EQ(back.offerDict.at(21).ExpiredTime, kNow + 60 + 12 * kHour);

  // Offer 21 ran out while the app was closed: gone at the next start, and saved so; 11's wait stays.
  now = kNow + 60 + 12 * kHour;
  auto& later = *Restarted().mPersonalOffer();
  EXPECT_EQ(Shown(later), std::vector<int32_t>{11});
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mPersonalOfferData.offerDict.size(), 1u);
  EXPECT_EQ(file->mPersonalOfferData.timeConstraint.size(), 1u);
}

// The fixture save holds two offers (11 running, 21 ended at 2024-07-02 00:00) and two waits; the saves
// written before the offers existed hold only the base member.
TEST_F(PersonalOfferTest, FixtureSavesLoad) {
  const std::string filled = Fixture("filled_localsave.json");
  const std::string offers =
      filled.substr(filled.find("\"mPersonalOfferData\":"), std::string::npos);
  struct Case {
    const char* what;
    std::string json;
    std::vector<int32_t> shown;
    size_t waits;
  } cases[] = {
      {"offers, picks and waits", filled, {11}, 2},
      {"written before the offers", filled.substr(0, filled.size() - offers.size()) + "\"mPersonalOfferData\":{\"ForceRefresh\":true}}", {}, 0},
  };
  now = kNow + kHour;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    ASSERT_TRUE(FileUtils::WriteRecordText(FileUtils::GetFullPath("localsave.txt"), c.json));
    LocalSave& save = Start();
    EXPECT_EQ(save.userInfo->UserName, "Mira \xC3\x96sk");  // the file was read, not replaced
    const auto& record = *save.mPersonalOffer();
    EXPECT_EQ(Shown(record), c.shown);
    EXPECT_EQ(record.timeConstraint.size(), c.waits);
    if (c.shown.empty()) continue;
    const auto& offer = record.offerDict.at(11);
    EXPECT_EQ(offer.ExpiredTime, kNow + kDay);
    EXPECT_EQ(Triples(offer.finalReward()), (std::vector<Triple>{{1, 2, 300}, {3, 1010101, 2}}));
  }
}

}  // namespace
