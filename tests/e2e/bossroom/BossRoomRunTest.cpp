// The boss rooms of the first two chapters, each played in a forked child of the test: the game's own
// start-up run headless with a fixed seed, the battle button, the chapter's rooms cleared by the script (their monsters struck down,
// the door taken as soon as it opens) up to the boss. There a scripted hero fights the boss for 1200
// frames, stepping about and stopping to shoot, while the boss acts by its own behaviour; then the boss
// is struck down. The room's door must open, and nothing may be reported from the fight's start until
// the door is open.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameStart.h"
#include "engine/base/Log.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/AppOptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/GuideManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/ForkedGame.h"
#include "tests/e2e/InProcessRun.h"
#include "tests/e2e/SeedTrace.h"
#include "tests/e2e/Joystick.h"

namespace {

namespace fs = std::filesystem;

using e2e::FindActive;
using e2e::kJoyReach;
using e2e::kJoyX;
using e2e::kJoyY;
constexpr int32_t kFightFrames = 1200;

using e2e::Mode;
using e2e::Rooms;

using e2e::StandingEnemies;

// What the run saw of the boss room.
struct BossRoom {
  bool reached = false;
  std::string behaviour;          // the boss's behaviour class
  int32_t fought = 0;             // frames fought
  int32_t shots = 0;              // bullets the boss fired
  std::set<int32_t> kinds;        // the ids of those bullets
  float moved = 0;                // how far the boss went
  int32_t brought = 0;            // most other enemies standing at once (summoned or split off)
  bool killed = false;
  bool doorOpened = false;
  int32_t reports = 0;            // error lines while the boss room ran
  std::string reportText;
  std::vector<std::string> trace;
};

// Clears the chapter's rooms up to the boss, fights the boss, strikes it down and waits for the door.
class Player : e2e::Joystick {
 public:
  Player(int32_t chapter, int32_t boss, std::string map, std::string shot)
      : chapter_(chapter), boss_(boss), map_(std::move(map)), shot_(std::move(shot)) {}
  ~Player() {
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
  }

  void BeforeFrame(int64_t frame) {
    if (TakeOfferedSkill(frame)) return;
    switch (phase_) {
      case Phase::kHome: Home(frame); break;
      case Phase::kWaitBattle: WaitBattle(frame); break;
      case Phase::kRoom: Room(frame); break;
      case Phase::kFight: Fight(frame); break;
      case Phase::kDoor: Door(frame); break;
      case Phase::kDone: break;
    }
  }
  void AfterFrame(int64_t frame) {
    if (phase_ == Phase::kFight) NoteBossShots();
    if (frame == shotAt_) engine::UiTestDriver::SaveScreenshot(shot_);
  }
  bool Done() const { return phase_ == Phase::kDone; }
  BossRoom result;

 private:
  enum class Phase { kHome, kWaitBattle, kRoom, kFight, kDoor, kDone };

  void Home(int64_t frame) {
    if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90) return;
    if (!chapterSet_ && chapter_ > 1) {
      chapterSet_ = true;
      // The player has come this far before: the chapter is open and chosen.
      LocalSave::Instance()->Stage_SetStage(chapter_);
      if (HoldManager* hold = GameLogic::Hold()) hold->BattleData()->Level_CurrentChapter(chapter_);
      return;
    }
    const std::string play = FindPlay();
    if (play.empty() || !engine::EventSystem::ClickPath(play)) return;
    Note("pressed " + play);
    phase_ = Phase::kWaitBattle;
  }
  void WaitBattle(int64_t frame) {
    if (Rooms() == nullptr || BattleLogic::Self() == nullptr || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
    if (Mode()->GetMoveJoy() == nullptr || !Mode()->GetMoveJoy()->activeInHierarchy()) return;  // still dropping in
    if (HoldManager* hold = GameLogic::Hold()) Note("chapter " + std::to_string(hold->BattleData()->Level_CurrentChapter()));
    // The boss's room draws the boss's map: the other maps of its list count as met.
    const ChapterModel& chapters = LocalModelManager::Instance().ChapterModel();
    for (int32_t room = 1; room <= chapters.GetTotalStage(chapter_); ++room) {
      const std::vector<std::string> maps = chapters.GetChapter_RoomIds(chapter_, room, 1);
      if (std::find(maps.begin(), maps.end(), map_) == maps.end()) continue;
      for (const std::string& id : maps)
        if (id != map_) Rooms()->AddUsedTmx(id);
    }
    EnterRoom(frame);
  }
  void EnterRoom(int64_t frame) {
    room_ = Rooms()->GetCurrentRoomID();
    roomStart_ = frame;
    Note("room " + std::to_string(room_));
    phase_ = Phase::kRoom;
  }
  // A room before the boss: its monsters are struck down once they stand, and its door is taken.
  void Room(int64_t frame) {
    if (Rooms() == nullptr) return Finish("the battle ended in room " + std::to_string(room_));
    if (Rooms()->GetCurrentRoomID() != room_) return EnterRoom(frame);
    if (frame - roomStart_ < 120) return;  // the room is built and its monsters drop in
    if (EntityBase* boss = Boss()) return StartFight(frame, boss);
    e2e::StrikeDownEnemies();
    if (Rooms()->IsDoorOpen() && frame - lastDoor_ > 30) {
      lastDoor_ = frame;
      Mode()->EnterDoor();
    }
    if (frame - roomStart_ > 60 * 40) Finish("room " + std::to_string(room_) + " was not left");
  }
  void StartFight(int64_t frame, EntityBase* boss) {
    result.reached = true;
    boss_entity_ = boss;
    bossStart_ = boss->transform()->position();
    if (auto* call = dynamic_cast<EntityCallBase*>(boss); call != nullptr && call->GetAI() != nullptr)
      result.behaviour = call->GetAI()->ClassName();
    Note("boss " + std::to_string(boss_) + " in room " + std::to_string(room_) + " with " + result.behaviour);
    // Every report goes to the log as an error: the boss room's are kept.
    sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::Error) return;
      ++result.reports;
      result.reportText.append(message).push_back('\n');
    });
    fightStart_ = frame;
    shotAt_ = frame + kFightFrames / 2;
    phase_ = Phase::kFight;
  }
  // The scripted hero: steps about and stops to shoot; both keep their health up so that the whole
  // fight is seen.
  void Fight(int64_t frame) {
    EntityHero* hero = BattleLogic::Self();
    EntityBase* boss = boss_entity_.get();
    if (hero == nullptr || boss == nullptr || boss->GetIsDead()) return Finish("the boss went before its fight ended");
    hero->m_EntityData->CurrentHP = hero->m_EntityData->MaxHP;
    // The hero's arrows and skills could end the boss early: it is kept above half its health.
    if (boss->m_EntityData->CurrentHP * 2 < boss->m_EntityData->MaxHP) boss->m_EntityData->CurrentHP = boss->m_EntityData->MaxHP;
    const int64_t t = frame - fightStart_;
    const engine::Vector3 p = boss->transform()->position();
    result.moved = std::max(result.moved, std::hypot(p.x - bossStart_.x, p.z - bossStart_.z));
    result.brought = std::max(result.brought, static_cast<int32_t>(StandingEnemies().size()) - 1);
    if (t >= kFightFrames) {
      Release();
      result.fought = static_cast<int32_t>(t);
      boss->ChangeHP(hero, -boss->m_EntityData->CurrentHP);
      result.killed = boss->GetIsDead();
      Note("boss struck down after " + std::to_string(t) + " frames");
      doorWait_ = frame;
      phase_ = Phase::kDoor;
      return;
    }
    // Up toward the boss first, then side steps left and right with stops to shoot between them.
    const int64_t step = t % 200;
    if (t < 50) {
      Hold(engine::Vector2(kJoyX, kJoyY - kJoyReach));
    } else if (step < 40) {
      Hold(engine::Vector2(kJoyX - kJoyReach, kJoyY));
    } else if (step >= 100 && step < 140) {
      Hold(engine::Vector2(kJoyX + kJoyReach, kJoyY));
    } else {
      Release();
    }
  }
  void Door(int64_t frame) {
    e2e::StrikeDownEnemies();  // what the boss left behind
    if (Rooms() != nullptr && Rooms()->IsDoorOpen()) {
      result.doorOpened = true;
      return Finish("the door opened " + std::to_string(frame - doorWait_) + " frames after the boss fell");
    }
    if (frame - doorWait_ > 60 * 15) Finish("the door stayed shut");
  }
  void NoteBossShots() {
    std::set<BulletBase*> now;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit() || b->GetEntity() == nullptr || b->GetEntity() != boss_entity_.get()) continue;
      now.insert(b);
      if (live_.count(b) != 0) continue;
      ++result.shots;
      result.kinds.insert(b->BulletID());
    }
    live_ = std::move(now);
  }
  EntityBase* Boss() const {
    for (EntityBase* e : StandingEnemies()) {
      if (e->ClassID == boss_) return e;
    }
    return nullptr;
  }
  bool TakeOfferedSkill(int64_t frame) {
    return offers_.Take(frame, *this, [this](const std::string& line) { Note(line); });
  }
  void Finish(const std::string& why) {
    Release();
    Note(why);
    if (Rooms() != nullptr) Note(std::string("door ") + (Rooms()->IsDoorOpen() ? "open" : "shut"));
    for (EntityBase* e : StandingEnemies()) Note("  entity " + e->gameObject()->name());
    for (int32_t id = 0; id < 200; ++id) {
      if (WindowUI::IsWindowOpened(static_cast<WindowID>(id))) Note("  window " + std::to_string(id));
    }
    engine::UiTestDriver::SaveScreenshot(shot_ + ".end.png");
    if (sink_ >= 0) engine::Log::RemoveSink(sink_);
    sink_ = -1;
    phase_ = Phase::kDone;
  }
  void Note(const std::string& line) {
    engine::Log::Info("[bossroom] " + line);
    result.trace.push_back(line);
  }
  static std::string FindPlay() { return FindActive("Game/UIRoot/Main/MainUIPanel", "btnStart"); }

  int32_t chapter_, boss_;
  std::string map_, shot_;
  Phase phase_ = Phase::kHome;
  int32_t room_ = 0;
  int64_t roomStart_ = 0, lastDoor_ = -100, fightStart_ = 0, doorWait_ = 0, shotAt_ = -1;
  engine::Ref<EntityBase> boss_entity_;
  engine::Vector3 bossStart_;
  int sink_ = -1;
  std::set<BulletBase*> live_;
  bool chapterSet_ = false;
  e2e::SkillOffers offers_;
};

// A chapter, its boss and the map the boss stands on.
struct BossCase {
  int32_t chapter, boss;
  const char* map;
};
// The idol only stands: its behaviour has nothing of its own to do.
constexpr int32_t kStillBoss = 5011;
constexpr int32_t kWeavingBoss = 5002;

class BossRoomRunTest : public ::testing::TestWithParam<BossCase> {
 protected:
  void SetUp() override {
    dir_ = e2e::RunFolder("bossroom");
    ASSERT_NO_FATAL_FAILURE(e2e::StartedDataFolder(dir_));
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Data() const { return (dir_ / "data").string(); }

  fs::path dir_;
};

// The run's result as the child writes it for the test: one field a line, the kept report lines and the
// trace lines last.
void Write(const BossRoom& r, int code, const std::string& file) {
  std::ofstream out(file);
  out << "code " << code << "\nreached " << r.reached << "\nbehaviour " << r.behaviour << "\nfought " << r.fought
      << "\nshots " << r.shots << "\nkinds";
  for (int32_t id : r.kinds) out << " " << id;
  out << "\nmoved " << r.moved << "\nbrought " << r.brought << "\nkilled " << r.killed << "\ndoor " << r.doorOpened << "\nreports " << r.reports << "\n";
  std::istringstream reports(r.reportText);
  for (std::string line; std::getline(reports, line);) out << "report " << line << "\n";
  for (const std::string& line : r.trace) out << "trace " << line << "\n";
}

// Reads what Write wrote; the code is -1 when the file is missing.
BossRoom Read(const std::string& file, int* code) {
  BossRoom r;
  *code = -1;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
    auto number = [&value] { return std::atoi(value.c_str()); };
    if (key == "code") *code = number();
    else if (key == "reached") r.reached = number() != 0;
    else if (key == "behaviour") r.behaviour = value;
    else if (key == "fought") r.fought = number();
    else if (key == "shots") r.shots = number();
    else if (key == "kinds") {
      std::istringstream ids(value);
      for (int32_t id = 0; ids >> id;) r.kinds.insert(id);
    }
    else if (key == "moved") r.moved = static_cast<float>(std::atof(value.c_str()));
    else if (key == "brought") r.brought = number();
    else if (key == "killed") r.killed = number() != 0;
    else if (key == "door") r.doorOpened = number() != 0;
    else if (key == "reports") r.reports = number();
    else if (key == "report") r.reportText += value + "\n";
    else if (key == "trace") r.trace.push_back(value);
  }
  return r;
}

TEST_P(BossRoomRunTest, TheBossFightsByItsBehaviourAndItsDeathOpensTheDoorWithNothingReported) {
  const auto [chapter, boss, map] = GetParam();
  const bool acts = boss != kStillBoss;
  const std::string png = std::string(DORVELIN_BOSSROOM_OUTPUT_DIR) + "/BossRoom" + std::to_string(boss) + ".png";
  const std::string out = (dir_ / "bossroom.txt").string();
  {
    // The game runs in a child of its own: each boss room's run starts as the first one does, whichever
    // ran before it in this process.
    e2e::ForkedGame child([&, chapter = chapter, boss = boss, map = map] {
      const engine::AppOptions options = e2e::RunOptions(Data(), 60 * 240);
      AttachGameStart();
      Player player(chapter, boss, map, png);
      e2e::SeedTrace seed("boss" + std::to_string(boss));
      const int code = engine::AppHost::Run(options, [&](float delta) {
        const int64_t frame = engine::AppHost::frameCount();
        if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
        player.BeforeFrame(frame);
        engine::FrameLoop::Step(delta);
        player.AfterFrame(frame);
        seed.Sample(frame);
        if (player.Done()) engine::Application::Quit();
      });
      seed.Finish(Data());
      Write(player.result, code, out);
      return 0;
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
  }
  int code = -1;
  const BossRoom r = Read(out, &code);
  EXPECT_EQ(code, 0);
  std::string trace;
  for (const std::string& l : r.trace) trace += l + "\n";
  SCOPED_TRACE(trace);
  ASSERT_TRUE(r.reached) << "the boss room was not reached";
  EXPECT_EQ(r.behaviour, "AI" + std::to_string(boss));
  EXPECT_EQ(r.fought, kFightFrames);
  // A boss attacks with its bullets, its body (it goes for the hero) or the monsters it brings.
  EXPECT_EQ(r.shots > 0 || r.moved > 1.0f || r.brought > 0, acts) << "shots " << r.shots << " moved " << r.moved;
  EXPECT_TRUE(r.killed);
  EXPECT_TRUE(r.doorOpened);
  EXPECT_EQ(r.reports, 0) << r.reportText;
  // The chapter-2 boss throws weaves, cross bombs and carriers among its strikes; in 20 s it draws at
  // least one of them (with the run's seed, all three).
  if (boss == kWeavingBoss) {
    EXPECT_TRUE(r.kinds.count(5047) + r.kinds.count(5060) + r.kinds.count(5091) > 0) << "no weave, bomb or carrier";
    if (r.kinds.count(5091) != 0) { EXPECT_EQ(r.kinds.count(5092), 1u) << "the carrier released no blades"; }
  }
  std::cout << "boss bullets:";
  for (int32_t id : r.kinds) std::cout << " " << id;
  std::cout << "\nboss room picture: " << png << "\n";
}

// The first two bosses, then the others of the chapters' last rooms: 5003-5011 in chapter 1 and
// 5012-5020 in chapter 2, each on map Level_B_{chapter}_10{02..10}.
std::vector<BossCase> Bosses() {
  static const std::vector<std::string> maps = [] {  // the cases point into it
    std::vector<std::string> out;
    for (int32_t boss = 5003; boss <= 5020; ++boss) {
      const int32_t chapter = boss <= 5011 ? 1 : 2;
      const int32_t variant = boss - (chapter == 1 ? 5003 : 5012) + 2;
      out.push_back("Level_B_" + std::to_string(chapter) + "_10" + (variant < 10 ? "0" : "") + std::to_string(variant));
    }
    return out;
  }();
  std::vector<BossCase> cases = {{1, 5001, "Level_B_1_0005"}, {2, 5002, "Level_B_2_1001"}};
  for (int32_t boss = 5003; boss <= 5020; ++boss)
    cases.push_back({boss <= 5011 ? 1 : 2, boss, maps[static_cast<size_t>(boss - 5003)].c_str()});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(FirstChapters, BossRoomRunTest, ::testing::ValuesIn(Bosses()),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.boss); });

}  // namespace
