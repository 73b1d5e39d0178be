// The shipped design tables hold together: every model builds without a report (and a second build adds
// nothing), every id one table names has its row in the other, and every reward they give can be granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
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
#include "tests/tables/TablesTestSupport.h"

namespace {

LocalModelManager& Shipped() {
  tables_test::LoadShippedTables();
  return LocalModelManager::Instance();
}

// Whether the atlas content/Atlas/<atlas>.json lists the sprite.
bool AtlasHas(const std::string& atlas, const std::string& sprite) {
  const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/Atlas/" + atlas + ".json");
  return text.has_value() && engine::Json::parse(*text)["sprites"].contains(sprite);
}

// Whether a reward can be granted: a known currency, an item, card, hero or selection that has its row.
void ExpectGrantable(const DropModel::DropData& reward, const std::string& where) {
  LocalModelManager& m = Shipped();
  const int32_t id = reward.id;
  switch (reward.type) {
    case PropType::eCurrency: {
      const bool known = (id >= 1 && id <= 9) || id == 21 || id == 22 || (id >= 101 && id <= 108) || reward.is_random_equip_with_pos() ||
                         (id >= 201 && id <= 204) || id == 301 || (id >= 601 && id <= 604) || (id >= 1001 && id <= 1003) || id == 2001;
      EXPECT_TRUE(known) << where << ": currency " << id;
      if (reward.is_random_equip_with_pos()) {
        const int32_t code = id - 100;
        EXPECT_FALSE(m.EquipStatModel().GetSIDPersonalOffer(100 + code).empty()) << where << ": no piece for code " << id;
      }
      if (id >= 101 && id <= 108) {
        EXPECT_NE(m.EquipStatModel().GetQuality(id - 100), nullptr) << where << ": no piece of quality " << id - 100;
      }
      break;
    }
    case PropType::eEquip: EXPECT_NE(m.EquipStatModel().GetBeanById(id), nullptr) << where << ": item " << id; break;
    case PropType::eCard: EXPECT_NE(m.TalentStatModel().GetBeanById(id), nullptr) << where << ": card " << id; break;
    case PropType::eHero: EXPECT_NE(m.HeroStatModel().GetBeanById(id), nullptr) << where << ": hero " << id; break;
    case PropType::eRewardSelection: EXPECT_NE(m.RewardSelectionModel().GetBeanById(id), nullptr) << where << ": selection " << id; break;
    default: ADD_FAILURE() << where << ": reward kind " << static_cast<int32_t>(reward.type);
  }
  EXPECT_GT(reward.count, 0) << where;
}

void ExpectGrantable(const std::vector<std::string>& texts, const std::string& where) {
  for (const DropModel::DropData& reward : DropModel::GetDropDatas(texts)) ExpectGrantable(reward, where);
}

TEST(ShippedContent, EveryModelIsBuiltOnce) {
  LocalModelManager& m = Shipped();
  const size_t characters = m.CharacterStatModel().GetAllBeans().size();
  const size_t heroes = m.HeroStatModel().GetAllBeans().size();
  const size_t equipment = m.EquipStatModel().GetAllBeans().size();
  const size_t modes = m.ActivityModel().GetDifficults().size();
  const size_t towers = m.TowerModel().GetAllBeans().size();
  const size_t skills = m.SkillChapterModel().GetAllBeans().size();
  const size_t levels = m.AccountLevelModel().GetMaxLevel();
  const size_t shop = m.ShopModel().GetAllBeans().size();
  EXPECT_GT(characters * heroes * equipment * modes * towers * skills * levels * shop, 0u);
  engine::LogCapture log;
  m.Init();  // a second build adds no row anywhere
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_EQ(m.CharacterStatModel().GetAllBeans().size(), characters);
  EXPECT_EQ(m.HeroStatModel().GetAllBeans().size(), heroes);
  EXPECT_EQ(m.EquipStatModel().GetAllBeans().size(), equipment);
  EXPECT_EQ(m.ActivityModel().GetDifficults().size(), modes);
  EXPECT_EQ(m.TowerModel().GetAllBeans().size(), towers);
  EXPECT_EQ(m.SkillChapterModel().GetAllBeans().size(), skills);
  EXPECT_EQ(m.AccountLevelModel().GetMaxLevel(), static_cast<int32_t>(levels));
  EXPECT_EQ(m.ShopModel().GetAllBeans().size(), shop);
}

TEST(ShippedContent, ChaptersMonstersAndDrops) {
  LocalModelManager& m = Shipped();
  const ChapterStatModel& stats = m.ChapterStatModel();
  ASSERT_GE(stats.GetTotalChapter(), 1);
  for (int32_t chapter = 1; chapter <= stats.GetTotalChapter(); ++chapter) {
    EXPECT_EQ(stats.GetBeanByChapter(chapter).ID, 100 + chapter);
    EXPECT_GT(m.ChapterModel().GetChapter(chapter).Count, 0) << chapter;
    EXPECT_NE(m.DropFakeModel().GetBeanById(stats.GetEquipDropID(chapter)), nullptr) << chapter;
    EXPECT_NE(m.ChestEpicModel().GetBeanById(chapter), nullptr) << chapter;
    EXPECT_NE(m.ChestNormalModel().GetBeanById(chapter), nullptr) << chapter;
    EXPECT_NE(m.ShopMysticShowModel().GetBeanById(chapter), nullptr) << chapter;
    EXPECT_TRUE(m.LanguageModel().GetBeanDic().count("ChapterName_" + std::to_string(chapter))) << chapter;
    // Each room style the chapter names has its tile atlas and its first map template.
    for (const std::string& style : stats.GetBeanByChapter(chapter).StyleSequence) {
      const std::string content = DORVELIN_CONTENT_DIR;
      EXPECT_TRUE(engine::Files::Exists(content + "/Atlas/map" + style + ".json")) << chapter << " " << style;
      EXPECT_TRUE(engine::Files::Exists(content + "/Game/Map/Map" + style + "01.prefab")) << chapter << " " << style;
    }
  }
  for (const Soldier& soldier : m.SoldierModel().GetAllBeans()) {
    EXPECT_NE(m.CharacterStatModel().GetBeanById(soldier.CharID), nullptr) << soldier.CharID;
    EXPECT_NE(m.DropGoldModel().GetBeanById(soldier.GoldDropGold1), nullptr) << soldier.CharID;
  }
  for (const CharacterStat& kind : m.CharacterStatModel().GetAllBeans()) {
    if (kind.WeaponID != 0) {
      EXPECT_NE(m.WeaponStatModel().GetBeanById(kind.WeaponID), nullptr) << kind.CharID;
    }
    for (int32_t skill : kind.Skills) EXPECT_NE(m.SkillBattleModel().GetBeanById(skill), nullptr) << kind.CharID;
  }
  for (const DropFake& link : m.DropFakeModel().GetAllBeans()) {
    EXPECT_NE(m.DropModel().GetBeanById(link.DropID), nullptr) << link.ID;
    EXPECT_NE(m.DropFakeModel().GetBeanById(link.JumpDrop), nullptr) << link.ID;
  }
  for (const ChestEpic& chest : m.ChestEpicModel().GetAllBeans()) {
    for (int32_t drop : {chest.SingleDrop, chest.GiftDrop, chest.GuaranteeDrop}) EXPECT_NE(m.DropModel().GetBeanById(drop), nullptr) << drop;
  }
  // Every drop and gold pile rolls without a report and gives only what can be granted.
  engine::Random::InitState(7);
  engine::LogCapture log;
  for (const Drop& drop : m.DropModel().GetAllBeans()) {
    for (int i = 0; i < 50; ++i) {
      for (const auto& reward : m.DropModel().GetDropList(drop.DropID)) ExpectGrantable(reward, "drop " + std::to_string(drop.DropID));
    }
  }
  for (const DropGolds& gold : m.DropGoldModel().GetAllBeans()) EXPECT_FALSE(m.DropGoldModel().GetDropList(gold.ID).empty()) << gold.ID;
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST(ShippedContent, RewardsOfEveryTable) {
  LocalModelManager& m = Shipped();
  for (const BoxChapter& box : m.BoxChapterModel().GetAllBeans()) ExpectGrantable(box.Reward, "progress chest");
  for (const AccountLevel& level : m.AccountLevelModel().GetAllBeans()) ExpectGrantable(level.Rewards, "account level");
  for (const Tower& floor : m.TowerModel().GetAllBeans()) ExpectGrantable(floor.Reward, "tower floor");
  for (const EndlessReward& stage : m.EndlessRewardModel().GetAllBeans()) ExpectGrantable(stage.Rewards, "endless stage");
  for (const DailyLoginReward& day : m.DailyLoginRewardModel().GetAllBeans()) ExpectGrantable(day.Reward, "login day");
  for (const Shop& row : m.ShopModel().GetAllBeans()) ExpectGrantable(row.PackValue, "shop row " + std::to_string(row.ID));
  for (const GemFunding& row : m.GemFundingModel().GetAllBeans()) ExpectGrantable(row.PremiumReward, "gems fund");
  for (const ShardFunding& row : m.ShardFundingModel().GetAllBeans()) ExpectGrantable(row.PremiumReward, "shards fund");
  for (const QuestReward& chest : m.QuestRewardModel().GetAllBeans()) ExpectGrantable(chest.Reward, "quest chest");
  for (const EventBossReward& row : m.EventBossRewardModel().GetAllBeans()) ExpectGrantable(row.Rewards, "boss reward");
  for (const RecurringEventItemModel& row : m.RecurringEventModel().GetAllBeans()) ExpectGrantable(row.Rewards, "recurring event");
  BattlePassModel pass;
  pass.InitDefaultData();
  EXPECT_GT(pass.maxBPLevel(), 0);
  EXPECT_FALSE(pass.getExtraReward().empty());
  for (const BattlePass& level : pass.GetAllBeans()) {
    ExpectGrantable(level.FreeReward, "pass level");
    ExpectGrantable(level.PaidReward, "pass level");
  }
  engine::Random::InitState(11);
  engine::LogCapture log;
  for (int32_t chest = 601; chest <= 604; ++chest) {
    for (const auto& reward : m.BattlePassChestModel().GetRewardFromBPChest(chest)) ExpectGrantable(reward, "pass chest");
  }
  for (int32_t chapter = 1; chapter <= m.ChapterStatModel().GetTotalChapter(); ++chapter) {
    TableLinks::Get().Stage_GetCurrentChapter = [chapter] { return chapter; };
    for (ShopDailyType tab : {ShopDailyType::Ads, ShopDailyType::Daily, ShopDailyType::Weekly}) {
      const auto goods = m.ShopDailyModel().GetShopItems(tab);
      ASSERT_TRUE(goods.has_value());
      for (const ShopDailyItemModel* good : *goods) ExpectGrantable(DropModel::GetDropData(good->ProductId), "daily shop");
    }
    for (int32_t type = 1; type <= 6; ++type) EXPECT_EQ(m.ShopMysticModel().GetListByStage(chapter, type).size(),
                                                        static_cast<size_t>(ShopMysticModel::GetSellCount(type)));
  }
  TableLinks::Reset();
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_GT(m.ShopModel().buy_gold_diamond(2), 0);
  EXPECT_NE(m.ShopModel().GetBatllePassRecords(), nullptr);
  EXPECT_NE(m.ShopModel().GetGemsFundRecords(), nullptr);
  EXPECT_NE(m.ShopModel().GetShardsFundRecords(), nullptr);
}

// Every trigger can bring an offer; each offer has its Shop row with the same store product (the
// purchase finds the offer by it) and a basket whose selection slots have items to pick from.
TEST(ShippedContent, PersonalOffers) {
  LocalModelManager& m = Shipped();
  std::set<int32_t> triggers;
  bool slot = false;
  for (const PersonalOffer& offer : m.PersonalOfferModel().GetAllBeans()) {
    const std::string where = "personal offer " + std::to_string(offer.ID);
    triggers.insert(offer.EventTrigger);
    EXPECT_FALSE(offer.TargetUser.empty()) << where;
    EXPECT_GT(offer.TimeDuration, 0) << where;
    const Shop* row = m.ShopModel().GetBeanById(offer.ID);
    ASSERT_NE(row, nullptr) << where;
    EXPECT_EQ(row->ProductID, offer.ProductID) << where;
    EXPECT_TRUE(m.PersonalOfferModel().isPersonalOffer(row->ProductID)) << where;
    for (const DropModel::DropData& reward : m.PersonalOfferModel().GetReward(offer.ID)) {
      if (reward.type != PropType::ePersonalOffer) {
        ExpectGrantable(reward, where);
        continue;
      }
      slot = true;
      EXPECT_FALSE(m.EquipStatModel().GetSIDPersonalOffer(reward.id).empty()) << where << ": slot " << reward.id;
      EXPECT_GT(reward.count, 0) << where;
    }
    // The rules that read SpecialCondition find the values they need.
    if (offer.EventTrigger == 1) {
      EXPECT_EQ(offer.SpecialCondition.size(), 1u) << where;
    }
    if (offer.EventTrigger == 2) {
      ASSERT_EQ(offer.SpecialCondition.size(), 2u) << where;
      EXPECT_LE(offer.SpecialCondition[0], offer.SpecialCondition[1]) << where;
    }
  }
  EXPECT_EQ(triggers, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(slot);
}

// The gem pass has a step for every chapter that can be passed (all but the last), the shard pass only
// steps on floors the tower has; every reward of both can be granted.
TEST(ShippedContent, FundingPassStepsMatchTheChaptersAndTheTower) {
  LocalModelManager& m = Shipped();
  std::vector<int32_t> chapters, expected;
  for (const GemFunding& row : m.GemFundingModel().GetAllBeans()) {
    chapters.push_back(row.Chapter);
    ExpectGrantable(row.FreeReward, "gems fund");
  }
  for (int32_t chapter = 1; chapter < m.ChapterStatModel().GetTotalChapter(); ++chapter) expected.push_back(chapter);
  EXPECT_EQ(chapters, expected);
  ASSERT_FALSE(m.ShardFundingModel().GetAllBeans().empty());
  for (const ShardFunding& row : m.ShardFundingModel().GetAllBeans()) {
    const int32_t floorId = 10010000 + row.Level;
    EXPECT_TRUE(std::any_of(m.TowerModel().GetAllBeans().begin(), m.TowerModel().GetAllBeans().end(),
                            [floorId](const Tower& floor) { return floor.ID == floorId; }))
        << row.Level;
    ExpectGrantable(row.FreeReward, "shards fund");
    if (row.isSpecialShard) EXPECT_GT(row.SpecialShardNum, 0) << row.Level;
  }
}

TEST(ShippedContent, SkillsHeroesAndTexts) {
  LocalModelManager& m = Shipped();
  const SkillBattleModel& skills = m.SkillBattleModel();
  auto expectSkill = [&](int32_t id, const char* where) { EXPECT_NE(skills.GetBeanById(id), nullptr) << where << " " << id; };
  for (const Skill& s : m.SkillChapterModel().GetAllBeans()) expectSkill(s.SkillID, "chapter pool");
  for (const Skill& s : m.SkillDailyModel().GetAllBeans()) expectSkill(s.SkillID, "daily pool");
  for (const Skill& s : m.SkillDefenseModeModel().GetAllBeans()) expectSkill(s.SkillID, "defence pool");
  for (const SkillMagician& s : m.SkillMagicianModel().GetAllBeans()) expectSkill(s.SkillID, "magician");
  for (const SkillAngel& s : m.SkillAngelModel().GetAllBeans()) expectSkill(s.GetID, "angel");
  for (const SkillWheel& s : m.SkillWheelModel().GetAllBeans()) expectSkill(s.GetID, "wheel");
  for (const SkillSlotFirst& s : m.SkillSlotFirstModel().GetAllBeans()) EXPECT_NE(m.SkillChapterModel().GetBeanById(s.SkillID), nullptr);
  for (const SkillBattle& s : skills.GetAllBeans()) {
    for (int32_t effect : s.Effects) EXPECT_NE(m.SkillAloneModel().GetBeanById(effect), nullptr) << s.SkillID;
    for (int32_t buff : s.Debuffs) EXPECT_NE(m.BuffAloneModel().GetBeanById(buff), nullptr) << s.SkillID;
    if (s.LearnEffectID != 0) {
      EXPECT_NE(m.FxModel().GetBeanById(s.LearnEffectID), nullptr) << s.SkillID;
    }
  }
  for (const SkillDemon& demon : m.SkillDemonModel().GetAllBeans()) {
    expectSkill(demon.GetID, "demon");
    for (int32_t lose : demon.Loses) {
      const SkillDemonCost* cost = m.SkillDemonCostModel().GetBeanById(lose);
      ASSERT_NE(cost, nullptr) << lose;
      EXPECT_NE(m.MapDropModel().GetBeanById(cost->LoseID), nullptr) << lose;
      EXPECT_TRUE(m.LanguageModel().GetBeanDic().count(cost->Content1)) << cost->Content1;
    }
  }
  for (const Tower& floor : m.TowerModel().GetAllBeans()) {
    EXPECT_FALSE(m.TowerSkillPoolModel().GetListSkillById(floor.SkillPool).empty()) << floor.ID;
    for (int32_t event : floor.Event) expectSkill(m.TowerEventModel().GetBeanById(event)->Args, "tower event");
  }
  for (const TowerSkillPool& pool : m.TowerSkillPoolModel().GetAllBeans()) {
    for (const Skill& s : m.TowerSkillPoolModel().GetListSkillById(pool.ID)) expectSkill(s.SkillID, "tower pool");
  }
  for (const HeroStat& hero : m.HeroStatModel().GetAllBeans()) {
    EXPECT_NE(m.EquipStatModel().GetBeanById(hero.DefaultEquipID), nullptr) << hero.Name;
    EXPECT_NE(m.EquipStatModel().GetBeanById(hero.AscendNeed), nullptr) << hero.Name;
    EXPECT_NE(m.HeroRarityBonusModel().GetBeanById(hero.ID), nullptr) << hero.Name;
    EXPECT_NE(m.HeroAscendModel().GetBeanByRarity(hero.Rarity), nullptr) << hero.Name;
    EXPECT_NE(m.WeaponStatModel().GetBeanById(hero.WeaponID), nullptr) << hero.Name;
    EXPECT_NE(m.CharacterStatModel().GetBeanById(hero.ID), nullptr) << hero.Name;  // its battle body
    EXPECT_TRUE(AtlasHas("heros", hero.HeroIcon)) << hero.Name << " " << hero.HeroIcon;
  }
  EXPECT_EQ(m.HeroAscendModel().GetBeanByRarity(static_cast<int32_t>(m.HeroAscendModel().MaxRarity()))->FragmentAscendNext, -1);
  for (const Artifact& artifact : m.ArtifactModel().GetAllBean()) {
    const EquipStat* fragment = m.EquipStatModel().GetBeanById(artifact.FragmentID);
    ASSERT_NE(fragment, nullptr) << artifact.Name;
    EXPECT_EQ(fragment->PropType, 4) << artifact.Name;
    for (int32_t skill : {artifact.Tier_1, artifact.Tier_2, artifact.Tier_3, artifact.Tier_4, artifact.Tier_5}) expectSkill(skill, "artifact");
  }
  // Every stat an equipment piece shows has its display name.
  for (const EquipStat& piece : m.EquipStatModel().GetAllBeans()) {
    EXPECT_EQ(piece.Attributes.size(), piece.AttributesUp.size()) << piece.Id;
    for (const std::string& text : piece.Attributes) {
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
  const std::vector<std::string Language::*> languages = {
      &Language::CN_s, &Language::CN_t, &Language::EN, &Language::FR, &Language::DE, &Language::ID, &Language::JP,
      &Language::KR, &Language::PT_BR, &Language::RU, &Language::ES_ES, &Language::VN, &Language::TH};
  auto expectOwnNames = [&](const std::vector<int32_t>& offered, const std::string& where) {
    std::vector<std::map<std::string, int32_t>> named(languages.size());
    for (int32_t id : offered) {
      const SkillBattle* row = m.SkillBattleModel().GetBeanById(id);
      ASSERT_NE(row, nullptr) << where << " " << id;
      EXPECT_TRUE(AtlasHas("skillicon", std::to_string(row->SkillIcon))) << where << " " << id;
      const auto text = texts.find("技能名称" + std::to_string(row->SkillIcon));
      ASSERT_NE(text, texts.end()) << where << " " << id << " has no name text";
      for (size_t l = 0; l < languages.size(); ++l) {
        const std::string& name = text->second->*languages[l];
        EXPECT_FALSE(name.empty()) << where << " " << id << " language " << l;
        const auto [at, fresh] = named[l].emplace(name, id);
        EXPECT_TRUE(fresh) << where << ": " << id << " and " << at->second << " both read \"" << name << "\"";
      }
    }
  };
  int32_t lastChapter = 1;
  for (const Skill& s : m.SkillChapterModel().GetAllBeans()) lastChapter = std::max(lastChapter, s.UnlockStage);
  for (int32_t chapter = 1; chapter <= lastChapter; ++chapter) {
    std::vector<int32_t> offered;
    for (const Skill& s : m.SkillChapterModel().GetAllBeans())
      if (s.UnlockStage <= chapter && s.Weight > 0) offered.push_back(s.SkillID);
    expectOwnNames(offered, "chapter " + std::to_string(chapter));
  }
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
  auto hasText = [&](const std::string& tid) { return texts.count(tid) > 0; };
  constexpr int32_t kFragmentOffset = 29200;
  for (const HeroStat& hero : m.HeroStatModel().GetAllBeans()) {
    EXPECT_TRUE(hasText(hero.Name + "_hero_name")) << hero.Name;
    EXPECT_EQ(hero.AscendNeed, hero.ID + kFragmentOffset) << hero.Name;
    EXPECT_GE(hero.SkillUpgradeStep, 1) << hero.Name;
    const EquipStat* start = m.EquipStatModel().GetBeanById(hero.DefaultEquipID);
    ASSERT_NE(start, nullptr) << hero.Name;
    EXPECT_TRUE(start->Class == 0 || start->Class == hero.Class) << hero.Name << " cannot wear its starting piece";
    for (int32_t level = 1; level <= 5; ++level) {
      EXPECT_NE(m.SkillBattleModel().GetBeanById(9000000 + hero.ID * 10 + level), nullptr) << hero.Name << " passive " << level;
      if (level <= 4) EXPECT_NE(m.SkillBattleModel().GetBeanById(9100000 + hero.ID * 10 + level), nullptr) << hero.Name << " active " << level;
    }
  }
  int32_t topLevel = 0;
  std::set<int32_t> qualities, classes;
  for (const EquipStat& piece : m.EquipStatModel().GetAllBeans()) {
    const int32_t base = piece.Overlying != 0 ? piece.Id : piece.Id / 100 * 100 + 1;
    EXPECT_TRUE(hasText("装备名称" + std::to_string(base))) << piece.Id;
    EXPECT_TRUE(hasText("装备描述" + std::to_string(base))) << piece.Id;
    EXPECT_TRUE(AtlasHas("equips", std::to_string(piece.EquipIcon))) << piece.Id;
    EXPECT_TRUE(hasText("equip_quality_" + std::to_string(piece.Quality))) << piece.Id;
    if (piece.Overlying != 0) continue;
    topLevel = std::max(topLevel, piece.MaxLevel);
    qualities.insert(piece.Quality);
    classes.insert(piece.Class);
    EXPECT_EQ(piece.BreakNeed, 3) << piece.Id;
    for (const std::string& entry : piece.AdditionSkills) {
      if (auto id = engine::Culture::ParseInt32(entry)) {
        EXPECT_NE(m.SkillBattleModel().GetBeanById(*id), nullptr) << piece.Id;
        EXPECT_TRUE(hasText("技能描述" + std::to_string(*id))) << piece.Id << " " << *id;  // its line on the piece
      }
    }
    if (piece.Position == EquipStat::kPetPosition) EXPECT_NE(m.SkillBattleModel().GetBeanById(piece.Id), nullptr) << piece.Id;
  }
  EXPECT_EQ(qualities, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(classes.count(0) && classes.size() > 1) << "pieces for every hero and pieces of one class";
  EXPECT_NE(m.EquipUpgradeModel().GetBeanById(topLevel - 1), nullptr) << topLevel;
  for (const Artifact& artifact : m.ArtifactModel().GetAllBean()) {
    for (const char* part : {"name", "desc", "unlock", "stat_1", "stat_2", "tier_1", "tier_3", "tier_5"}) {
      EXPECT_TRUE(hasText("artifact_" + std::to_string(artifact.ID) + "_" + part)) << artifact.ID << " " << part;
    }
  }
  for (const TalentStat& card : m.TalentStatModel().GetAllBeans()) {
    for (const std::string& text : card.BaseAttributes) {
      EXPECT_TRUE(hasText("Up_" + MapGoods::GetGoodData(text).goodType)) << card.GroupID << " " << text;
    }
  }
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
    if (fx != 0) EXPECT_NE(m.FxModel().GetBeanById(fx), nullptr) << where << ": effect " << fx;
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
  const std::regex fxKey("(Fx|Effect)$");
  for (const std::string& file : engine::Files::List(std::string(DORVELIN_CONTENT_DIR) + "/settings")) {
    if (file.size() < 5 || file.substr(file.size() - 5) != ".json") continue;
    const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/settings/" + file);
    ASSERT_TRUE(text.has_value()) << file;
    std::function<void(const engine::Json&, const std::string&)> walk = [&](const engine::Json& node, const std::string& key) {
      if (node.is_object()) {
        for (const auto& [k, v] : node.items()) walk(v, k);
      } else if (node.is_array()) {
        for (const engine::Json& v : node) walk(v, key);
      } else if (node.is_number_integer() && std::regex_search(key, fxKey)) {
        expectEffect(node.get<int32_t>(), file + ": " + key);
      }
    };
    walk(engine::Json::parse(*text), "");
  }
}

TEST(ShippedContent, IdsTheGameNamesHaveRows) {
  LocalModelManager& m = Shipped();
  EXPECT_NE(m.HeroStatModel().GetBeanById(1008), nullptr) << "the hero unlocking chapter 2 brings";
  EXPECT_NE(m.BuffAloneModel().GetBeanById(1020), nullptr) << "the buff floor's buff";
  // Settings name buffs by keys ending in "Buff" or "Debuff", with a suffix of digits at most.
  const std::regex buffKey("(Buff|Debuff)[0-9]*$");
  for (const char* file : {"battlerun", "monsters", "skills"}) {
    const auto text = engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/settings/" + file + ".json");
    ASSERT_TRUE(text.has_value()) << file;
    std::function<void(const engine::Json&, const std::string&)> walk = [&](const engine::Json& node, const std::string& key) {
      if (node.is_object()) {
        for (const auto& [k, v] : node.items()) walk(v, k);
      } else if (node.is_array()) {
        for (const engine::Json& v : node) walk(v, key);
      } else if (node.is_number_integer() && std::regex_search(key, buffKey)) {
        EXPECT_NE(m.BuffAloneModel().GetBeanById(node.get<int32_t>()), nullptr) << file << ": " << key << " " << node;
      }
    };
    walk(engine::Json::parse(*text), "");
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
