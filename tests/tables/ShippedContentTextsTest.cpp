// The shipped tables' skills, heroes and pieces hold together with the game's pictures and every
// language's texts (the tables' ids and rewards among themselves: ShippedContentTest.cpp; the effects
// and the ids the game names: ShippedContentIdsTest.cpp).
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

// Walks the loaded tables row by row and follows each reference to where it must lead: an id to a
// row of another table, a text key to the language dictionary, a picture name to its atlas. Each
// test starts by calling Shipped(), which loads the tables before handing out the shared manager,
// so a test does not depend on another having run first. EXPECT is used where the loop can go on
// and report further broken rows, with the row's id or name in the message. ASSERT guards pointers
// and iterators that the next lines dereference.
LocalModelManager& Shipped() {
  tables_test::LoadShippedTables();
  return LocalModelManager::Instance();
}

using tables_test::AtlasHas;

TEST(ShippedContent, SkillsHeroesAndTexts) {
  LocalModelManager& m = Shipped();
  const SkillBattleModel& skills = m.SkillBattleModel();
  // Looks the id up in the battle table, where a skill's actual row lives; the second argument
  // only labels which pool held the dangling id.
  auto expectSkill = [&](int32_t id, const char* where) { EXPECT_NE(skills.GetBeanById(id), nullptr) << where << " " << id; };
  for (const Skill& s : m.SkillChapterModel().GetAllBeans()) expectSkill(s.SkillID, "chapter pool");
  for (const Skill& s : m.SkillDailyModel().GetAllBeans()) expectSkill(s.SkillID, "daily pool");
  for (const Skill& s : m.SkillDefenseModeModel().GetAllBeans()) expectSkill(s.SkillID, "defence pool");
  for (const SkillMagician& s : m.SkillMagicianModel().GetAllBeans()) expectSkill(s.SkillID, "magician");
  for (const SkillAngel& s : m.SkillAngelModel().GetAllBeans()) expectSkill(s.GetID, "angel");
  for (const SkillWheel& s : m.SkillWheelModel().GetAllBeans()) expectSkill(s.GetID, "wheel");
  // First-slot skills are looked up in the chapter pool instead of the battle table. The chapter
  // loop above already ties that pool's ids to battle rows, so both steps are covered.
  for (const SkillSlotFirst& s : m.SkillSlotFirstModel().GetAllBeans()) EXPECT_NE(m.SkillChapterModel().GetBeanById(s.SkillID), nullptr);
  for (const SkillBattle& s : skills.GetAllBeans()) {
    for (int32_t effect : s.Effects) EXPECT_NE(m.SkillAloneModel().GetBeanById(effect), nullptr) << s.SkillID;
    for (int32_t buff : s.Debuffs) EXPECT_NE(m.BuffAloneModel().GetBeanById(buff), nullptr) << s.SkillID;
    // 0 stands for no learn effect, so it is not looked up.
    if (s.LearnEffectID != 0) {
      EXPECT_NE(m.FxModel().GetBeanById(s.LearnEffectID), nullptr) << s.SkillID;
    }
  }
  for (const SkillDemon& demon : m.SkillDemonModel().GetAllBeans()) {
    expectSkill(demon.GetID, "demon");
    // A demon skill's price is reached in two steps: each entry of Loses is the id of a cost row,
    // and that row's LoseID must in turn be a map drop row. Content1 is itself a key into the
    // texts, not the text shown.
    for (int32_t lose : demon.Loses) {
      const SkillDemonCost* cost = m.SkillDemonCostModel().GetBeanById(lose);
      ASSERT_NE(cost, nullptr) << lose;
      EXPECT_NE(m.MapDropModel().GetBeanById(cost->LoseID), nullptr) << lose;
      EXPECT_TRUE(m.LanguageModel().GetBeanDic().count(cost->Content1)) << cost->Content1;
    }
  }
  for (const Tower& floor : m.TowerModel().GetAllBeans()) {
    // A floor names its pool by id, and a pool that is missing or has no skills would leave the
    // floor with nothing to offer. The skills inside the pools are checked by the next loop.
    EXPECT_FALSE(m.TowerSkillPoolModel().GetListSkillById(floor.SkillPool).empty()) << floor.ID;
    for (int32_t event : floor.Event) expectSkill(m.TowerEventModel().GetBeanById(event)->Args, "tower event");
  }
  for (const TowerSkillPool& pool : m.TowerSkillPoolModel().GetAllBeans()) {
    for (const Skill& s : m.TowerSkillPoolModel().GetListSkillById(pool.ID)) expectSkill(s.SkillID, "tower pool");
  }
  // The hero's own ID is also the key of its rarity bonus row and its character row, so a new hero
  // needs rows in those tables under the same number. DefaultEquipID and AscendNeed both point
  // into the equipment table.
  for (const HeroStat& hero : m.HeroStatModel().GetAllBeans()) {
    EXPECT_NE(m.EquipStatModel().GetBeanById(hero.DefaultEquipID), nullptr) << hero.Name;
    EXPECT_NE(m.EquipStatModel().GetBeanById(hero.AscendNeed), nullptr) << hero.Name;
    EXPECT_NE(m.HeroRarityBonusModel().GetBeanById(hero.ID), nullptr) << hero.Name;
    EXPECT_NE(m.HeroAscendModel().GetBeanByRarity(hero.Rarity), nullptr) << hero.Name;
    EXPECT_NE(m.WeaponStatModel().GetBeanById(hero.WeaponID), nullptr) << hero.Name;
    EXPECT_NE(m.CharacterStatModel().GetBeanById(hero.ID), nullptr) << hero.Name;  // its battle body
    EXPECT_TRUE(AtlasHas("heros", hero.HeroIcon)) << hero.Name << " " << hero.HeroIcon;
  }
  // The highest rarity has no next step, which its row marks with -1 as the fragment cost.
  EXPECT_EQ(m.HeroAscendModel().GetBeanByRarity(static_cast<int32_t>(m.HeroAscendModel().MaxRarity()))->FragmentAscendNext, -1);
  for (const Artifact& artifact : m.ArtifactModel().GetAllBean()) {
    const EquipStat* fragment = m.EquipStatModel().GetBeanById(artifact.FragmentID);
    ASSERT_NE(fragment, nullptr) << artifact.Name;
    EXPECT_EQ(fragment->PropType, 4) << artifact.Name;
    for (int32_t skill : {artifact.Tier_1, artifact.Tier_2, artifact.Tier_3, artifact.Tier_4, artifact.Tier_5}) expectSkill(skill, "artifact");
  }
  // Every stat an equipment piece shows has its display name.
  for (const EquipStat& piece : m.EquipStatModel().GetAllBeans()) {
    // The two lists must have the same length: a piece with three Attributes and two AttributesUp
    // entries fails here.
    EXPECT_EQ(piece.Attributes.size(), piece.AttributesUp.size()) << piece.Id;
    for (const std::string& text : piece.Attributes) {
      // An attribute entry is a whole expression, so it is parsed first and only its goodType goes
      // into the text key.
      const std::string name = MapGoods::GetGoodData(text).goodType;
      EXPECT_TRUE(m.LanguageModel().GetBeanDic().count("Attr_" + name)) << piece.Id << " " << name;
    }
  }
  for (const Activity* challenge : m.ActivityModel().GetChallengeList()) EXPECT_FALSE(challenge->Args.empty()) << challenge->ID;
  for (const auto* mode : m.ActivityModel().GetDifficults()) {
    for (int32_t id : mode->mIds) EXPECT_GT(m.ActivityLevelModel().GetMaxLayer(id), 0) << id;
  }
  for (const DailyType* daily : m.DailyTypeModel().GetAllAvaiableBean()) {
    EXPECT_NE(m.DailyMissionModel().GetBeanByID(daily->FirstLevel), nullptr) << daily->ID;
    EXPECT_NE(m.DailyMissionStatModel().GetBeanByType(daily->ID), nullptr) << daily->ID;
  }
}

// A skill choice never shows two cards of one name: every skill a shipped chapter's pool offers (and
// each other pool: daily, defence, tower floors; and each weapon's own skill) has its own name text, in
// every language, and its icon. The name is looked
// up by the skill's icon, so two distinct skills never share an icon either.
TEST(ShippedContent, EverySkillAChapterOffersHasItsOwnNameInEveryLanguage) {
  LocalModelManager& m = Shipped();
  const auto& texts = m.LanguageModel().GetBeanDic();
  // Pointers to members let one loop read the same row in each language. The position in this list
  // is the number printed on failure, so language 2 is EN. A language column added to the table is
  // not checked until it is listed here.
  const std::vector<std::string Language::*> languages = {
      &Language::CN_s, &Language::CN_t, &Language::EN, &Language::FR, &Language::DE, &Language::ID, &Language::JP,
      &Language::KR, &Language::PT_BR, &Language::RU, &Language::ES_ES, &Language::VN, &Language::TH};
  // ASSERT inside this lambda leaves the lambda, not the test, so a broken row ends the check of
  // its own pool while the pools after it are still examined.
  auto expectOwnNames = [&](const std::vector<int32_t>& offered, const std::string& where) {
    // One name map per language, made anew for each call: two skills may share a name if they are
    // in different pools, and equal words in two languages do not clash.
    std::vector<std::map<std::string, int32_t>> named(languages.size());
    for (int32_t id : offered) {
      const SkillBattle* row = m.SkillBattleModel().GetBeanById(id);
      ASSERT_NE(row, nullptr) << where << " " << id;
      EXPECT_TRUE(AtlasHas("skillicon", std::to_string(row->SkillIcon))) << where << " " << id;
      // The key is built from the icon, not the skill id. Two skills with icon 1005 would both
      // find the same text and then collide in the map below.
      const auto text = texts.find("技能名称" + std::to_string(row->SkillIcon));
      ASSERT_NE(text, texts.end()) << where << " " << id << " has no name text";
      for (size_t l = 0; l < languages.size(); ++l) {
        const std::string& name = text->second->*languages[l];
        EXPECT_FALSE(name.empty()) << where << " " << id << " language " << l;
        // emplace keeps the first entry when the name is already there, so the message can show
        // both ids. An id listed twice in one pool fails as well, because its name is then met a
        // second time.
        const auto [at, fresh] = named[l].emplace(name, id);
        EXPECT_TRUE(fresh) << where << ": " << id << " and " << at->second << " both read \"" << name << "\"";
      }
    }
  };
  // Starting from 1 makes the loop below run at least once. Chapters past the highest UnlockStage
  // would offer the same skills as the last one, so the loop stops there.
  int32_t lastChapter = 1;
  for (const Skill& s : m.SkillChapterModel().GetAllBeans()) lastChapter = std::max(lastChapter, s.UnlockStage);
  for (int32_t chapter = 1; chapter <= lastChapter; ++chapter) {
    std::vector<int32_t> offered;
    // The pool grows with the chapters: a row with UnlockStage 3 is offered in chapter 3 and in
    // those after it. Rows of weight 0 cannot be drawn and are left out.
    for (const Skill& s : m.SkillChapterModel().GetAllBeans())
      if (s.UnlockStage <= chapter && s.Weight > 0) offered.push_back(s.SkillID);
    expectOwnNames(offered, "chapter " + std::to_string(chapter));
  }
  // Unlike the chapter lists above, these take each row whatever its weight, so a skill of weight
  // 0 still needs a name of its own here.
  auto ids = [](const auto& skills) {
    std::vector<int32_t> out;
    for (const Skill& s : skills) out.push_back(s.SkillID);
    return out;
  };
  expectOwnNames(ids(m.SkillDailyModel().GetAllBeans()), "the daily pool");
  expectOwnNames(ids(m.SkillDefenseModeModel().GetAllBeans()), "the defence pool");
  for (const TowerSkillPool& pool : m.TowerSkillPoolModel().GetAllBeans())
    expectOwnNames(ids(m.TowerSkillPoolModel().GetListSkillById(pool.ID)), "tower pool " + std::to_string(pool.ID));
  std::vector<int32_t> weapons;
  for (const SkillBattle& s : m.SkillBattleModel().GetAllBeans())
    if (SkillChapterModel::IsWeaponSkillID(s.SkillID)) weapons.push_back(s.SkillID);
  // The exact count keeps the check below from passing on an empty list, and has to change along
  // with the number of weapon skills.
  EXPECT_EQ(weapons.size(), 4u);
  expectOwnNames(weapons, "the weapons' skills");
}

// What the hero and equipment records read of a row has its text, its picture and its cost: a hero's
// name, fragment item (hero id + 29200), skill steps and a starting piece it can wear; each family's name and description, each
// quality's name and frame picture; the level costs up to one below the highest level cap; an addition
// skill's row and text; a pet's grant skill (the piece's own id); every artifact's texts and every card
// attribute's name.
TEST(ShippedContent, HeroAndEquipmentRowsHaveTheirTextsPicturesAndCosts) {
  LocalModelManager& m = Shipped();
  const auto& texts = m.LanguageModel().GetBeanDic();
  // Tells only whether the key exists; it does not look at whether a language's column is filled.
  auto hasText = [&](const std::string& tid) { return texts.count(tid) > 0; };
  constexpr int32_t kFragmentOffset = 29200;
  for (const HeroStat& hero : m.HeroStatModel().GetAllBeans()) {
    EXPECT_TRUE(hasText(hero.Name + "_hero_name")) << hero.Name;
    EXPECT_EQ(hero.AscendNeed, hero.ID + kFragmentOffset) << hero.Name;
    EXPECT_GE(hero.SkillUpgradeStep, 1) << hero.Name;
    const EquipStat* start = m.EquipStatModel().GetBeanById(hero.DefaultEquipID);
    ASSERT_NE(start, nullptr) << hero.Name;
    // Class 0 fits any hero; otherwise the piece's class must equal the hero's.
    EXPECT_TRUE(start->Class == 0 || start->Class == hero.Class) << hero.Name << " cannot wear its starting piece";
    // Skill ids are composed from the hero and the step: hero 12 at level 3 needs passive 9000123
    // and active 9100123. There are five passive steps but four active ones, hence the inner test.
    for (int32_t level = 1; level <= 5; ++level) {
      EXPECT_NE(m.SkillBattleModel().GetBeanById(9000000 + hero.ID * 10 + level), nullptr) << hero.Name << " passive " << level;
      if (level <= 4) { EXPECT_NE(m.SkillBattleModel().GetBeanById(9100000 + hero.ID * 10 + level), nullptr) << hero.Name << " active " << level; }
    }
  }
  int32_t topLevel = 0;
  std::set<int32_t> qualities, classes;
  for (const EquipStat& piece : m.EquipStatModel().GetAllBeans()) {
    // Pieces that stack have texts under their own id. The others share those of their family's
    // first piece: integer division drops the last two digits, so 1010304 becomes 1010300 and then
    // 1010301.
    const int32_t base = piece.Overlying != 0 ? piece.Id : piece.Id / 100 * 100 + 1;
    EXPECT_TRUE(hasText("装备名称" + std::to_string(base))) << piece.Id;
    EXPECT_TRUE(hasText("装备描述" + std::to_string(base))) << piece.Id;
    EXPECT_TRUE(AtlasHas("equips", std::to_string(piece.EquipIcon))) << piece.Id;
    EXPECT_TRUE(hasText("equip_quality_" + std::to_string(piece.Quality))) << piece.Id;
    // Stacking pieces leave here, after the text and picture checks. The level cap, qualities and
    // classes gathered below therefore come from wearable pieces alone.
    if (piece.Overlying != 0) continue;
    topLevel = std::max(topLevel, piece.MaxLevel);
    qualities.insert(piece.Quality);
    classes.insert(piece.Class);
    EXPECT_EQ(piece.BreakNeed, 3) << piece.Id;
    for (const std::string& entry : piece.AdditionSkills) {
      // Entries that do not parse as a number are passed over; the numeric ones are skill ids
      // needing both a battle row and a description.
      if (auto id = engine::Culture::ParseInt32(entry)) {
        EXPECT_NE(m.SkillBattleModel().GetBeanById(*id), nullptr) << piece.Id;
        EXPECT_TRUE(hasText("技能描述" + std::to_string(*id))) << piece.Id << " " << *id;  // its line on the piece
      }
    }
    if (piece.Position == EquipStat::kPetPosition) { EXPECT_NE(m.SkillBattleModel().GetBeanById(piece.Id), nullptr) << piece.Id; }
  }
  // Set equality fails both on a quality that no piece has and on a new one outside 1 to 7.
  EXPECT_EQ(qualities, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(classes.count(0) && classes.size() > 1) << "pieces for every hero and pieces of one class";
  // The cost row of a level pays for the step to the next, so a cap of 100 needs row 99 and no row
  // 100.
  EXPECT_NE(m.EquipUpgradeModel().GetBeanById(topLevel - 1), nullptr) << topLevel;
  for (const Artifact& artifact : m.ArtifactModel().GetAllBean()) {
    // Tiers 2 and 4 are not in this list, so no text is required for them, although the first test
    // requires a skill row for each of the five tiers.
    for (const char* part : {"name", "desc", "unlock", "stat_1", "stat_2", "tier_1", "tier_3", "tier_5"}) {
      EXPECT_TRUE(hasText("artifact_" + std::to_string(artifact.ID) + "_" + part)) << artifact.ID << " " << part;
    }
  }
  for (const TalentStat& card : m.TalentStatModel().GetAllBeans()) {
    // Card attributes use the prefix "Up_", separate from the "Attr_" texts of equipment, so a
    // stat used by both needs two texts.
    for (const std::string& text : card.BaseAttributes) {
      EXPECT_TRUE(hasText("Up_" + MapGoods::GetGoodData(text).goodType)) << card.GroupID << " " << text;
    }
  }
}

}  // namespace
