// The economy's small counters: the free gem chests and their extra openings, the guaranteed tenth large
// chest, transaction ids, room visits, gold packs, in-battle videos, the purchase log and the scripted
// drop sequences of chapters and of the equipment chest.
#include "engine/base/Log.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/tables/GameConfig.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using save_test::kNow;
using BoxType = LocalSave::TimeBoxType;

class CountersTest : public save_test::SaveRulesEnv {};

TEST_F(CountersTest, AFullChestSpentStartsItsRefill) {
  LocalSave& save = Start();
  save.UsserInfo_SetTimeBoxCount(BoxType::BoxChoose_DiamondNormal, 1);
  ASSERT_TRUE(save.IsTimeBoxMax(BoxType::BoxChoose_DiamondNormal));
  now = kNow + 500;
  save.Modify_TimeBoxCount(BoxType::BoxChoose_DiamondNormal, -1, false);
  EXPECT_EQ(save.GetTimeBoxCount(BoxType::BoxChoose_DiamondNormal), 0);
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondNormal), kNow + 500);
  // A refill brings it back to full and no further; a grant may pass it.
  for (int i = 0; i < 2; ++i) save.Modify_TimeBoxCount(BoxType::BoxChoose_DiamondNormal, 1, false);
  EXPECT_EQ(save.GetTimeBoxCount(BoxType::BoxChoose_DiamondNormal), 1);
  save.Modify_TimeBoxCount(BoxType::BoxChoose_DiamondNormal, 1, true);
  EXPECT_EQ(save.GetTimeBoxCount(BoxType::BoxChoose_DiamondNormal), 2);
  EXPECT_TRUE(save.IsTimeBoxMax(BoxType::BoxChoose_DiamondNormal));
  // A spend from an empty chest stays at zero.
  save.UsserInfo_SetTimeBoxCount(BoxType::BoxChoose_DiamondLarge, 0);
  save.Modify_TimeBoxCount(BoxType::BoxChoose_DiamondLarge, -1, false);
  EXPECT_EQ(save.GetTimeBoxCount(BoxType::BoxChoose_DiamondLarge), 0);
  EXPECT_TRUE(Sent("MainUI_ShopRedCountUpdate"));
  // 0 means now.
  save.SetTimeBoxTime(BoxType::BoxChoose_DiamondLarge, 0);
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondLarge), kNow + 500);
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mTimeBoxData.list.at(BoxType::BoxChoose_DiamondNormal).count, 2);
  EXPECT_EQ(file->mTimeBoxData.list.at(BoxType::BoxChoose_DiamondNormal).time, kNow + 500);
}

TEST_F(CountersTest, TheFirstExtraNormalChestOpensTheGemChestSystemOnce) {
  LocalSave& save = Start();  // a new save gets its first extra normal chest
  EXPECT_TRUE(save.mGuideData()->is_system_open(1));
  EXPECT_EQ(save.mGuideData()->mGameSystemMask, 2);
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondNormal), kNow);
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondLarge), kNow);
  EXPECT_EQ(save.GetDiamondBoxFreeCount(BoxType::BoxChoose_DiamondNormal), 1);
  now = kNow + 1000;
  save.Modify_DiamondExtraCount(BoxType::BoxChoose_DiamondNormal, -1);
  save.Modify_DiamondExtraCount(BoxType::BoxChoose_DiamondNormal, 1);  // from 0 again
  EXPECT_EQ(save.GetTimeBoxTime(BoxType::BoxChoose_DiamondNormal), kNow);
  EXPECT_EQ(save.mGuideData()->mGameSystemMask, 2);
  save.Modify_DiamondExtraCount(BoxType::BoxChoose_DiamondLarge, 3);
  EXPECT_EQ(save.GetDiamondExtraCount(BoxType::BoxChoose_DiamondLarge), 3);
  EXPECT_TRUE(Sent("ShopUI_ChestCountRefresh"));
  save.SetDiamondExtraCount(BoxType::BoxChoose_DiamondLarge, 1);
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->userInfo.DiamondLargeExtraCount, 1);
  EXPECT_EQ(file->mGuideData.mGameSystemMask, 2);
}

TEST_F(CountersTest, EveryTenthLargeChestGivesTheGuaranteedDrop) {
  LocalSave& save = Start();
  LocalPrefsEncrypt::SetInt("GetDiamondBox1_FirstGet_0", 1);  // not the account's first gem chest
  save.userInfo->GuaranteeChestReward = 9;
  EXPECT_EQ(save.GetGuaranteeDrawLeft(), 1);
  DropModel& drops = LocalModelManager::Instance().DropModel();
  auto tenth = drops.GetDiamondBoxLarge();
  ASSERT_EQ(tenth.size(), 1u);
  EXPECT_EQ(tenth[0].id, 1205);  // the guaranteed row
  EXPECT_TRUE(save.isGuaranteeChestReward());
  EXPECT_EQ(save.GetGuaranteeDrawLeft(), 10);
  auto eleventh = drops.GetDiamondBoxLarge();
  ASSERT_EQ(eleventh.size(), 1u);
  EXPECT_EQ(eleventh[0].id, 1010101);
  EXPECT_EQ(save.GetGuaranteeDrawLeft(), 9);
  EXPECT_EQ(MainFileAfterWriter()->userInfo.GuaranteeChestReward, 11);
}

TEST_F(CountersTest, TransactionIds) {
  LocalSave& save = Start();
  save.SaveExtra()->mTransID = 20;
  save.SaveExtra()->InitTransID(500);
  EXPECT_EQ(save.SaveExtra()->GetTransID(), 501u);
  save.SaveExtra()->InitTransID(100);  // never lowered
  EXPECT_EQ(save.SaveExtra()->GetTransID(), 502u);
  EXPECT_EQ(MainFileAfterWriter()->mExtra.mTransID, 502u);
}

TEST_F(CountersTest, RoomVisitsOfOneChapterAtATime) {
  LocalSave& save = Start();
  LocalSave::LocalSaveExtra& extra = *save.SaveExtra();
  EXPECT_EQ(extra.GetLayerCount(2, 3), 0);
  extra.AddLayerCount(2, 3);
  extra.AddLayerCount(2, 3);
  EXPECT_EQ(extra.GetLayerCount(2, 3), 1);
  EXPECT_EQ(MainFileAfterWriter()->mExtra.list.at(3), 1);
  EXPECT_EQ(extra.GetLayerCount(3, 1), 0);  // another chapter forgets the rooms of the last
  EXPECT_EQ(extra.list.count(3), 0u);
  EXPECT_EQ(extra.stage, 3);
}

TEST_F(CountersTest, GoldPacksVideosAndDrawGates) {
  LocalSave& save = Start();
  save.mCardData->mList[108].CardID = 108;
  save.mCardData->mList[108].level = 2;  // 10 gold a minute
  EXPECT_EQ(LocalSave::ShopLocal::get_buy_golds(2), 43200);
  EXPECT_EQ(LocalSave::ShopLocal::get_buy_golds(3), 0);
  EXPECT_EQ(LocalSave::ShopLocal::get_buy_hours(0), 8);

  // Talent draws made open the in-battle video and the equipment drops.
  const int32_t videoDraws = GameConfig::BattleAdUnlockTalentLevel();
  save.mFakeCardCost()->count = videoDraws - 1;
  EXPECT_FALSE(save.BattleAd_CanShow());
  save.mFakeCardCost()->count = videoDraws;
  EXPECT_TRUE(save.BattleAd_CanShow());
  save.mFakeCardCost()->count = GameConfig::GetEquipUnlockTalentLevel();
  EXPECT_TRUE(save.SaveExtra()->Get_Equip_Drop());
  EXPECT_EQ(save.SaveExtra()->Get_EquipExp_Drop(),
            GameConfig::GetEquipUnlockTalentLevel() >= GameConfig::GetEquipExpUnlockTalentLevel());

  int32_t uses = 0;
  SaveLinks::Get().Battle_ad_use = [&] { ++uses; };
  save.BattleAd_Set(2);
  save.BattleAd_Use();
  EXPECT_EQ(save.BattleAd_Get(), 1);
  EXPECT_EQ(uses, 1);

  EXPECT_TRUE(save.mPurchase()->IsEmpty());
  save.mPurchase()->AddSuccessPurchase("gems;T-1;07/02/2024 00:00:00");
  save.mPurchase()->AddFailedPurchase("gems;CLIENT_FAIL;UserCancelled;07/02/2024 00:00:00");
  EXPECT_FALSE(save.mPurchase()->IsEmpty());
  auto file = MainFileAfterWriter();
  EXPECT_EQ(file->mPurchase.mList.size(), 1u);
  EXPECT_EQ(file->mPurchase.mListFailed.size(), 1u);
  EXPECT_EQ(file->userInfo.BattleAdCount, 0);  // not kept in the file
}

TEST_F(CountersTest, ScriptedChapterDrops) {
  int32_t chapter = 1;
  SaveLinks::Get().GetCurrentChapter = [&] { return chapter; };
  LocalSave& save = Start();
  // Chapter 1 starts at row 2001 (two helmets), then row 2002 (owls).
  std::vector<int32_t> ids;
  for (int i = 0; i < 4; ++i) {
    auto drops = save.mFakeStageDrop()->GetDropList();
    ASSERT_EQ(drops.size(), 1u);
    ids.push_back(drops[0].id);
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{5010101, 5010101, 6010101, 6010101}));
  EXPECT_EQ(MainFileAfterWriter()->mFakeStage.fakerid, 2002);
  chapter = 2;  // a new chapter starts its own sequence
  EXPECT_EQ(save.mFakeStageDrop()->GetDropList()[0].id, 6010101);
  EXPECT_EQ(save.mFakeStageDrop()->stage, 2);
  EXPECT_EQ(save.mFakeStageDrop()->fakerid, 2011);
  chapter = 3;  // no scripted drops
  EXPECT_TRUE(save.mFakeStageDrop()->GetDropList().empty());
}

TEST_F(CountersTest, TheEquipmentChestsScriptedDraws) {
  LocalSave& save = Start();
  save.mStage()->CurrentChapter = 2;  // its epic chest starts at row 5001: one helmet, then owls
  std::vector<int32_t> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(save.GetDropEquipRandom().id);
  EXPECT_EQ(ids, (std::vector<int32_t>{5010101, 6010101, 6010101}));
  EXPECT_EQ(save.mBoxDropEquip->stage, 2);
  // Held in memory only: the main file does not carry it.
  DrainWriter();
  EXPECT_NE(Json("localsave.txt").find("mFakeStage"), std::string::npos);
  EXPECT_EQ(Json("localsave.txt").find("mBoxDropEquip"), std::string::npos);
}

}  // namespace
