// The crash test's child: keeps changing and saving records, as fast as it can, until it is killed.
// Each file carries a counter and values that must agree with it, so a reader can tell a complete
// version of a record from a mix or a fresh default. Arguments: the data folder, the content folder.
// With a third argument "keys" and a fourth, the wall clock in UTC milliseconds, it loads the shipped
// tables, spends five energy keys once and then only runs frames. With a third argument "settle" it
// begins and settles runs one after the other: a run begun adds 10 gems with its snapshot, a run settled
// adds 10 gold and clears the snapshot, each as one change, so that on disk the gold plus 10 for a
// snapshot still held always equals the gems. Every loop is one frame of the game: the save serialises
// what the frame changed at its end.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/scene/FrameLoop.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/NetCaches.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"
#include "src/tables/LocalModelManager.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  engine::Paths::SetDataDir(argv[1]);
  engine::Paths::SetContentDir(argv[2]);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  SaveLinks::Get().GetBattleMode = [] { return 1001; };
  LocalSave::SetWriterIdleMsForTest(1);

  if (argc >= 5 && std::string(argv[3]) == "keys") {
    engine::WallClock::SetFixedUtcMs(std::stoll(argv[4]));
    LocalModelManager::Instance().Init();
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    save->Modify_Key(-5, false);
    while (true) {
      save->KeyRecoverUpdate();  // as the currency bar does each frame
      engine::FrameLoop::Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  if (argc >= 4 && std::string(argv[3]) == "netcache") {
    // The request queue of server user 7 keeps changing: one entry in, and past six the head out. Its
    // entries always carry consecutive transaction ids, each with three times its id in gold.
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    save->SetServerUserID(7);
    NetCaches* queue = NetCaches::Make();
    uint32_t next = queue->mList.empty() ? 1 : 0;
    for (const NetCacheOne& one : queue->mList) {
      next = std::max(next, static_cast<CReqItemPacket*>(one.data.get())->m_nTransID + 1);
    }
    while (true) {
      auto item = std::make_shared<CReqItemPacket>();
      item->m_nTransID = next;
      item->m_nCoinAmount = next * 3;
      ++next;
      queue->Add(NetCacheOne{MessageType::MSG_REQ_ITEM_PACKET, 0, item}, false);
      if (queue->mList.size() > 6) queue->Remove(queue->mList.front());
      engine::FrameLoop::Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }

  if (argc >= 4 && std::string(argv[3]) == "settle") {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    {
      // Each child begins from nothing paid and no run held (what the killed one left goes with it).
      LocalSave::OneChange reset(save);
      save->userInfo->ServerUserID = 5;
      save->userInfo->Gold = 0;
      save->userInfo->Diamond = 0;
      save->userInfo->Refresh();
      save->BattleIn_Init();
      save->BattleIn_SetHaveBattle(false);
    }
    auto frame = [] {
      engine::FrameLoop::Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    };
    for (int64_t hp = 1;; ++hp) {
      {
        LocalSave::OneChange begin(save);
        save->userInfo->Diamond += 10;
        save->userInfo->Refresh();
        save->BattleIn_SetHaveBattle(true);
        save->BattleIn_UpdateTmxID("1001_1");
      }
      for (int i = 0; i < 5; ++i, ++hp) {
        save->BattleIn_UpdateHP(hp);  // the run goes on: the snapshot and the main file keep saving
        save->userInfo->Refresh();
        frame();
      }
      {
        LocalSave::OneChange settle(save);
        save->Modify_Gold(10, false, "settle");
        save->BattleIn_DeInit();
      }
      for (int i = 0; i < 5; ++i) frame();
    }
  }

  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->userInfo->ServerUserID = 5;
  save->userInfo->Refresh();
  save->BattleIn_Init();
  save->BattleIn_UpdateTmxID("1001_1");

  LocalSave::UserInfo& info = *save->userInfo;
  LocalSave::HeroData& hero = *save->mHero();
  int64_t gold = info.Gold;
  int32_t upgrades = hero.TotalUpgradeHeroTimes;
  int64_t hp = save->BattleIn_GetHP();
  while (true) {
    // Main file: gold and gems move together, and the purchase log has gold % 7 entries naming the gold.
    ++gold;
    info.Gold = gold;
    info.Diamond = gold;
    auto& log = save->mPurchase()->mList;
    log.assign(static_cast<size_t>(gold % 7), "p" + std::to_string(gold));
    info.Refresh();
    // Hero file: the roster has upgrades % 5 heroes, each with the upgrade count as id.
    ++upgrades;
    hero.TotalUpgradeHeroTimes = upgrades;
    hero.heros.assign(static_cast<size_t>(upgrades % 5), LocalSave::HeroOne{});
    for (auto& one : hero.heros) one.HeroID = upgrades;
    hero.Refresh();
    // Snapshot: HP and experience move together.
    ++hp;
    save->BattleIn_UpdateHP(hp);
    save->BattleIn_UpdateExp(static_cast<float>(hp));
    engine::FrameLoop::Step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}
