// The run data and the mode rules: which rules a mode gets from where it was entered, their answers with
// and without a running generator, the chapter on the battle page, hits per room, the daily style, and
// the loot as it is merged, written to the resume snapshot and rebuilt from it.
#include "src/battle/run/GameModeBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/SaveLinks.h"
#include "tests/battle/run/RunTestSupport.h"

namespace {

// Drives the run data through the shared fixture and checks its answers, mostly from tables of
// cases. SetMode installs a rules object in mModeData, and the tests query that object or the run
// data around it. The loot test depends on its order: pick-ups go into both the run and the save's
// snapshot, the save is flushed and reloaded, and the run is emptied before it is restored. Some
// tests change preferences or table rows that live outside the run data.
class BattleRunDataTest : public RunTest {};

TEST_F(BattleRunDataTest, SetModeGivesTheRulesOfTheModeAndSource) {
  struct Case {
    GameMode mode;
    BattleSource source;
    const char* rules;
  };
  // The source matters as well as the mode: eGold1 gets the gold rules from an activity but the
  // level rules from the world, while eLevel keeps its level rules even when entered from a
  // challenge.
  const Case cases[] = {
      {GameMode::eTower, BattleSource::eActivity, "tower"},   {GameMode::eDaily, BattleSource::eWorld, "daily"},
      {GameMode::eTestHero, BattleSource::eMatch, "trial"},   {GameMode::eLevel, BattleSource::eChallenge, "level"},
      {GameMode::eGold1, BattleSource::eWorld, "level"},      {GameMode::eGold1, BattleSource::eActivity, "gold"},
      {GameMode::eChest1, BattleSource::eChallenge, "gold"},  {GameMode::eMatchDefenceTime, BattleSource::eMatch, "gold"},
  };
  for (const Case& c : cases) {
    Data().SetMode(c.mode, c.source);
    GameModeBase* rules = Data().mModeData.get();
    // The first cast that succeeds names the kind, so a rules class derived from another in this
    // chain must be tested before its base.
    const std::string kind = dynamic_cast<GameModeTower*>(rules)      ? "tower"
                             : dynamic_cast<GameModeDaily*>(rules)    ? "daily"
                             : dynamic_cast<GameModeTestHero*>(rules) ? "trial"
                             : dynamic_cast<GameModeLevel*>(rules)    ? "level"
                             : dynamic_cast<GameModeGold1*>(rules)    ? "gold"
                                                                      : "none";
    EXPECT_EQ(kind, c.rules) << static_cast<int>(c.mode) << " from " << static_cast<int>(c.source);
    EXPECT_EQ(Data().GetMode(), c.mode);
    EXPECT_EQ(Data().mEnterSource, c.source);
  }
}

// A generator standing in a given room.
struct RoomAt : RoomGenerateBase {
  // Sets the room number directly, so the rules can ask for the current room without a run being
  // started.
  explicit RoomAt(int32_t room) { currentRoomID = room; }
};

TEST_F(BattleRunDataTest, RulesAnswerPerModeWithAndWithoutAGenerator) {
  RoomAt generator(1);
  struct Case {
    const char* name;
    GameMode mode;
    int32_t daily;
    bool withGenerator;
    std::vector<std::string> monster;
    int32_t stages;
    // Empty means the mode must give no drop data at all; a value means drop data must exist with
    // that EquipProb.
    std::optional<int32_t> equipProb;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"chapter before the generator", GameMode::eLevel, 0, false, none, 10, 500},
      {"daily before the generator", GameMode::eDaily, 301, false, none, 3, 5000},
      {"daily 501 takes the last chapter stage's modifiers", GameMode::eDaily, 501, true,
       LocalModelManager::Instance().ChapterModel().GetFinalStageChapterMobAtt(1), 3, 5000},
      {"tower before the generator", GameMode::eTower, 0, false, none, 1, std::nullopt},
      {"trial before the generator", GameMode::eTestHero, 0, false, none, 1, std::nullopt},
      {"trial", GameMode::eTestHero, 0, true, {"HPMax% + 1000000"}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    Data().dailyID = c.daily;
    Data().SetMode(c.mode, BattleSource::eWorld);
    // Assigned in every case, null included, so that a case without a generator can't see the one
    // from an earlier case.
    Mode()->RoomGenerate = c.withGenerator ? &generator : nullptr;
    // Taken after SetMode, which puts the new mode's rules in mModeData; a pointer kept from the
    // previous case would ask the wrong rules.
    GameModeBase* rules = Data().mModeData.get();
    EXPECT_EQ(rules->GetMonsterTmxAttributes(), c.monster) << c.name;
    EXPECT_EQ(rules->GetMapStandardDefence(), 0) << c.name;
    EXPECT_EQ(rules->GetTotalStageOfChapter(), c.stages) << c.name;
    auto drop = rules->GetDropData();
    EXPECT_EQ(drop.has_value(), c.equipProb.has_value()) << c.name;
    // Compared only when both sides hold a value, so a mismatch is reported by the check above
    // instead of reading an empty optional.
    if (drop && c.equipProb) { EXPECT_EQ(drop->EquipProb, *c.equipProb) << c.name; }
  }
  // The generator is local to this test, so the mode must not keep its address past the end of the
  // body.
  Mode()->RoomGenerate = nullptr;
  Data().SetMode(GameMode::eTower, BattleSource::eWorld);
  EXPECT_EQ(Data().mModeData->GetTmxIds(0, 0), std::vector<std::string>{"T101"});
  Data().SetMode(GameMode::eTestHero, BattleSource::eWorld);
  EXPECT_EQ(Data().mModeData->GetTmxIds(0, 0), std::vector<std::string>{"Level_M_0_0001"});
}

TEST_F(BattleRunDataTest, TheChapterNeverPassesTheSavedOneAndTheSetterTakesOnlyRealChapters) {
  LocalSave* save = LocalSave::Instance();
  const int32_t saved = save->Stage_GetCurrentChapter();
  // One above the saved chapter, to show that the limit is applied to the answer only: the getter
  // returns the saved chapter while the preference keeps the higher number.
  engine::Preferences::SetInt(BattleModuleData::kChapterPref, saved + 1);
  EXPECT_EQ(Data().Level_CurrentChapter(), saved);  // lowered on read
  EXPECT_EQ(engine::Preferences::GetInt(BattleModuleData::kChapterPref), saved + 1);
  const int32_t total = LocalModelManager::Instance().ChapterStatModel().GetTotalChapter();
  // Real chapters run from 1 to the total, so these are the nearest values outside on both sides.
  // A refused value leaves the preference as it was.
  for (int32_t refused : {0, total + 1}) Data().Level_CurrentChapter(refused);
  EXPECT_EQ(engine::Preferences::GetInt(BattleModuleData::kChapterPref), saved + 1);
  Data().Level_CurrentChapter(1);
  EXPECT_EQ(engine::Preferences::GetInt(BattleModuleData::kChapterPref), 1);
  EXPECT_EQ(Data().Level_CurrentChapter(), 1);
}

TEST_F(BattleRunDataTest, HitsPerRoomGameTimeAndDailyStyle) {
  for (int32_t room : {1, 2, 2, 3, 4, 4, 5}) Data().AddHittedCount(room);
  // Room 3 itself was hit once, so an answer of 4 shows that the count sums over several rooms.
  // Without an argument it covers all seven hits.
  EXPECT_EQ(Data().GetHittedCount(3), 4);
  EXPECT_EQ(Data().GetHittedCount(), 7);
  Data().game_starttime = Updater::AliveTime();
  Step(2.9f, 0.1f);
  // Whole seconds, cut off rather than rounded: 2.9 s gives 2.
  EXPECT_EQ(Data().GetGameTime(), 2);

  Data().dailyID = 301;
  // The daily ID above selects the row, which is then edited in place through the const reference.
  // The change outlasts this test, which is why the sequence is set back to a single style at the
  // end.
  auto& stat = const_cast<DailyMissionStat&>(*Data().DailyMissionStat());
  stat.StyleSequence = {"0101", "0202", "0303"};
  // The style changes every ten layers and wraps round: layer 29 gives 29 / 10 = 2, the third
  // style, and layer 30 gives 3, which wraps to the first.
  const std::pair<int32_t, const char*> cases[] = {{0, "0101"}, {9, "0101"}, {10, "0202"}, {29, "0303"}, {30, "0101"}};
  for (auto [layer, style] : cases) {
    Data().layer = layer;
    EXPECT_EQ(Data().GetDailyStyleString(), style) << layer;
  }
  stat.StyleSequence = {"0101"};
}

TEST_F(BattleRunDataTest, LootMergesStackablesInFrontAndRestoresExactlyFromTheWrittenSnapshot) {
  LocalSave* save = LocalSave::Instance();
  Data().SetMode(GameMode::eLevel, BattleSource::eWorld);
  Data().Reset();
  save->BattleIn_Init();
  auto item = [](int32_t id, int32_t count) {
    LocalSave::EquipOne one;
    one.EquipID = id;
    one.Count = count;
    return one;
  };
  Data().AddEquip(item(30101, 1));    // scroll
  Data().AddEquip(item(1010101, 1));  // piece
  Data().AddEquip(item(30101, 2));    // the same scroll again
  Data().AddEquip(item(30105, 1));    // soul stone
  // Keeps the list's order, so the comparisons below check position as well as ID and count.
  auto ids = [](const std::vector<LocalSave::EquipOne>& list) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& e : list) out.push_back({e.EquipID, e.Count});
    return out;
  };
  // The second scroll joins the first, 1 + 2 = 3, instead of taking a new entry. The soul stone,
  // picked up last, goes to the front, and the piece stays behind both.
  const std::vector<std::pair<int32_t, int32_t>> expected = {{30105, 1}, {30101, 3}, {1010101, 1}};
  EXPECT_EQ(ids(Data().GetEquips()), expected);
  EXPECT_EQ(Data().ScrollCount(), 3);
  EXPECT_EQ(Data().SoulCount(), 1);
  EXPECT_EQ(Data().EquipCount(), 1);
  // The snapshot keeps one entry per pick-up, untouched by the merge.
  EXPECT_EQ(ids(save->BattleIn()->equips),
            (std::vector<std::pair<int32_t, int32_t>>{{30101, 1}, {1010101, 1}, {30101, 2}, {30105, 1}}));
  save->BattleIn_UpdateTmxID("Level_N_1_0101");
  ASSERT_TRUE(save->FlushAtQuit());

  // Drops the save held in memory, so what follows can come only from what was flushed. The
  // pointer is fetched again because the old one belongs to the dropped save.
  LocalSave::ResetForTest();
  save = StartSave();
  save->BattleIn_CheckInit();
  ASSERT_TRUE(save->BattleIn_GetIn());
  // Empties the run's loot first; otherwise the list from the first half could pass for a restored
  // one.
  Data().Reset();
  // The snapshot holds four pick-ups and the expected list three entries, so restoring has to
  // merge them again in the same way.
  save->BattleIn_Restore();
  EXPECT_EQ(ids(Data().GetEquips()), expected);
  EXPECT_EQ(Data().ScrollCount(), 3);
  EXPECT_EQ(Data().SoulCount(), 1);
  EXPECT_EQ(Data().EquipCount(), 1);
}

TEST_F(BattleRunDataTest, SetTmxTakesKindHeightAndTemplateFromTheMap) {
  Data().SetMode(GameMode::eLevel, BattleSource::eWorld);
  struct Case {
    const char* tmx;
    RoomGenerateBase::RoomType type;
    int32_t height;
    int32_t resources;
  };
  // The letter after "Level_" decides the kind, even when the map is missing: N and M are normal,
  // B boss, E event and D defence. The template follows the height, 21 giving 1 and 11 giving 3.
  const Case cases[] = {
      {"Level_N_1_0101", RoomGenerateBase::RoomType::eNormal, 21, 1},
      {"Level_M_0_9901", RoomGenerateBase::RoomType::eNormal, 11, 3},
      {"Level_B_1_0005", RoomGenerateBase::RoomType::eBoss, 21, 1},
      {"Level_E_1_nomap", RoomGenerateBase::RoomType::eEvent, 11, 3},  // missing: reported, height 11
      {"Level_D_1_nomap", RoomGenerateBase::RoomType::eDefence, 11, 3},
  };
  for (const Case& c : cases) {
    RoomGenerateBase::Room room;
    room.SetRoomID(4);
    // A room that has only its ID starts at height 21 with template 1, so the cases with 11 and 3
    // show SetTmx replacing both.
    EXPECT_EQ(room.RoomHeight, 21);
    EXPECT_EQ(room.ResourcesID, 1);
    room.SetTmx(c.tmx);
    EXPECT_EQ(room.roomType, c.type) << c.tmx;
    EXPECT_EQ(room.RoomHeight, c.height) << c.tmx;
    EXPECT_EQ(room.ResourcesID, c.resources) << c.tmx;
    // Half the height and one more unit below zero: height 21 gives -11.5 and height 11 gives
    // -6.5.
    EXPECT_FLOAT_EQ(room.playery, -c.height * 0.5f - 1.0f) << c.tmx;
  }
}

TEST_F(BattleRunDataTest, FirstShopBossBarAndEnemyBonus) {
  Data().InitFirstShop();
  EXPECT_TRUE(Data().GetFirstShopBuy(2));  // out of range: reported, counts as bought
  Data().SetFirstShopBuy(1);
  // Still two entries: the query for index 2 did not lengthen the list.
  EXPECT_EQ(Data().mFirstShopBuy, (std::vector<bool>{false, true}));
  EXPECT_FLOAT_EQ(Data().GetEventBossHP(), 2.0f);
  Data().AddKillBoss(5047);
  EXPECT_FLOAT_EQ(Data().GetEventBossHP(), -2.0f);
  Data().AddBossMaxHP(100);
  Data().BossChangeHP(-60);
  // 100 - 60 leaves 40 of 100.
  EXPECT_FLOAT_EQ(Data().GetBossHPPercent(), 0.4f);
  Data().BossChangeHP(-40);
  // The last 40 points bring the boss to zero, which clears the maximum too, so a later boss's HP
  // does not add to this one's 100.
  EXPECT_EQ(Data().BossMaxHP, 0);
  Data().UpdateEnemyBonusStat(MapGoods::GetGoodData("EnemyHpMax% + 10"));
  Data().UpdateEnemyBonusStat(MapGoods::GetGoodData("HPMax% + 10"));
  // Only the attribute with the Enemy prefix counts: 10 percent becomes 0.1, and the plain HPMax%
  // does not raise it to 0.2.
  EXPECT_FLOAT_EQ(Data().EnemyHpMaxPercent(), 0.1f);
  EXPECT_FLOAT_EQ(Data().EnemyDamageValuePercent(), 0.0f);
}

}  // namespace
