// A first start's record files, read back through the save's loader: the start bag, the roster and the
// cards (with the hero's gear run in HeroGearRunTest.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/base/Files.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/InProcessRun.h"

namespace {

namespace fs = std::filesystem;

// A first start, headless: the three record files, read back through the save's loader.
TEST(HeroGearRunTest, AFirstStartWritesTheStartBagTheRosterAndTheCards) {
  const fs::path dir = e2e::RunFolder("firstrecords");
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string data = (dir / "data").string();
  e2e::ChildProcess first(DORVELIN_E2E_DRIVER, {"--headless", "--frames", "3", "--seed", "5", "--data-dir", data});
  ASSERT_TRUE(first.started());
  ASSERT_EQ(first.Wait(std::chrono::seconds(120)), 0);
  engine::Paths::SetDataDir(data);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);

  auto bag = FileUtils::GetXml<LocalSave::EquipData>("localequip.txt");
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->wears.size(), 6u);
  ASSERT_TRUE(bag->wears[0].has_value());
  ASSERT_EQ(bag->list.count(*bag->wears[0]), 1u);
  EXPECT_EQ(bag->list.at(*bag->wears[0]).EquipID, 1010101);
  for (size_t slot = 1; slot < 6; ++slot) EXPECT_FALSE(bag->wears[slot].has_value()) << slot;
  ASSERT_EQ(bag->Artifacts.size(), 7u);
  for (const ArtifactOne& a : bag->Artifacts) EXPECT_FALSE(a.IsUnlock) << a.ID;

  auto roster = FileUtils::GetXml<LocalSave::HeroData>("localhero.txt");
  ASSERT_NE(roster, nullptr);
  EXPECT_EQ(roster->CurrentHeroID, 1001);
  EXPECT_TRUE(roster->IsContainHero(1001));

  auto main = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(main->mCardData.mList.empty());
  for (const auto& [id, card] : main->mCardData.mList) {
    EXPECT_GT(id, 100);
    EXPECT_EQ(card.level, 0) << id;
  }
  EXPECT_EQ(main->mDropCard.dropid, 1001);
  EXPECT_EQ(main->mDropCard.count, 0);
  fs::remove_all(dir);
}

}  // namespace
