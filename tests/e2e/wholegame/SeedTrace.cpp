// The seeded run's record, sampled from the game's battle objects.
#include "tests/e2e/SeedTrace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalSave.h"

namespace e2e {

// With the variable unset or empty, path_ stays empty, and that alone turns sampling, finishing
// and writing into no-ops.
SeedTrace::SeedTrace(const std::string& name) {
  const char* dir = std::getenv("DORVELIN_SEED_TRACE");
  if (dir != nullptr && *dir != '\0') path_ = std::filesystem::path(dir) / (name + ".txt");
}

// Covers a run that never reached Finish: its samples are still written. After Finish, written_
// keeps the file from being written twice.
SeedTrace::~SeedTrace() {
  if (!written_) Write();
}

// Takes one line every 60 frames, frame 0 included. Fields come in a fixed order, and one whose
// object does not exist yet is left out, so a line from the home screen is shorter than one from a
// battle.
void SeedTrace::Sample(int64_t frame) {
  if (path_.empty() || frame % 60 != 0) return;
  std::string line = "f=" + std::to_string(frame);
  ReleaseManager* release = GameLogic::Release();
  if (release != nullptr && release->Mode() != nullptr) line += " room=" + std::to_string(release->Mode()->GetCurrentRoomID());
  if (EntityHero* hero = BattleLogic::Self()) {
    const engine::Vector3 p = hero->transform()->position();
    line += " hero=" + Fixed(p.x) + "," + Fixed(p.z);
    if (hero->m_EntityData != nullptr) line += " hp=" + std::to_string(hero->m_EntityData->CurrentHP);
  }
  if (HoldManager* hold = GameLogic::Hold()) {
    if (BattleModuleData* run = hold->BattleData()) {
      line += " gold=" + Fixed(run->GetGold()) + " kills=" + std::to_string(run->GetKillMonsters()) +
              " bosses=" + std::to_string(run->GetKillBoss()) + " layer=" + std::to_string(run->GetLayer());
    }
  }
  if (release != nullptr && GameLogic::InGame()) {
    int32_t alive = 0;
    int64_t hp = 0;
    // Living entities other than the hero are counted and their HP summed: three with 100, 150 and
    // 200 HP give mobs=3:450.
    for (const engine::Ref<engine::Behaviour>& ref : release->Entity()->GetEntities()) {
      auto* e = static_cast<EntityBase*>(ref.get());
      if (e == nullptr || e->IsSelf() || e->GetIsDead() || e->m_EntityData == nullptr) continue;
      ++alive;
      hp += e->m_EntityData->CurrentHP;
    }
    line += " mobs=" + std::to_string(alive) + ":" + std::to_string(hp);
  }
  lines_.push_back(line);
}

void SeedTrace::Finish(const std::string& dataDir) {
  if (path_.empty()) return;
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    lines_.push_back("wallet gold=" + std::to_string(save->GetGold()) + " exp=" + std::to_string(save->GetExp()));
  }
  std::vector<std::string> names;
  std::error_code ec;
  // The error code makes a missing Save folder an empty list instead of an exception. Only file
  // names are recorded, not contents.
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(dataDir) / "Save", ec)) {
    names.push_back(entry.path().filename().string());
  }
  // Directory order is unspecified; sorting lets two runs with the same files give the same lines.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) lines_.push_back("save " + n);
  // A forked run leaves by _exit: the record is on disk before that.
  Write();
}

// Three decimals keep the text short and steady: 1.23456 becomes 1.235.
std::string SeedTrace::Fixed(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  return buf;
}

void SeedTrace::Write() {
  if (path_.empty()) return;
  written_ = true;
  // Opening truncates the file and lines_ is kept whole, so each write gives the full record. The
  // stream closes on return, which flushes it before a forked run's _exit.
  std::ofstream out(path_);
  for (const std::string& l : lines_) out << l << "\n";
}

}  // namespace e2e
