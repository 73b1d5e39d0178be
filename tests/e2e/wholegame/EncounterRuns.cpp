// The encounters' run played in the child of EncounterRunTest.
#include "tests/e2e/wholegame/EncounterRuns.h"

#include <map>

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
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace encounters {
namespace {

using namespace wholegame;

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

}  // namespace

int EncounterRun(const std::string& data, const std::string& out, const std::function<std::string(const std::string&)>& files) {
  Record r;
  Player player(r, files);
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
      r.Set("buy.gold_file", SavedWallet(gemPrice));
      r.Set("buy.gold_game", purse(save));
      const std::map<int64_t, int64_t> bag = SavedBag();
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
      bagBefore = SavedBag();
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
      RunOptions{data, 60 * 60 * 20},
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
}

}  // namespace encounters
