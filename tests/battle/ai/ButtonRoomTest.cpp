// A room with the floor button and four wall guns, built from its map file by the room builder: the
// guns come from their map cells with their behaviours, the button from its goods template. The save's
// hero walks onto the button; every gun fires three bullets 0.2 s apart in its own direction, and a
// second step onto the button during the burst fires at once and queues two more behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HeroSaveLinks.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "tests/battle/ArenaPicture.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

constexpr const char* kRoom = "Level_N_0_button";
constexpr int32_t kShortRoom = 3;  // the template of 11-row rooms

// One bullet as it left its gun.
struct Shot {
  int32_t frame = 0;
  int32_t gun = 0;
  float yaw = 0;
};

class ButtonRoomTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    Registries::Game().Fill({RegisterGoods});
    RegisterAI8001_8005(behaviours);
    // Map monsters are made as the run makes them, then get their kind's behaviour from the test's
    // registry, as their model creation gives it.
    maker.init = [this](EntityBase& e, const MapCreator::CreateData& d, MapCreator::RoomType type) {
      maker.Base().InitEntity(e, d, type);
      std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(d.entityid));
      ASSERT_NE(ai, nullptr) << d.entityid;
      ai->SetClassName("AI" + std::to_string(d.entityid));
      ai->IsDelayTime = false;
      guns[&e] = d.entityid;
      e.m_EntityData->ExcuteAttributes("HPMax", 100000);  // the hero's arrows do not end a gun
      e.m_EntityData->CurrentHP = e.m_EntityData->MaxHP;
      Bind(std::move(ai), &e);
    };
  }
  void TearDown() override {
    AITest::TearDown();
  }

  void BuildRoom() {
    std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + "/battle/ai/ButtonRoom.tmx");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    creator.GetFormat().SetContext(MapPathContext{});
    creator.GetFormat().CacheTmxString(kRoom, text.str());
    goodsParent = engine::GameObject::Create("GoodsParent");
    MapCreator::Transfer t;
    t.GoodsParent = goodsParent->transform();
    t.roomid = 1;
    t.resourcesid = kShortRoom;
    t.tmxid = kRoom;
    creator.CreateMap(t);
  }
  EntityHero* SavesHero(engine::Vector3 at) {
    InstallEngineLinks();
    LocalSave::Instance()->InitData();
    InstallHeroSaveLinks();
    engine::GameObject* node = engine::Resources::Instantiate("Game/Player/PlayerNode", GameNode::m_Battle());
    EXPECT_NE(node, nullptr);
    if (node == nullptr) return nullptr;
    ReleaseModeManager::InitHero(node, LocalSave::Instance()->GetHeroID(), 0, false);
    EntityHero* h = BattleLogic::Self();
    if (h != nullptr) h->SetPosition(at);
    return h;
  }
  // The hero's move stick held toward a heading (0 up the room, 180 down), or let go.
  void Stick(EntityHero* me, float heading) {
    JoyData joy;
    joy.name = "MoveJoy";
    joy.action = "Run";
    joy.UpdateDirectionByAngle(heading);
    joy.length = 1;
    if (!holding_) me->m_MoveCtrl.OnMoveStart(joy);
    me->m_MoveCtrl.OnMoving(joy);
    holding_ = true;
  }
  void LetGo(EntityHero* me) {
    if (holding_) me->m_MoveCtrl.OnMoveEnd();
    holding_ = false;
  }
  // Steps one frame and notes the bullets that left a gun in it.
  void Step() {
    Frames(1);
    std::set<BulletBase*> now;
    for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
      if (!b->GetInit()) continue;
      now.insert(b);
      if (live_.count(b) > 0) continue;
      // The hero shoots at the guns whenever it stands: only the guns' bullets are noted.
      const auto gun = guns.find(b->GetEntity());
      if (gun != guns.end()) shots.push_back({engine::Time::frameCount(), gun->second, b->Yaw()});
    }
    live_ = std::move(now);
  }
  bool ButtonDown() const {
    for (engine::Transform* c : goodsParent->transform()->children()) {
      if (engine::Transform* top = c->Find("button")) return top->localPosition().y < 0.1f;
    }
    return false;
  }
  // Walks the hero along a heading until the button is down (or up), at most n frames; the frame it was.
  int32_t WalkUntil(EntityHero* me, float heading, bool down, int32_t n) {
    for (int32_t i = 0; i < n; ++i) {
      Stick(me, heading);
      Step();
      if (ButtonDown() == down) return engine::Time::frameCount();
    }
    return -1;
  }
  std::map<int32_t, std::vector<Shot>> ByGun() const {
    std::map<int32_t, std::vector<Shot>> out;
    for (const Shot& s : shots) out[s.gun].push_back(s);
    return out;
  }

  engine::ClassRegistry<AIBase> behaviours;
  engine::GameObject* goodsParent = nullptr;
  std::map<const EntityBase*, int32_t> guns;
  std::vector<Shot> shots;

 private:
  std::set<BulletBase*> live_;
  bool holding_ = false;
};

float YawDiff(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

TEST_F(ButtonRoomTest, WalkingOntoTheButtonFiresEveryGunsBurstInItsOwnDirection) {
  BuildRoom();
  ASSERT_EQ(guns.size(), 4u);
  ASSERT_EQ(goodsParent->transform()->childCount(), 1);
  EXPECT_FALSE(ButtonDown());
  battle_test::PhoneCamera(creator.GetWorldPosition(5, 5), 9.0f, engine::Color(0.32f, 0.4f, 0.28f, 1));
  EntityHero* me = SavesHero(Cell(5, 10));
  ASSERT_NE(me, nullptr);
  Draw(me->gameObject(), engine::DrawnBody::Shape::Circle, {0.8f, 1, 0.8f}, engine::Color(0.3f, 0.7f, 1, 1), "Effect");
  for (int32_t i = 0; i < 30; ++i) Step();
  EXPECT_TRUE(shots.empty()) << "nothing fires before the button";

  // Up the room onto the button: the press is the hero's body meeting the button's trigger.
  const int32_t pressed = WalkUntil(me, 0, true, 240);
  ASSERT_GT(pressed, 0) << "the hero never reached the button";
  LetGo(me);
  for (int32_t i = 0; i < 50; ++i) Step();
  engine::UiTestDriver::Frames(1);
  const std::string png = std::string(DORVELIN_BATTLE_OUTPUT_DIR) + "/ButtonRoom.png";
  EXPECT_TRUE(engine::UiTestDriver::SaveScreenshot(png));
  std::cout << "room picture: " << png << "\n";

  const std::map<int32_t, float> heading = {{8002, 270}, {8003, 90}, {8004, 180}, {8005, 0}};
  auto byGun = ByGun();
  ASSERT_EQ(byGun.size(), 4u) << "every gun fires";
  for (const auto& [gun, list] : byGun) {
    SCOPED_TRACE(gun);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_LE(list[0].frame - pressed, 1) << "the first bullet goes with the press";
    for (size_t i = 1; i < list.size(); ++i) EXPECT_NEAR(list[i].frame - list[i - 1].frame, 13, 2);  // 0.2 s and a step
    for (const Shot& s : list) EXPECT_LT(YawDiff(s.yaw, heading.at(gun)), 6.0f) << s.yaw;
  }

  // Off the button and straight back on while the burst runs: one bullet at once, two queued behind.
  shots.clear();
  const int32_t first = WalkUntil(me, 180, false, 60) > 0 ? WalkUntil(me, 0, true, 60) : -1;
  ASSERT_GT(first, 0);
  const int32_t second = WalkUntil(me, 180, false, 60) > 0 ? WalkUntil(me, 0, true, 60) : -1;
  ASSERT_GT(second, 0);
  LetGo(me);
  ASSERT_LT(second - first, 24) << "the second press must come during the burst";
  for (int32_t i = 0; i < 90; ++i) Step();
  byGun = ByGun();
  ASSERT_EQ(byGun.size(), 4u);
  for (const auto& [gun, list] : byGun) {
    SCOPED_TRACE(gun);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_LE(list[0].frame - first, 1);
    int32_t atSecond = 0;
    for (const Shot& s : list) atSecond += s.frame - second >= 0 && s.frame - second <= 1;
    EXPECT_EQ(atSecond, 1) << "the second press fires at once";
    // The queue runs the first burst out, then the two appended bullets, 0.2 s apart.
    EXPECT_NEAR(list[4].frame - list[3].frame, 13, 2);
    EXPECT_NEAR(list[5].frame - list[4].frame, 13, 2);
    for (const Shot& s : list) EXPECT_LT(YawDiff(s.yaw, heading.at(gun)), 6.0f);
  }
}

}  // namespace
