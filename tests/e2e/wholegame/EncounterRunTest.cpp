// A chapter run met as a player meets its encounters, headless on a fixed seed: the careful player walks
// into every encounter object a cleared room holds before the door. Room 1's first shop, a mystery shop
// (this player's chance of one has grown to certain) where a piece is bought for gold or gems through the
// information window, and, after room 5's boss, the angel or the demon: the player stands and shoots in that room,
// dodging nothing, so it is hit there (a boss room left untouched always brings the demon). Each window
// opens 0.3 s after the hero walks in; their pictures are taken; the bought piece and the lowered purse are
// in the save files while the run goes on.
#include <gtest/gtest.h>

#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/StandInRecords.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/battle/encounters/EncountersThin.h"
#include "src/screens/battle/encounters/EventBlackShopUICtrl.h"
#include "src/screens/battle/encounters/EventWindowCtrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/models/ShopMysticModel.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/SaveFiles.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class EncounterRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("encounters");
    PastTheIntro();
  }
};

std::string PathOf(engine::GameObject* o) {
  std::string path;
  for (engine::Transform* t = o != nullptr ? o->transform() : nullptr; t != nullptr; t = t->parent())
    path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
  return path;
}

// What the run met, by frame: each encounter object's touch and each window's opening.
struct Encounters {
  std::map<std::string, int64_t> touched;  // object name -> the frame its touch was seen
  std::map<std::string, int64_t> opened;   // panel -> the frame it was first seen open
  void Look(Record& r, int64_t frame, int32_t room) {
    for (EventWindowCtrl* e : engine::Object::FindObjectsOfType<EventWindowCtrl>()) {
      const std::string key = e->gameObject()->name() + "@" + std::to_string(room);
      if (e->bEvent && !touched.count(key)) {
        touched[key] = frame;
        r.Set("touch." + key, frame);
      }
    }
    for (const char* panel : {"EventAngelUIPanel", "EventDemonUIPanel", "EventFirstShopUIPanel", "EventBlackShopUIPanel"}) {
      const std::string key = std::string(panel) + "@" + std::to_string(room);
      if (!opened.count(key) && !Panel(panel).empty()) {
        opened[key] = frame;
        r.Set("open." + key, frame);
        r.Add("window " + key);
      }
    }
  }
};

TEST_F(EncounterRunTest, TheAngelComesAfterRoomFivesBossAndAPieceBoughtInTheMysteryShopIsSavedAtOnce) {
  const std::string out = File("encounters.txt");
  {
    ForkedGame child([&] {
      Record r;
      Player player(r, Files());
      player.recklessAfterChoice = false;
      player.visitEncounters = true;
      player.carelessRoom = 5;
      Encounters seen;
      int64_t shopAt = -1, buyAt = -1, boughtAt = -1;
      int32_t boughtID = 0;
      int64_t goldBefore = -1;  // the purse of the piece's currency before the purchase
      bool gemPrice = false;
      auto purse = [&gemPrice](LocalSave* save) { return gemPrice ? save->GetDiamond() : save->GetGold(); };
      std::map<int64_t, int64_t> bagBefore;
      bool bossRoomHit = false;
      player.onRoom = [&](int64_t) {
        // The boss room's hits: how often the boss lands one depends on the skills picked on the way, so the
        // test makes sure the hero loses HP there (each loss lowers the demon's chance to its floor).
        if (player.room() == 5 && !bossRoomHit && e2e::Rooms() != nullptr) {
          bossRoomHit = true;
          for (int i = 0; i < 4; ++i) e2e::Rooms()->PlayerHitted(-1);
        }
        LocalSave* save = LocalSave::InstanceIfExists();
        if (player.room() != 0 || save == nullptr || goldBefore >= 0) return;
        // A player with gold and gems to spend, whose chance of a mystery shop has grown to certain.
        save->Modify_Gold(3000, false, "test");
        save->Modify_Diamond(300, false, "test");
        MysticShopData& chance = save->mSaveData()->mMysticShopData;
        chance.stage = BattleLinks::Get().BattleData()->Level_CurrentChapter();
        chance.rate = 10000;
        chance.Refresh();
      };
      player.onEncounter = [&](const std::string& name, const std::string& panel, int64_t frame) {
        const auto at = seen.opened.find(name + "@" + std::to_string(player.room()));
        const int64_t since = at != seen.opened.end() ? frame - at->second : 0;
        if (since == 20) player.Shot(frame, name + ".png");
        if (name != "EventBlackShopUIPanel" || boughtAt >= 0) return false;
        // The mystery shop: the first piece the purse pays (for gold or gems, as the draw brings), then
        // the information window's confirmation.
        if (shopAt < 0) shopAt = frame;
        if (WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo)) {
          for (EquipInfoUICtrl* info : engine::Object::FindObjectsOfType<EquipInfoUICtrl>()) {
            if (!info->Button_Buy || frame - buyAt < 30) continue;
            if (info->Button_Buy->gameObject()->activeInHierarchy()) player.Tap(PathOf(info->Button_Buy->gameObject()));
          }
          return true;
        }
        if (buyAt >= 0) {
          // The information window came and went: the purchase is in the save.
          LocalSave* save = LocalSave::InstanceIfExists();
          if (save == nullptr || purse(save) >= goldBefore) return false;
          if (!SaveWritten()) return true;
          boughtAt = frame;
          r.Set("buy.gold_file", IntAt(SaveFile("localsave.txt"), {"userInfo", gemPrice ? "Diamond" : "Gold"}));
          r.Set("buy.gold_game", purse(save));
          const std::map<int64_t, int64_t> bag = BagCounts(SaveFile("localequip.txt"));
          r.Set("buy.bag_before", bagBefore.count(boughtID) ? bagBefore.at(boughtID) : 0);
          r.Set("buy.bag_after", bag.count(boughtID) ? bag.at(boughtID) : 0);
          r.Add("bought " + std::to_string(boughtID) + " in room " + std::to_string(player.room()));
          return false;
        }
        if (frame - shopAt < 40) return true;
        auto* shop = engine::Object::FindObjectOfType<EventBlackShopUICtrl>();
        LocalSave* save = LocalSave::InstanceIfExists();
        if (shop == nullptr || save == nullptr) return false;
        for (BlackItemOnectrl* cell : shop->mList) {
          if (cell->mData == nullptr || (cell->mData->PriceType != 1 && cell->mData->PriceType != 2) || cell->IsSold()) continue;
          gemPrice = cell->mData->PriceType == 2;
          if (cell->mData->Price > purse(save)) continue;
          if (!SaveWritten()) return true;
          goldBefore = purse(save);
          r.Set("buy.gold_before", goldBefore);
          r.Set("buy.price", cell->mData->Price);
          bagBefore = BagCounts(SaveFile("localequip.txt"));
          boughtID = cell->mData->ProductId;
          r.Set("buy.id", boughtID);
          buyAt = frame;
          player.Tap(PathOf(cell->Button_Buy->gameObject()));
          return true;
        }
        r.Add("the mystery shop sells nothing this purse pays");
        boughtAt = frame;
        return false;
      };
      const int code = RunGame(
          RunOptions{Data(), 60 * 60 * 20},
          [&](int64_t frame) {
            if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
            player.Tick(frame);
            // Past room 5 with its encounter met, or the run over.
            return player.phase() == Player::Phase::kGameOver || player.room() >= 6 ||
                   (player.room() == 5 && seen.opened.count("EventAngelUIPanel@5") + seen.opened.count("EventDemonUIPanel@5") > 0 &&
                    Panel("EventAngelUIPanel").empty() && Panel("EventDemonUIPanel").empty());
          },
          [&](int64_t frame) {
            seen.Look(r, frame, player.room());
            player.AfterFrame(frame);
            return false;
          });
      r.Set("test.code", code);
      r.Set("test.room", player.room());
      r.Write(out);
      return 0;
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(900)), 0);
  }
  const Record r = Record::Read(out);
  SCOPED_TRACE(r.Text());
  EXPECT_EQ(r.Int("test.code"), 0);
  EXPECT_FALSE(r.Has("revive offered")) << "the hero fell";

  // After room 5's boss, where the hero was hit: the angel, or the demon when the draw still falls under
  // its lowest chance; never both.
  const bool angel = r.Int("open.EventAngelUIPanel@5") >= 0;
  ASSERT_NE(angel, r.Int("open.EventDemonUIPanel@5") >= 0) << "one encounter after room 5's boss";
  const char* bossEvent = angel ? "9001@5:EventAngelUIPanel@5" : "9008@5:EventDemonUIPanel@5";
  // Each window 0.3 s (18 frames) after the hero's touch.
  for (const char* pair : {bossEvent, "9017@1:EventFirstShopUIPanel@1"}) {
    const std::string p(pair);
    const std::string object = p.substr(0, p.find(':')), window = p.substr(p.find(':') + 1);
    const int64_t touch = r.Int("touch." + object), open = r.Int("open." + window);
    ASSERT_GE(touch, 0) << object;
    EXPECT_NEAR(static_cast<double>(open - touch), 18.0, 1.0) << window;
  }
  EXPECT_TRUE(r.Has(angel ? "shot EventAngelUIPanel.png" : "shot EventDemonUIPanel.png"));
  EXPECT_TRUE(r.Has("shot EventFirstShopUIPanel.png"));

  // The mystery shop: a piece for gold or gems, in the files before the run ended.
  ASSERT_TRUE(r.Has("window EventBlackShopUIPanel")) << "no mystery shop";
  EXPECT_TRUE(r.Has("shot EventBlackShopUIPanel.png"));
  ASSERT_GT(r.Int("buy.id"), 0) << "nothing was bought";
  EXPECT_EQ(r.Int("buy.gold_game"), r.Int("buy.gold_before") - r.Int("buy.price"));
  EXPECT_EQ(r.Int("buy.gold_file"), r.Int("buy.gold_game"));
  EXPECT_EQ(r.Int("buy.bag_after"), r.Int("buy.bag_before") + 1);
}

}  // namespace
