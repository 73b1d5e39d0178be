// The crash test's child: keeps changing and saving records, as fast as it can, until it is killed.
// Each file carries a counter and values that must agree with it, so a reader can tell a complete
// version of a record from a mix or a fresh default. Arguments: the data folder, the content folder.
#include <chrono>
#include <string>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  engine::Paths::SetDataDir(argv[1]);
  engine::Paths::SetContentDir(argv[2]);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  SaveLinks::Get().GetBattleMode = [] { return 1001; };
  LocalSave::SetWriterIdleMsForTest(1);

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
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
}
