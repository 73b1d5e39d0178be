// The rooms' mechanisms: the wave turret idles until told a wave, then fires rings of 4, 8 or 16 about
// every half second until wave 0 silences it; the wall guns fire three bullets 0.2 s apart on every
// press of the floor button, and a press during a burst fires at once and queues two more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/base/Log.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/Notification.h"
#include "tests/battle/ai/AITestSupport.h"

namespace {

// Stands in for the battle window: keeps the turret's wave callback from "UpdateWave".
class WaveReceiver : public Mediator {
 public:
  WaveReceiver() : Mediator("WaveReceiver") {}
  std::vector<std::string> ListNotificationInterests() override { return {"UpdateWave"}; }
  void HandleNotification(const Notification& n) override {
    if (auto* f = std::any_cast<std::function<void(int32_t)>>(&n.Body)) callbacks.push_back(*f);
  }
  std::vector<std::function<void(int32_t)>> callbacks;
};

class MechanismTest : public ai_test::AITest {
 protected:
  void SetUp() override {
    AITest::SetUp();
    RegisterAI8001_8005(behaviours);
    receiver = std::make_shared<WaveReceiver>();
    Facade::Instance().RegisterMediator(receiver);
  }
  void TearDown() override {
    Facade::Instance().RemoveMediator("WaveReceiver");
    AITest::TearDown();
  }
  EntityBase* Mechanism(int32_t id, engine::Vector3 at) {
    auto* e = Spawn<EntityCallBase>("Game/Tower/TowerNode" + std::to_string(id), id, at);
    if (e == nullptr) return nullptr;
    std::unique_ptr<AIBase> ai = behaviours.Create("AI" + std::to_string(id));
    EXPECT_NE(ai, nullptr) << id;
    if (ai == nullptr) return e;
    ai->SetClassName("AI" + std::to_string(id));
    ai->IsDelayTime = false;
    last = Bind(std::move(ai), e);
    return e;
  }
  static BulletManager* Bullets() { return GameLogic::Release()->Bullet(); }
  // The bullets made in each of n frames (the live count's rises; none of them dies that soon).
  static std::vector<int32_t> MadePerFrame(int32_t n) {
    std::vector<int32_t> made;
    for (int32_t i = 0; i < n; ++i) {
      const size_t before = Bullets()->OutCount();
      Frames(1);
      const size_t after = Bullets()->OutCount();
      made.push_back(after > before ? static_cast<int32_t>(after - before) : 0);
    }
    return made;
  }
  // Frames (from 0) in which bullets were made, and how many.
  static std::vector<std::pair<int32_t, int32_t>> Volleys(const std::vector<int32_t>& made) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (size_t i = 0; i < made.size(); ++i)
      if (made[i] > 0) out.emplace_back(static_cast<int32_t>(i), made[i]);
    return out;
  }

  engine::ClassRegistry<AIBase> behaviours;
  std::shared_ptr<WaveReceiver> receiver;
  AIBase* last = nullptr;
};

TEST_F(MechanismTest, TheTurretFiresTheRingsOfItsWaveAboutEveryHalfSecond) {
  engine::LogCapture log;
  ASSERT_NE(Mechanism(8001, Cell(5, 7)), nullptr);
  Frames(2);
  ASSERT_EQ(receiver->callbacks.size(), 1u);
  EXPECT_TRUE(Volleys(MadePerFrame(90)).empty());  // no wave yet: idle

  struct Case {
    int32_t wave, ring;
  } cases[] = {{1, 4}, {2, 8}, {3, 16}};
  for (const Case& c : cases) {
    receiver->callbacks[0](c.wave);
    const auto volleys = Volleys(MadePerFrame(95));
    ASSERT_GE(volleys.size(), 2u) << c.wave;
    for (const auto& [frame, count] : volleys) EXPECT_EQ(count, c.ring) << c.wave;
    for (size_t i = 1; i < volleys.size(); ++i) {
      const int32_t gap = volleys[i].first - volleys[i - 1].first;
      EXPECT_GE(gap, 30) << c.wave;
      EXPECT_LE(gap, 36) << c.wave;  // 500 ms and the frames of the rebuild
    }
  }
  receiver->callbacks[0](0);
  Frames(40);  // a ring already waiting may still go
  EXPECT_TRUE(Volleys(MadePerFrame(90)).empty());
  EXPECT_FALSE(log.Contains("AIData:")) << log.Text();  // the mechanisms' file reads whole
}

TEST_F(MechanismTest, TheWaveCallbackOutlivingItsTurretDoesNothing) {
  EntityBase* turret = Mechanism(8001, Cell(5, 7));
  ASSERT_NE(turret, nullptr);
  Frames(2);
  ASSERT_EQ(receiver->callbacks.size(), 1u);
  Drop(last);
  receiver->callbacks[0](3);  // the AI is gone: nothing runs
  EXPECT_TRUE(Volleys(MadePerFrame(60)).empty());
}

TEST_F(MechanismTest, TheFloorButtonFiresEveryGunInBursts) {
  engine::LogCapture log;
  for (int32_t id = 8002; id <= 8005; ++id) ASSERT_NE(Mechanism(id, Cell(1 + 2 * (id - 8002), 2)), nullptr);
  Frames(2);
  EXPECT_TRUE(Volleys(MadePerFrame(30)).empty());  // nothing without the button
  // Each gun's first bullet goes at the press, the other two 0.2 s and 0.4 s later.
  size_t before = Bullets()->OutCount();
  creator.Event_Button1101.Invoke();
  EXPECT_EQ(Bullets()->OutCount() - before, 4u);
  auto volleys = Volleys(MadePerFrame(40));
  ASSERT_EQ(volleys.size(), 2u);
  for (const auto& v : volleys) EXPECT_EQ(v.second, 4);
  // 0.2 s waits, and the queue takes a frame to pass from one step to the next.
  EXPECT_NEAR(volleys[0].first, 13, 2);
  EXPECT_NEAR(volleys[1].first - volleys[0].first, 13, 2);

  // A second press early in a burst: one bullet at once, and two more queued behind the burst.
  creator.Event_Button1101.Invoke();
  MadePerFrame(4);
  before = Bullets()->OutCount();
  creator.Event_Button1101.Invoke();
  EXPECT_EQ(Bullets()->OutCount() - before, 4u);
  volleys = Volleys(MadePerFrame(80));
  ASSERT_EQ(volleys.size(), 4u);
  for (const auto& v : volleys) EXPECT_EQ(v.second, 4);
  EXPECT_FALSE(log.Contains("AIData:")) << log.Text();
}

}  // namespace
