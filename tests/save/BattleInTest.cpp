// The resume-battle snapshot: kept per server user id, written 0.1 s after a burst of saves, offered at
// the next start, restored into the resumed run.
#include <thread>

#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_SaveData.h"
#include "tests/save/SaveTestEnv.h"

namespace {

using namespace std::chrono_literals;
using Type = LocalSave::EThreadWriteType;

// Plays runs against the battle snapshot and reads the result from the save in memory or from the
// snapshot's file. SetUp replaces the links for the battle mode and for resuming, so a test picks
// the mode through one field and finds the resumed mode and daily id in another. Start loads the
// save under a server user id, and StartRun adds a run with a room. After Restart the save has to
// be fetched again before it is used.
class BattleInTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    SaveTestEnv::SetUp();
    SaveLinks::Get().GetBattleMode = [this] { return mode; };
    SaveLinks::Get().ResumeBattle = [this](int32_t m, int32_t daily) { resumed = {m, daily}; };
  }
  // A started save of server user id 7, with a run of the chapter under way in room 3.
  LocalSave* StartRun() {
    LocalSave* save = Start(7);
    // Init comes before the updates, because an update made while there is no snapshot changes
    // nothing.
    save->BattleIn_Init();
    save->BattleIn_UpdateTmxID("1001_3");
    // The room matters for the resume: BattleIn_GetIn clears a snapshot that has none.
    save->BattleIn_UpdateRoomID(3);
    return save;
  }
  LocalSave* Start(uint64_t serverUserId) {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    // The id selects the snapshot's file and is compared with the id stored in the snapshot, so it
    // is set before the BattleIn calls.
    save->userInfo->ServerUserID = serverUserId;
    return save;
  }
  // Reads the file anew at each call and bypasses the save in memory, so it shows only what has
  // really been written.
  std::unique_ptr<LocalSave::BattleInBase> OnDisk(uint64_t id) {
    return FileUtils::DeserializeObject<LocalSave::BattleInBase>(Json(LocalSave::BattleInBase::GetFileName(id)));
  }

  int32_t mode = 1001;
  std::pair<int32_t, int32_t> resumed{0, 0};
};

TEST_F(BattleInTest, ABurstOfSavesCostsOneWriteOfTheLastValue) {
  LocalSave* save = StartRun();
  // Pending writes of the start are finished first, so the passes below can only find the battle
  // snapshot.
  DrainWriter();
  for (int64_t hp = 100; hp < 110; ++hp) save->BattleIn_UpdateHP(hp);
  EXPECT_TRUE(save->IsDirty(Type::eBattle));
  EXPECT_EQ(save->WriterPassForTest(), -1);  // waits for the burst to end
  // Longer than the 0.1 s delay after the last update, so the next pass may write.
  std::this_thread::sleep_for(150ms);
  EXPECT_EQ(save->WriterPassForTest(), static_cast<int>(Type::eBattle));
  // A second pass finds nothing left: ten updates cost one write, and the file holds the last
  // value, 109.
  EXPECT_EQ(save->WriterPassForTest(), -1);
  EXPECT_EQ(OnDisk(7)->hp, 109);
}

TEST_F(BattleInTest, AnInterruptedRunIsOfferedAtTheNextStart) {
  LocalSave* save = StartRun();
  save->BattleIn_UpdateHP(55);
  save->BattleIn()->SetDailyID(12);
  EXPECT_EQ(save->SaveExtra()->battleinmode, 1001);
  // The flush at quit does not wait for the burst delay; the snapshot is on disk when it returns.
  ASSERT_TRUE(save->FlushAtQuit());
  Restart();
  // With the mode link now giving 0, the 1001 handed to ResumeBattle below must come from what was
  // stored.
  mode = 0;
  save = LocalSave::Instance();
  // No id is set by hand here, so the server user id 7 has to come back from the saved file for
  // the snapshot to be found.
  save->InitData();
  save->BattleIn_CheckInit();
  EXPECT_TRUE(save->BattleIn_In);
  EXPECT_TRUE(save->BattleIn_GetIn());
  EXPECT_EQ(save->BattleIn_GetHP(), 55);
  save->BattleIn_Check();
  EXPECT_EQ(resumed, (std::pair<int32_t, int32_t>{1001, 12}));
}

TEST_F(BattleInTest, RefusingTheResumeClearsItForGood) {
  LocalSave* save = StartRun();
  ASSERT_TRUE(save->FlushAtQuit());
  Restart();
  save = Start(7);
  save->BattleIn_CheckInit();
  ASSERT_TRUE(save->BattleIn_In);
  save->BattleIn_DeInit();
  EXPECT_FALSE(save->BattleIn_In);
  // The cleared state must reach the disk as well, or the next start would read the old run and
  // offer it again.
  ASSERT_TRUE(save->FlushAtQuit());
  auto cleared = OnDisk(7);
  EXPECT_FALSE(cleared->bHaveBattle);
  EXPECT_EQ(cleared->TmxID, "");
  EXPECT_EQ(cleared->level, 1);
  EXPECT_EQ(cleared->ResourcesID, 1);
  EXPECT_FALSE(cleared->selectableSkills.has_value());
  EXPECT_EQ(cleared->firstshopbuy, (std::vector<bool>{false, false}));
  Restart();
  save = Start(7);
  save->BattleIn_CheckInit();
  EXPECT_FALSE(save->BattleIn_In);
}

TEST_F(BattleInTest, ASnapshotOfAnotherPlayerIsNeverOffered) {
  LocalSave* save = StartRun();
  ASSERT_TRUE(save->FlushAtQuit());
  Restart();
  // Player 7's file stays where it is; player 8 reads his own, which does not exist yet.
  save = Start(8);
  save->BattleIn_CheckInit();
  EXPECT_FALSE(save->BattleIn_In);
  // Player 8 gets a file of his own without a battle, while the run in player 7's file stays as it
  // was.
  ASSERT_TRUE(save->FlushAtQuit());
  EXPECT_TRUE(OnDisk(7)->bHaveBattle);
  EXPECT_FALSE(OnDisk(8)->bHaveBattle);
  // A snapshot held in memory that belongs to another id is cleared at the next run start.
  Restart();
  save = Start(7);
  save->BattleIn_CheckInit();
  // Changing the id after loading leaves player 7's snapshot in memory under id 9. Init notices
  // the difference, takes over the new id and drops room 3.
  save->userInfo->ServerUserID = 9;
  save->BattleIn_Init();
  EXPECT_EQ(save->BattleIn()->serveruserid, 9u);
  EXPECT_EQ(save->BattleIn_GetRoomID(), 0);
}

TEST_F(BattleInTest, OnlyChapterTowerAndDailyRunsCanBeResumed) {
  for (int32_t m : {1001, 4001, 5001, 1010, 6001}) {
    mode = m;
    LocalSave* save = Start(7);
    save->BattleIn_Init();
    const bool resumable = m == 1001 || m == 4001 || m == 5001;
    EXPECT_EQ(save->BattleIn()->bHaveBattle, resumable) << m;
    // The next mode begins with a newly loaded save instead of the snapshot of this one.
    Restart();
  }
}

TEST_F(BattleInTest, ASnapshotWithoutARoomIsClearedWhenAsked) {
  LocalSave* save = Start(7);
  save->BattleIn_Init();
  // Set by hand to stand for an offered run. The snapshot has no room, so GetIn refuses it and
  // takes back both the offer and the battle flag.
  save->BattleIn_In = true;
  EXPECT_FALSE(save->BattleIn_GetIn());
  EXPECT_FALSE(save->BattleIn_In);
  EXPECT_FALSE(save->BattleIn()->bHaveBattle);
}

TEST_F(BattleInTest, RestoreGivesTheHeroItsRunBack) {
  struct Hero {
    std::vector<std::string> calls;
    int64_t hpChange = 0;
  } hero;
  auto& r = SaveLinks::Get().restore;
  r.GetOnePotion = [&](int32_t id) { hero.calls.push_back("potion " + std::to_string(id)); };
  r.BattleInInitSkill = [&](int32_t id) { hero.calls.push_back("skill " + std::to_string(id)); };
  r.LearnSkill = [&](int32_t id) { hero.calls.push_back("learn " + std::to_string(id)); };
  r.BattleInGetGoods = [&](int32_t id) { hero.calls.push_back("good " + std::to_string(id)); };
  r.AddEquipInternal = [&](const LocalSave::EquipOne& e) { hero.calls.push_back("equip " + std::to_string(e.EquipID)); };
  r.SetCurrentExpLevel = [&](float exp, int32_t level) {
    hero.calls.push_back("exp " + std::to_string(static_cast<int>(exp)) + " level " + std::to_string(level));
  };
  r.GetMaxHP = [] { return int64_t{200}; };
  r.ChangeHPMust = [&](int64_t d) { hero.hpChange += d; };
  r.ChangeMP = [&](float mp) { hero.calls.push_back("mp " + std::to_string(static_cast<int>(mp))); };
  r.SetDropLimits = [&] { hero.calls.push_back("limits"); };

  LocalSave* save = StartRun();
  save->BattleIn_UpdatePotions(31);
  save->BattleIn_UpdateSkill(1001);
  save->BattleIn_UpdateLearnSkill(2002);
  save->BattleIn_UpdateGood(3003);
  LocalSave::EquipOne piece;
  piece.EquipID = 1010101;
  save->BattleIn_AddEquip(piece);
  save->BattleIn_UpdateExp(40.0f);
  save->BattleIn_UpdateLevel(4);
  save->BattleIn_UpdateMP(12.0f);
  save->BattleIn_In = true;
  // The change is the stored hp minus the maximum of 200, applied only for a value between the
  // two: 150 gives -50. A stored 0 counts as no value, and 250 does not raise the hero above the
  // maximum.
  struct Case {
    int64_t hp;
    int64_t change;
  } cases[] = {{0, 0}, {200, 0}, {250, 0}, {150, -50}};
  for (const auto& c : cases) {
    // Assigning a new value keeps the object the links refer to, and leaves only the last
    // restore's calls for the check after the loop.
    hero = {};
    save->BattleIn_UpdateHP(c.hp);
    save->BattleIn_Restore();
    EXPECT_EQ(hero.hpChange, c.change) << c.hp;
  }
  // The order is part of the check: potions, skills, goods and equipment come before experience,
  // mp and the drop limits.
  EXPECT_EQ(hero.calls, (std::vector<std::string>{"potion 31", "skill 1001", "learn 2002", "good 3003", "equip 1010101",
                                                  "exp 40 level 4", "mp 12", "limits"}));
}

TEST_F(BattleInTest, ReadsWithoutASnapshot) {
  // BattleIn_Init is not called yet, so the getters below answer with their defaults.
  LocalSave* save = Start(7);
  EXPECT_TRUE(save->BattleIn_GetGoldTurn());
  EXPECT_TRUE(save->BattleIn_GetFirstMagician());
  EXPECT_EQ(save->BattleIn_GetLevel(), 1);
  EXPECT_EQ(save->BattleIn_GetResourcesID(), 1);
  EXPECT_EQ(save->BattleIn_GetFirstMagicianSkill(), -1);
  EXPECT_EQ(save->BattleIn_GetFirstShop(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(save->BattleIn_GetPotions());
  save->BattleIn_UpdateHP(5);  // nothing to change
  EXPECT_FALSE(save->IsDirty(Type::eBattle));
  save->BattleIn_Init();
  // An empty list is kept as no choice at all, so the getter gives nothing back.
  save->BattleIn_UpdateSelectableSkills(2, {});
  EXPECT_FALSE(save->BattleIn_GetSelectableSkills());
  save->BattleIn_UpdateSelectableSkills(2, {7, 8});
  EXPECT_EQ(save->BattleIn_GetSelectableSkills(), (std::vector<int32_t>{7, 8}));
  EXPECT_EQ(save->BattleIn_GetLevelUpType(), 2);
}

}  // namespace
