// The cloud copy of the save against the real backend in the test process: the start-up choice between
// the cloud copy and the local save (by player id and save version), the import that keeps a dated copy
// of what it replaces, a cloud copy that does not read (the pop-up, no start, nothing replaced) and a copy
// without a section.
#include <gtest/gtest.h>

#include <map>

#include "engine/base/Files.h"
#include "src/online/OnlineSettings.h"
#include "tests/online/CloudSaveTestSupport.h"

namespace {

using namespace cloud_save_test;

// Each case sets up a new install, writes the local files and the cloud copy, runs the log-in
// chain and then checks the start reason, the files on disk, the stored cloud copy and the backup.
TEST_F(CloudSaveTest, TheStartKeepsTheNewerCopyAndBacksUpWhatAnImportReplaces) {
  enum class Local { File, NoFile, Unreadable };
  struct Case {
    const char* name;
    Local local;
    uint64_t localVersion;
    const char* localPfid;
    uint64_t cloudVersion;
    const char* cloudPfid;
    // In the rows that begin with a number, 13 means the cloud copy was imported and 14 that the
    // local save was uploaded; the local and cloud versions follow, so "13|5|6" is local 5
    // replaced by cloud 6.
    const char* start;
    bool imported;
  };
  const Case cases[] = {
      {"same player, a tie uploads", Local::File, 5, kMe, 5, kMe, "14|5|5", false},
      {"same player, the newer cloud copy is imported", Local::File, 5, kMe, 6, kMe, "13|5|6", true},
      {"same player, an older cloud copy is overwritten", Local::File, 5, kMe, 4, kMe, "14|5|4", false},
      {"another player's copy is imported whatever its version", Local::File, 100, kMe, 1, kOtherPlayer,
       "diff pfid cloud/local, force updatetolocal|100|1", true},
      {"a save made before any log-in, cloud newer", Local::File, 5, "", 6, kMe, "13|5|6", true},
      {"a save made before any log-in, cloud older", Local::File, 5, "", 4, kMe, "14|5|4", false},
      {"a cloud copy without a player id, cloud newer", Local::File, 5, kMe, 6, "", "13|5|6", true},
      {"no local file, any cloud version above 0 is imported", Local::NoFile, 0, "", 1, kMe, "13|0|1", true},
      {"no local file, a cloud version 0 is overwritten", Local::NoFile, 0, "", 0, kMe, "14|0|0", false},
      {"a local file that does not read", Local::Unreadable, 0, "", 1, kMe, "localsavenull||", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The player id exists only from here on, so the table holds kMe and Id() puts the real id in
    // its place.
    const std::string me = FreshInstall();
    if (c.local == Local::File) {
      WriteLocal("localsave.txt", MainJson(c.localVersion, Id(c.localPfid, me), kLocalGold));
      WriteLocal("localhero.txt", HeroJson(1003));
    } else if (c.local == Local::Unreadable) {
      ASSERT_TRUE(engine::Files::WriteAtomic(FileUtils::GetFullPath("localsave.txt"), "not a save"));
    }
    // Taken before the chain runs, because an import overwrites these files and the backup is
    // compared with their old bytes.
    const std::string mainBefore = Raw("localsave.txt"), heroBefore = Raw("localhero.txt");
    // The cloud hero is 1005 and the local one 1003, so the checks can tell which copy of that
    // section won, just as the two gold amounts do for the main save.
    store_->UpdatePlayerData(me,
                             {{"localsave", MainJson(c.cloudVersion, Id(c.cloudPfid, me), kCloudGold)},
                              {"localhero", HeroJson(1005)}},
                             kServerMs / 1000);

    RunChain();

    EXPECT_EQ(starts, std::vector<std::string>{c.start});
    EXPECT_TRUE(popups.empty());
    if (c.imported) {
      EXPECT_EQ(GoldOf(Json("localsave.txt")), kCloudGold);
      EXPECT_EQ(Json("localhero.txt"), HeroJson(1005));
      // What the import replaced is kept byte for byte.
      std::map<std::string, std::string> backup;
      // Keyed by file name alone, since the name of the dated folder is not known to the test.
      for (const auto& file : BackupFiles())
        backup[file.filename().string()] = engine::Files::ReadAll(file.string()).value_or("");
      std::map<std::string, std::string> replaced;
      // In the other two cases the map stays empty: no file was there to keep, or the file did not
      // read, and no backup is expected.
      if (c.local == Local::File) replaced = {{"localsave.txt", mainBefore}, {"localhero.txt", heroBefore}};
      EXPECT_EQ(backup, replaced);
    } else {
      // The local save stays and is now the cloud copy.
      EXPECT_EQ(Raw("localsave.txt"), mainBefore);
      // Without a local file, a new save is what goes up, so the cloud copy ends with 0 gold.
      EXPECT_EQ(GoldOf(CloudValue(me, "localsave")), c.local == Local::File ? kLocalGold : 0);
      EXPECT_TRUE(BackupFiles().empty());
    }
  }
}

TEST_F(CloudSaveTest, ACloudCopyThatDoesNotReadShowsThePopUpAndReplacesNothing) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> cloud;  // "$main" stands for a sound newer main save
  };
  // In the last two cases the main save is sound and newer, 9 against the local 5, so it would be
  // imported; only the broken second section stands in the way, and it must stop the whole import.
  const Case cases[] = {
      {"the main save is the JSON null", {{"localsave", "null"}}},
      {"the main save is no JSON", {{"localsave", "{\"userInfo\":"}}},
      {"the main save is no record", {{"localsave", "[1,2]"}}},
      {"another section is no JSON", {{"localsave", "$main"}, {"localhero", "{oops"}}},
      {"another section is the JSON null", {{"localsave", "$main"}, {"localequip", "null"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string me = FreshInstall();
    WriteLocal("localsave.txt", MainJson(5, me, kLocalGold));
    const std::string before = Raw("localsave.txt");
    std::map<std::string, std::string> cloud;
    // Expanded here and not in the table, because the main save needs the player id of this case's
    // install.
    for (const auto& [key, value] : c.cloud) cloud[key] = value == "$main" ? MainJson(9, me, kCloudGold) : value;
    // Written straight to the store, as the backend's update call refuses values that are not JSON
    // objects.
    store_->UpdatePlayerData(me, cloud, kServerMs / 1000);

    RunChain();

    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(timeoutsStopped, 1);  // the game never starts behind the pop-up
    // The expected text stops at "Quit": the fixture would add "|close" if the pop-up offered a
    // close button.
    EXPECT_EQ(popups, std::vector<std::string>{"Cloud Import Error|Please contact us at " +
                                               OnlineSettings::Get().supportEmail + "|Quit"});
    EXPECT_EQ(Raw("localsave.txt"), before);
    EXPECT_TRUE(BackupFiles().empty());
  }
}

TEST_F(CloudSaveTest, ASectionTheCopyLacksStaysTheSamePlayersOwn) {
  struct Case {
    const char* name;
    const char* cloudPfid;
    std::string hero;  // the hero record after the import
  };
  // Keeping the local heroes under another player's main save would mix two accounts, so only the
  // same player keeps hero 1003.
  const Case cases[] = {
      {"the same player keeps the local record", kMe, HeroJson(1003)},
      {"another player's copy brings a fresh one", kOtherPlayer, NewHeroJson()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string me = FreshInstall();
    WriteLocal("localsave.txt", MainJson(5, me, kLocalGold));
    WriteLocal("localhero.txt", HeroJson(1003));
    // Version 6 beats the local 5, so both cases import; the update has no localhero, which is the
    // section under test.
    store_->UpdatePlayerData(me, {{"localsave", MainJson(6, Id(c.cloudPfid, me), kCloudGold)}}, kServerMs / 1000);

    RunChain();

    // Only the number of starts is checked, since the reason differs between the two cases.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(GoldOf(Json("localsave.txt")), kCloudGold);
    EXPECT_EQ(Json("localhero.txt"), c.hero);
  }
}

}  // namespace
