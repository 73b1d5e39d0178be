#include "src/battle/drop/DropRunLinks.h"

#include "src/battle/drop/DeadGoodMgr.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/run/RunLinks.h"
#include "src/save/SaveLinks.h"

DeadGoodMgr& BattleDeadGoods() {
  static DeadGoodMgr mgr;
  return mgr;
}

void InstallDropRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.StartDrop = [](engine::Vector3 position, std::vector<BattleDropData> drops, int32_t radius, engine::Transform* parent) {
    BattleDeadGoods().StartDrop(position.x, position.y, position.z, std::move(drops), radius, parent);
  };
  run.DeadGoodDeInit = [] { BattleDeadGoods().DeInit(); };
  // A resumed battle: the run data's limits, then the drop rules take the limits and the picked-up counts.
  SaveLinks::Get().restore.SetDropLimits = [] {
    RunLinks& links = RunLinks::Get();
    links.BattleData()->SetDropLimit();
    links.Drop()->SetDropLimit();
    links.Drop()->SetDropCount();
  };
}
