// The roster, the bag and the talent cards through the save: wear slots and their queries, what hero,
// equipment and card actions pay and report, the talent draw sequences and cost ladder, the idle-reward
// talent and the beginner's equipment guide.
#include "engine/base/Log.h"
#include "src/save/NetResponse.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/tables/GameConfig.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;

class HeroEquipTest : public save_test::SaveRulesEnv {
 protected:
  // Adds a piece to the bag and returns its unique id.
  std::string Add(LocalSave& save, int32_t equipId) {
    save.AddMaterial(equipId, 1);
    std::string id;
    for (const auto& [key, one] : save.GetEquips()->list) {
      if (one.EquipID == equipId && !one.IsWear()) id = key;
    }
    return id;
  }
  void Wear(LocalSave& save, const std::string& id, int32_t slot) { save.EquipWear(*save.GetEquipByUniqueID(id), slot); }
  EquipOne Probe(int32_t equipId) {
    EquipOne one;
    one.EquipID = equipId;
    return one;
  }
};

TEST_F(HeroEquipTest, TheSlotAPieceGoesTo) {
  LocalSave& save = Start();
  int32_t slot = 0;
  // A single-slot position answers its slot, taken or not.
  const std::string helm = Add(save, 5010101);
  Wear(save, helm, 2);
  EXPECT_TRUE(save.Equip_GetCanWearIndex(Probe(5010101), slot));
  EXPECT_EQ(slot, 2);
  // Pets take the first free pet slot.
  struct Case {
    bool slot4Taken, slot5Taken;
    bool found;
    int32_t slot;
  } cases[] = {{false, false, true, 4}, {true, false, true, 5}, {false, true, true, 4}, {true, true, false, -1}};
  const std::string owl = Add(save, 6010101);
  const std::string cat = Add(save, 6020101);
  for (const Case& c : cases) {
    save.EquipUnwear(owl);
    save.EquipUnwear(cat);
    if (c.slot4Taken) Wear(save, owl, 4);
    if (c.slot5Taken) Wear(save, cat, 5);
    EXPECT_EQ(save.Equip_GetCanWearIndex(Probe(6010102), slot), c.found);
    EXPECT_EQ(slot, c.slot);
  }
  // Two pets of one family (equipment id / 100) cannot be worn together.
  save.EquipUnwear(cat);
  EXPECT_FALSE(save.Equip_GetCanWear(Probe(6010102), 5));  // the owl family is in slot 4
  EXPECT_TRUE(save.Equip_GetCanWear(Probe(6020101), 5));
  EXPECT_EQ(save.Equip_GetPositionCount(6), 2);
  EXPECT_EQ(save.Equip_GetPositionCount(3), 0);
  EXPECT_EQ(save.Equip_GetCanWears(6), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(save.Equip_get_equip_babies().size(), 1u);
  // The bag on disk keeps the slots.
  auto bag = FileAfterWriter<LocalSave::EquipData>("localequip.txt");
  EXPECT_EQ(bag->wears[2], helm);
  EXPECT_EQ(bag->wears[4], owl);
}

TEST_F(HeroEquipTest, WornIconsAndClasses) {
  LocalSave& save = Start();
  EXPECT_EQ(save.Equip_GetWeapon(), 11);  // the start piece, worn in slot 0
  ASSERT_TRUE(save.Equip_GetWeaponUniqueID().has_value());
  EXPECT_EQ(save.Equip_GetCloth(), 0);
  save.GetEquips()->wears.resize(5);  // wearing is off below six slots
  EXPECT_EQ(save.Equip_GetWeapon(), 0);
  save.GetEquips()->wears.resize(6);
  // The selected hero 1001 is class 1: a class-0 piece fits anyone, a class-2 piece does not.
  EXPECT_TRUE(save.Equip_is_same_Class(Probe(1205)));
  EXPECT_TRUE(save.Equip_is_same_Class(Probe(1010101)));
  EXPECT_FALSE(save.Equip_is_same_Class(Probe(1020101)));
  EXPECT_FALSE(save.Equip_Weapon_SameClass("no such piece"));
  EXPECT_TRUE(save.Equip_Weapon_SameClass(*save.Equip_GetWeaponUniqueID()));
  // One unworn piece with a free slot that fits the hero.
  Add(save, 1205);
  Add(save, 1020101);
  EXPECT_EQ(save.Equip_GetCanWearCount(), 1);
  EXPECT_EQ(save.Equip_GetNewCount(), 2);
}

TEST_F(HeroEquipTest, HeroActionsPayAndReport) {
  engine::LogCapture log;
  int32_t heroGuides = 0, sound = 0;
  SaveLinks::Get().StartHeroGuide = [&] { ++heroGuides; };
  SaveLinks::Get().PlaySound = [&](int32_t id) { sound = id; };
  LocalSave& save = Start();
  EXPECT_EQ(save.GetHeroID(), 1001);
  EXPECT_EQ(save.GetUnlockedHeroCount(), 1);
  save.BuyHero(1002);
  EXPECT_TRUE(save.mHero()->IsContainHero(1002));
  EXPECT_NE(save.GetPropByID(1020101), nullptr);  // its default piece
  EXPECT_EQ(heroGuides, 1);
  EXPECT_TRUE(log.Contains("achievement 3 1"));

  save.AddMaterial(30105, 5);
  save.AddMaterial(30201, 12);
  save.userInfo->Gold = 1000;
  EXPECT_EQ(save.GetCanUpgradeHeroCount(), 2);
  save.UpgradeHero(1001);  // level 1: 100 gold, 2 soul stones
  EXPECT_EQ(save.GetHeroByID(1001)->Level, 2);
  EXPECT_EQ(save.GetSoulCount(), 3);
  EXPECT_EQ(save.userInfo->Gold, 900);
  EXPECT_EQ(save.mHero()->TotalUpgradeHeroTimes, 1);
  EXPECT_TRUE(log.Contains("context=Hero Upgrade"));
  EXPECT_TRUE(log.Contains("achievement 4 2"));
  EXPECT_TRUE(log.Contains("quest 6 1"));

  save.AscendHero(1001);  // rarity 1: 500 gold, 10 fragments
  EXPECT_EQ(save.GetHeroByID(1001)->CurrentRarity, 2);
  EXPECT_EQ(save.userInfo->Gold, 400);
  EXPECT_EQ(save.GetPropByID(30201)->Count, 2);
  EXPECT_EQ(sound, 1001 * 10 + 5000001);

  auto roster = FileAfterWriter<LocalSave::HeroData>("localhero.txt");
  EXPECT_EQ(roster->GetHeroOneById(1001)->Level, 2);
  EXPECT_EQ(roster->GetHeroOneById(1001)->CurrentRarity, 2);
  EXPECT_EQ(MainFileAfterWriter()->userInfo.Gold, 400);
}

// A grant that comes before the start-up load (a welcome-back reward, an early store answer) is kept
// apart and joins the loaded roster and bag: stacks add up, pieces and unlocked heroes are added.
TEST_F(HeroEquipTest, AGrantBeforeTheLoadIsKept) {
  Start().AddMaterial(30105, 2);
  DrainWriter();
  Restart();
  LocalSave& save = *LocalSave::Instance();
  engine::LogCapture log;
  save.AddMaterial(30105, 5);
  save.AddMaterial(5010101, 1);
  save.BuyHero(1002);
  EXPECT_TRUE(log.Contains("the bag was used before the save's start-up load")) << log.Text();
  save.InitData();
  EXPECT_EQ(save.GetSoulCount(), 7);
  EXPECT_NE(save.GetPropByID(5010101), nullptr);
  EXPECT_NE(save.GetPropByID(1020101), nullptr) << "the hero's default piece";
  EXPECT_TRUE(save.mHero()->IsContainHero(1001));
  EXPECT_TRUE(save.mHero()->IsContainHero(1002));
  LocalSave& again = Restarted();
  EXPECT_EQ(again.GetSoulCount(), 7);
  EXPECT_NE(again.GetPropByID(5010101), nullptr);
  EXPECT_TRUE(again.mHero()->IsContainHero(1002));
}

TEST_F(HeroEquipTest, EquipmentActionsReport) {
  engine::LogCapture log;
  LocalSave& save = Start();
  const std::string weapon = *save.Equip_GetWeaponUniqueID();
  save.EquipLevelUp(*save.GetEquipByUniqueID(weapon));
  EXPECT_EQ(save.GetEquipByUniqueID(weapon)->Level, 2);
  EXPECT_TRUE(log.Contains("achievement 2 2"));
  EXPECT_TRUE(log.Contains("quest 5 1"));
  // A stack empties and stays; a piece comes off and goes.
  save.AddMaterial(30101, 4);
  const std::string scrolls = save.GetPropByID(30101)->UniqueID;
  save.Equip_Remove(scrolls);
  EXPECT_EQ(save.GetPropByID(30101)->Count, 0);
  save.Equip_Remove(weapon);
  EXPECT_EQ(save.GetEquipByUniqueID(weapon), nullptr);
  EXPECT_FALSE(save.Equip_GetWeaponUniqueID().has_value());
  EXPECT_FALSE(save.Equip_can_drop_equipexp(30101));  // no piece left needs scrolls
  EXPECT_EQ(save.GetPropShowByID(30105).Count, 0);
  EXPECT_EQ(save.GetPropShowByID(30105).Level, 1);
  // Pieces fuse at three copies.
  for (int i = 0; i < 3; ++i) Add(save, 1205);
  EXPECT_EQ(save.Equip_can_combine_count(), 1);
  EXPECT_TRUE(save.Equip_can_combine(Probe(1205)));
}

TEST_F(HeroEquipTest, TalentDrawCostLadder) {
  LocalSave& save = Start();
  LocalSave::FakeCardCost& cost = *save.mFakeCardCost();
  cost.InitCount(3);
  EXPECT_EQ(cost.fakerid, 4);
  EXPECT_TRUE(Sent("MainUI_CardRedCountUpdate"));
  cost.AddCount();  // row 4 moves on at 5 draws
  EXPECT_EQ(cost.count, 4);
  EXPECT_EQ(cost.fakerid, 4);
  cost.AddCount();
  EXPECT_EQ(cost.count, 5);
  EXPECT_EQ(cost.fakerid, 5);
  EXPECT_EQ(save.Card_GetRandomGold(), 500);
  EXPECT_EQ(save.Card_GetNeedLevel(), 5);
  EXPECT_EQ(save.Card_GetRandomCount(), 5);
  EXPECT_EQ(MainFileAfterWriter()->mFakeCardCost.fakerid, 5);
}

TEST_F(HeroEquipTest, TalentCardsAndTheirScriptedDraws) {
  engine::LogCapture log;
  LocalSave& save = Start();
  // Every talent above group 100, at level 0.
  EXPECT_EQ(save.GetCardsCount(), 2);
  EXPECT_TRUE(save.GetNoCard());
  EXPECT_EQ(save.Card_GetHarvestGold(), 0);  // without the idle talent

  // Row 1001 serves 2 draws, then row 1002 serves 3.
  save.DropCard_Init(4);
  EXPECT_EQ(save.mBoxDropCard->dropid, 1002);
  EXPECT_EQ(save.mBoxDropCard->count, 2);
  const DropModel::DropData next = save.GetDropCardRandom();
  EXPECT_EQ(next.id, 108);
  save.GetCardSucceed();
  EXPECT_EQ(save.mBoxDropCard->dropid, 1003);
  EXPECT_EQ(save.mBoxDropCard->count, 0);

  int events = 0;
  auto token = LocalSave::CardUpdateEvent.Add([&] { ++events; });
  save.Card_ReceiveCard(next);
  EXPECT_EQ(save.GetCardByID(108)->level, 1);
  EXPECT_EQ(save.Card_GetHarvestLevel(), 1);
  EXPECT_EQ(save.Card_GetHarvestGold(), 5);
  EXPECT_EQ(save.Card_GetHarvestExp(), 2);
  EXPECT_EQ(save.Card_GetRandomCount(), 1);
  EXPECT_TRUE(log.Contains("achievement 1 1"));
  EXPECT_EQ(events, 1);
  LocalSave::CardUpdateEvent.Remove(token);

  // A row that offers only a card at its maximum gives nothing instead of drawing for ever.
  save.GetCardByID(101)->level = 3;
  EXPECT_TRUE(save.GetCardMaxLevel(101));
  save.DropCard_Init(0);
  EXPECT_EQ(save.GetDropCardRandom().id, 0);
  EXPECT_EQ(save.Card_GetRandom(), nullptr);
  EXPECT_EQ(save.Card_GetRandomCount(), 1);  // nothing drawn, nothing counted
  EXPECT_TRUE(log.Contains("offers only cards at their maximum"));

  // The server's cards replace the local ones; ids the talent table lacks are not kept.
  CEquipmentItem a, b;
  a.m_nEquipID = 101;
  a.m_nLevel = 2;
  b.m_nEquipID = 50;
  b.m_nLevel = 4;
  save.Card_Set({a, b});
  EXPECT_EQ(save.GetCardByID(101)->level, 2);
  EXPECT_EQ(save.GetCardByID(108)->level, 0);
  EXPECT_EQ(save.GetCardByID(50), nullptr);
  EXPECT_EQ(MainFileAfterWriter()->mCardData.mList.at(101).level, 2);
}

TEST_F(HeroEquipTest, TheBeginnersEquipmentGuide) {
  int32_t guide = 0;
  bool looted = false;
  SaveLinks::Get().EquipGuideProcess = [&] { return guide; };
  SaveLinks::Get().HasDroppedEquip = [&] { return looted; };
  LocalSave& save = Start();
  EXPECT_FALSE(save.GetEquipGuide_mustdrop());  // no room entered yet
  for (int i = 0; i < GameConfig::GetEquipGuide_alllayer(); ++i) save.SaveExtra()->AddEquipAllLayer();
  EXPECT_TRUE(save.GetEquipGuide_mustdrop());
  looted = true;
  EXPECT_FALSE(save.GetEquipGuide_mustdrop());
  looted = false;
  guide = 1;
  EXPECT_FALSE(save.GetEquipGuide_mustdrop());
  EXPECT_EQ(MainFileAfterWriter()->mExtra.guideequipalllayer, GameConfig::GetEquipGuide_alllayer());
}

TEST_F(HeroEquipTest, NewEquipmentCountsKeptInThePreferences) {
  LocalSave& save = Start();
  EXPECT_EQ(save.EquipAchieve_GetNewEquipString(1, 4), "EquipAcheveCount_1_4");
  EXPECT_EQ(save.EquipAchieve_GetNewEquipLocal(1, 4), 0);
  save.EquipAchieve_GetNewEquip(1, 4);
  save.EquipAchieve_GetNewEquip(1, 4);
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("EquipAcheveCount_1_4", 0), 2);
}

}  // namespace
