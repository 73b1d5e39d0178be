// The talent cards: the cards of a new save, the scripted draw sequence from a count, the attribute
// texts a card shows at its level, draws that give nothing and the price past the ladder's end.
#include "engine/base/Log.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

class TalentCardTest : public save_test::SaveRulesEnv {};

TEST_F(TalentCardTest, ANewSaveHoldsEveryGroupAbove100AtLevel0AndTheSequenceAt1001) {
  Start();
  auto file = MainFileAfterWriter();
  std::vector<int32_t> ids;
  for (const auto& [id, card] : file->mCardData.mList) {
    ids.push_back(id);
    EXPECT_EQ(card.level, 0) << id;
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{101, 108}));
  EXPECT_EQ(file->mDropCard.dropid, 1001);
  EXPECT_EQ(file->mDropCard.count, 0);
}

// Rows: 1001 serves 2 draws, then 1002 serves 3, then 1003.
TEST_F(TalentCardTest, TheSequenceFromADrawCountWalksTheRows) {
  LocalSave& save = Start();
  struct Case {
    int32_t draws, dropid, count;
  } cases[] = {{-1, 1001, 0}, {0, 1001, 0}, {1, 1001, 1}, {2, 1002, 0}, {3, 1002, 1}, {4, 1002, 2}, {5, 1003, 0}, {6, 1003, 1}};
  for (const Case& c : cases) {
    save.mBoxDropCard->InitCount(c.draws);
    EXPECT_EQ(save.mBoxDropCard->dropid, c.dropid) << c.draws;
    EXPECT_EQ(save.mBoxDropCard->count, c.count) << c.draws;
  }
}

// A row serving fewer than one draw moves on at every draw; a row the table lacks is told and held.
TEST_F(TalentCardTest, EachDrawStepsOnceEvenOnRowsOfNoDrawsAndStopsAtAMissingRow) {
  engine::LogCapture log;
  LocalSave& save = Start();
  LocalSave::DropCard& sequence = *save.mBoxDropCard;
  sequence.dropid = 1301;  // RandNum 0, then 1302, which the table lacks
  sequence.count = 0;
  sequence.GetSucceed();
  EXPECT_EQ(sequence.dropid, 1302);
  EXPECT_EQ(sequence.count, 0);
  sequence.GetSucceed();
  EXPECT_EQ(sequence.dropid, 1302);
  EXPECT_TRUE(log.Contains("DropFake row 1302 is missing"));
}

TEST_F(TalentCardTest, ACardShowsItsBaseAndOneStepPerLevelAboveOne) {
  Start();
  // Card 50: "HPMax% + 5" with a step of 1.5 and "Attack + 2" with a step of 3.
  struct Case {
    int32_t level, index;
    const char* current;
    const char* next;
  } cases[] = {{1, 0, "5%", "5%"}, {3, 0, "6.5%", "8%"}, {1, 1, "2", "2"}, {5, 1, "11", "14"}, {3, 2, "", ""}};
  for (const Case& c : cases) {
    LocalSave::CardOne card;
    card.CardID = 50;
    card.level = c.level;
    EXPECT_EQ(card.GetCurrentAttribute(c.index), c.current) << c.level << " " << c.index;
    EXPECT_EQ(card.GetNextAttribute(c.index), c.next) << c.level << " " << c.index;
  }
  // The battle reads level 3 as 8 %.
  EXPECT_EQ(LocalModelManager::Instance().TalentStatModel().GetAttributes({50, 3}),
            (std::vector<std::string>{"HPMax% + 8", "Attack + 8"}));
}

TEST_F(TalentCardTest, ADrawThatCannotGiveACardGivesAndCountsNothing) {
  engine::LogCapture log;
  LocalSave& save = Start();
  struct Case {
    int32_t dropid;
    const char* report;
  } cases[] = {{1201, "gives card 999, which the talent table lacks"}, {1202, "Drop_Drop[4004] get null."}};
  for (const Case& c : cases) {
    save.mBoxDropCard->dropid = c.dropid;
    EXPECT_EQ(save.Card_GetRandomOnly().id, 0) << c.dropid;
    EXPECT_EQ(save.Card_GetRandom(), nullptr) << c.dropid;
    EXPECT_TRUE(log.Contains(c.report)) << c.dropid;
  }
  EXPECT_EQ(save.Card_GetRandomCount(), 0);
  EXPECT_EQ(save.GetCardByID(999), nullptr);
}

TEST_F(TalentCardTest, PastTheLadderTheLastStepsPriceHolds) {
  LocalSave& save = Start();
  save.mFakeCardCost()->InitCount(20);  // the ladder has 7 steps
  EXPECT_EQ(save.Card_GetRandomGold(), 700);
  EXPECT_EQ(save.Card_GetNeedLevel(), 7);
}

}  // namespace
