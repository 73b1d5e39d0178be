// The effects the shipped tables name have their templates, the ids the game itself names have their rows,
// and the progress records find theirs (the rest of the shipped tables: ShippedContentTest.cpp and
// ShippedContentTextsTest.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/culture/Culture.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/SeasonModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/tables/models/SkillModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"
#include "tests/tables/ShippedContentSupport.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

LocalModelManager& Shipped() {
  tables_test::LoadShippedTables();
  return LocalModelManager::Instance();
}

// The ids the game itself names, in its code and its settings, have their rows: a chapter-2 unlock that
// brings a hero without a row, or a trap that sends a buff without one, fails in every run that meets it.
// Every effect row's template is shipped (a missing one is silently nothing each time it plays), and
// every effect a table or a setting names has its row: a hit plays the struck one's and the weapon's hit
// effects, a bullet's end its own, a buff its aura, a skill its learn and create effects.
TEST(ShippedContent, EffectsTheTablesNameHaveTheirTemplates) {
  LocalModelManager& m = Shipped();
  const ConfigManager& tables = ConfigManager::Instance();
  ASSERT_TRUE(tables.configFx && tables.configBuffAlone && tables.configSkillAlone);
  for (const ConfigFxRecord& row : tables.configFx->GetAllConfig()) {
    EXPECT_TRUE(engine::Files::Exists(std::string(DORVELIN_CONTENT_DIR) + "/" + row.Path + ".prefab"))
        << "effect " << row.FxID << " " << row.Path;
  }
  auto expectEffect = [&](int32_t fx, const std::string& where) {
    if (fx != 0) { EXPECT_NE(m.FxModel().GetBeanById(fx), nullptr) << where << ": effect " << fx; }
  };
  for (const CharacterStat& c : m.CharacterStatModel().GetAllBeans())
    expectEffect(c.HittedEffectID, "character " + std::to_string(c.CharID));
  for (const WeaponStat& w : m.WeaponStatModel().GetAllBeans()) {
    expectEffect(w.HittedEffectID, "weapon " + std::to_string(w.WeaponID));
    expectEffect(w.DeadEffectID, "weapon " + std::to_string(w.WeaponID) + " end");
  }
  for (const ConfigBuffAloneRecord& b : tables.configBuffAlone->GetAllConfig()) expectEffect(b.FxId, "buff " + std::to_string(b.BuffID));
  for (const ConfigSkillAloneRecord& s : tables.configSkillAlone->GetAllConfig())
    expectEffect(s.CreateEffectID, "skill " + std::to_string(s.SkillID));
  for (const SkillBattle& s : m.SkillBattleModel().GetAllBeans())
    expectEffect(s.LearnEffectID, "learned skill " + std::to_string(s.SkillID));
  // Settings name effect rows by keys ending in "Fx" or "Effect" (an effect given by its path is a text).
  const std::string fxKey = "(Fx|Effect)$";
  for (const std::string& file : engine::Files::List(std::string(DORVELIN_CONTENT_DIR) + "/settings")) {
    if (file.size() < 5 || file.substr(file.size() - 5) != ".json") continue;
    const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/settings/" + file);
    ASSERT_TRUE(text.has_value()) << file;
    tables_test::ForEachKeyedInteger(*text, fxKey, [&](const std::string& key, int32_t value, const std::string&) {
      expectEffect(value, file + ": " + key);
    });
  }
}

TEST(ShippedContent, IdsTheGameNamesHaveRows) {
  LocalModelManager& m = Shipped();
  EXPECT_NE(m.HeroStatModel().GetBeanById(1008), nullptr) << "the hero unlocking chapter 2 brings";
  EXPECT_NE(m.BuffAloneModel().GetBeanById(1020), nullptr) << "the buff floor's buff";
  // Settings name buffs by keys ending in "Buff" or "Debuff", with a suffix of digits at most.
  const std::string buffKey = "(Buff|Debuff)[0-9]*$";
  for (const char* file : {"battlerun", "monsters", "skills"}) {
    const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/settings/" + file + ".json");
    ASSERT_TRUE(text.has_value()) << file;
    tables_test::ForEachKeyedInteger(*text, buffKey, [&](const std::string& key, int32_t value, const std::string& written) {
      EXPECT_NE(m.BuffAloneModel().GetBeanById(value), nullptr) << file << ": " << key << " " << written;
    });
  }
}

}  // namespace

// The progress records read the tables by rules the tables must keep: a daily quest is found by its
// action's number, the point chests and calendar days by their numbers, each achievement by its kind.
namespace {

TEST(ShippedContent, ProgressRecordsFindTheirRows) {
  LocalModelManager& m = Shipped();
  constexpr int32_t kLastQuestProp = 18;  // WatchAds
  for (const Quest& quest : m.QuestModel().GetAllBeans()) {
    EXPECT_GE(quest.Property, 0) << quest.ID;
    EXPECT_LE(quest.Property, kLastQuestProp) << quest.ID;
    if (quest.Type == QuestType::Daily) {
      EXPECT_EQ(quest.ID, quest.Property) << "daily quest " << quest.ID;
    }
  }
  for (int32_t points : {20, 40, 60, 80, 100}) {
    for (int32_t stages : {0, 1, 10, 11, 500}) {
      TableLinks::Get().TotalStageCleared = [stages] { return stages; };
      EXPECT_FALSE(m.QuestRewardModel().GetDrops(points).empty()) << points << " points at " << stages << " stages";
    }
  }
  TableLinks::Reset();
  int32_t day = 0;
  for (const DailyLoginReward& row : m.DailyLoginRewardModel().GetAllBeans()) {
    ++day;
    EXPECT_EQ(row.ID, day);
    EXPECT_EQ(row.Day, day);
  }
  EXPECT_GT(day, 0);
  ConfigAchivement* achievements = ConfigManager::Instance().configAchivement.get();
  ASSERT_NE(achievements, nullptr);
  const char* kinds[] = {"ClearNormalStage", "UpgradeTalent",      "UpgradeEquipment", "GetHero",       "UpgradeHero",
                         "ReachLevel",       "ClearNormalChapter", "CompleteTower",    "UnlockArtifact"};
  for (int32_t kind = 0; kind < 9; ++kind) {
    const ConfigAchivementRecord* row = achievements->GetConfigByProperty(kinds[kind]);
    ASSERT_NE(row, nullptr) << kinds[kind];
    EXPECT_EQ(row->id, kind) << kinds[kind];
    if (kind == 0) {
      EXPECT_NE(m.BoxChapterModel().GetBeanByTotalStage(row->activationValue), nullptr) << "a chapter chest's total";
    }
  }
  const DailyType* bossEvent = m.DailyTypeModel().GetBeanByID(501);
  ASSERT_NE(bossEvent, nullptr);
  EXPECT_TRUE(bossEvent->Show) << "the boss event is offered";
  EXPECT_NE(m.DailyTypeModel().GetBeanByID(601), nullptr) << "the twin-boss mode has its row";
}

}  // namespace