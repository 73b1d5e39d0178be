// A battle started from the home screen with hero 1001 at level 25, its quality-3 bow at level 3, a little
// bat, two talent cards and the moon stone at tier 2: the hero's maximum HP and attack are the sums of
// what each of them gives, its skills hold the bow's and the moon stone's tier skill, and the bat flies
// beside it with the piece's pet attack speed and a fifth of the hero's attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/GameStart.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/main/GuideManager.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/InProcessRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kBow3 = 1010103;     // Attack + 60, + 12 a level; skill 1000031
constexpr int32_t kMoonStone = 2;      // HPMax + 50, 25 % more a tier; tier 2 teaches 1000212
constexpr int32_t kBat = 1060101;      // Attack + 10 for the hero, EquipBaby:AttackSpeed% + 5 for its pet

// The player's gear, set on the home screen before play is pressed.
void Gear(LocalSave& save) {
  save.mHero()->GetHeroOneById(1001)->Level = 25;
  LocalSave::EquipData& bag = *save.mEquip();
  LocalSave::EquipOne* bow = bag.GetEquipByUniqueID(*bag.wears[0]);
  bow->EquipID = kBow3;
  bow->Level = 3;
  LocalSave::EquipOne bat;
  bat.UniqueID = "gear-bat";
  bat.EquipID = kBat;
  bat.Count = 1;
  bag.AddEquipInternal(bat);
  bag.EquipWear(*bag.GetEquipByUniqueID("gear-bat"), 4);
  save.GetCards()->at(101).level = 2;  // Attack + 10, + 5 a level
  save.GetCards()->at(102).level = 3;  // HPMax + 50, + 25 a level
  bag.ArtifactCheckUnlock(kMoonStone);
  bag.ArtifactGetByID(kMoonStone)->CurrentTier = 2;
  bag.ArtifactEquip(kMoonStone);
}

TEST(HeroGearRunTest, TheBattleHeroSumsItsLevelItsGearItsCardsAndItsArtifact) {
  const fs::path dir = e2e::RunFolder("herogear");
  ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir));
  const std::string data = (dir / "data").string();
  const engine::AppOptions options = e2e::RunOptions(data, 60 * 60);
  AttachGameStart();
  int phase = 0;
  int64_t maxHp = -1, attack = -1;
  std::vector<int32_t> skills, pieceSkills;
  std::vector<int64_t> petSpeeds;  // each pet's attack speed, in 1/10000
  std::vector<int64_t> petAttacks;
  const int code = engine::AppHost::Run(options, [&](float delta) {
    const int64_t frame = engine::AppHost::frameCount();
    if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    if (phase == 0 && frame >= 90 && WindowUI::IsWindowOpened(WindowID::WindowID_Main)) {
      Gear(*LocalSave::Instance());
      if (e2e::PressPlayWith(1001)) phase = 1;
    }
    EntityHero* hero = BattleLogic::Self();
    if (phase == 1 && hero != nullptr && WindowUI::IsWindowOpened(WindowID::WindowID_Battle) &&
        hero->m_EntityData->MaxHP > 0) {
      maxHp = hero->m_EntityData->MaxHP;
      attack = hero->m_EntityData->attribute.AttackValue.ValueCount();
      skills = hero->GetSkillList();
      pieceSkills = hero->equipskills;
      hero->m_EntityData->ForEachBaby(
          [&](EntityBabyBase* pet) {
            petSpeeds.push_back(pet->m_EntityData->attribute.AttackSpeed.mValuePercent);
            petAttacks.push_back(pet->m_EntityData->attribute.AttackValue.ValueCount());
          });
      phase = 2;
    }
    engine::FrameLoop::Step(delta);
    if (phase == 2) engine::Application::Quit();
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(phase, 2);
  // HP: the hero row's 600, level 25 at Common (600 + (30 + 40) x 24 = 2280), card 102 at level 3
  // (50 + 2 x 25 = 100), the moon stone at tier 2 (50 x 1.5 = 75).
  EXPECT_EQ(maxHp, 600 + 2280 + 100 + 75);
  // Attack: level 25 at Common (100 + (5 + 8) x 24 = 412), its level-20 bonus (20), the bow (60 + 2 x 12),
  // the bat (10), card 101 at level 2 (10 + 5).
  EXPECT_EQ(attack, 412 + 20 + 84 + 10 + 15);
  EXPECT_EQ(petSpeeds, std::vector<int64_t>{500});
  // The bat's pet skill ties its attack to a fifth of the hero's.
  EXPECT_EQ(petAttacks, std::vector<int64_t>{attack / 5});
  EXPECT_NE(std::find(pieceSkills.begin(), pieceSkills.end(), 1000031), pieceSkills.end());
  EXPECT_NE(std::find(skills.begin(), skills.end(), 1000212), skills.end());
  if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
