// Pick-ups and the hero: the rise, hover and flight of a food and of an equipment item with a step of at
// most one unit a frame, the heart taken only by the body, a flight that a second contact does not
// restart, what each pick-up does on arrival, and the label of a stack.
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/battle/drop/EquipNameCtrl.h"
#include "src/battle/drop/FoodEquipBase.h"
#include "src/battle/drop/GoodsDrop.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "tests/battle/drop/DropRoomSupport.h"

namespace drop_test {
namespace {

using engine::Vector3;

class PickUpTest : public DropRoomTest {
 protected:
  void SetUp() override {
    DropRoomTest::SetUp();
    OpenRoom();
    BattleLinks::Get().BattleData()->mMode = static_cast<int32_t>(GameMode::eLevel);
  }
  Vector3 Cell(int x, int y) const { return creator->GetWorldPosition(x, y); }
  LocalSave::EquipOne Item(int32_t id, int32_t count) { return LocalSave::Instance()->GetNewEquipByID(id, count); }
};

// Seconds from the absorb start: the end of the rise, the start of the flight, the flight's speed factor.
TEST_F(PickUpTest, AFoodRisesHoversAndFliesNeverMoreThanAUnitAFrame) {
  struct Case {
    const char* path;
    std::any data;
    float riseEnd, flyStart, speed;
  } cases[] = {{"Game/Food/3001", int32_t{0}, 0.17f, 0.3f, 1.0f}, {"Game/Food/1010101", Item(1020101, 1), 0.4f, 0.7f, 0.3f}};
  for (const Case& c : cases) {
    FoodBase* food = Landed(c.path, Cell(5, 10), c.data);
    MoveHero(Cell(5, 10) + Vector3(0, 0, 60));  // far, so that the speed outgrows the cap
    food->BeAbsorb(hero);
    float lastY = 0, t = 0, maxStep = 0;
    Vector3 last = food->transform()->position();
    bool moved = false;
    for (int frame = 1; frame < 400 && food->GetAbsorbing(); ++frame) {
      Frames(1);
      t = frame * kFrame;
      const Vector3 p = food->transform()->position();
      const Vector3 flat(p.x - last.x, 0, p.z - last.z);
      if (t < c.riseEnd - 0.02f) { EXPECT_GT(p.y, lastY) << c.path << " rising at " << t; }
      if (t > c.riseEnd + 0.02f && t < c.flyStart - 0.02f) { EXPECT_EQ(p, last) << c.path << " hovering at " << t; }
      if (t < c.flyStart - 0.02f) { EXPECT_EQ(flat.magnitude(), 0.0f) << c.path << " at " << t; }
      if (!moved && flat.magnitude() > 0) {
        moved = true;
        EXPECT_NEAR(t, c.flyStart, 0.02f) << c.path;
        // The first step: (t - flight start) x 2.5 x the speed factor.
        EXPECT_NEAR((p - last).magnitude(), (t - c.flyStart) * 2.5f * c.speed, 0.03f) << c.path;
      }
      if (food->GetAbsorbing()) maxStep = std::max(maxStep, (p - last).magnitude());  // not the snap onto the hero
      lastY = p.y;
      last = p;
    }
    EXPECT_TRUE(moved) << c.path;
    EXPECT_FALSE(food->GetAbsorbing()) << c.path << " arrived";
    EXPECT_LE(maxStep, 1.0f + 1e-4f) << c.path;
    EXPECT_GT(maxStep, 0.99f) << c.path;  // the cap was reached
  }
}

TEST_F(PickUpTest, AHeartIsTakenOnlyByTheBodyAndASecondContactDoesNotRestartAFlight) {
  FoodBase* heart = Landed("Game/Food/1001", Cell(3, 5));
  FoodBase* orb = Landed("Game/Food/3002", Cell(7, 5));
  EXPECT_TRUE(heart->GetAbsorbImme());
  MoveHero(Cell(3, 5) + Vector3(0.9f, 0, 0));  // the absorb range reaches it, the body does not
  Frames(3);
  EXPECT_FALSE(heart->GetAbsorbing());
  MoveHero(Cell(3, 5));
  Frames(3);
  EXPECT_TRUE(heart->GetAbsorbing());
  MoveHero(Cell(7, 5) + Vector3(0.9f, 0, 0));
  Frames(3);
  ASSERT_TRUE(orb->GetAbsorbing());
  const float start = orb->mAbsorbStartTime;
  orb->BeAbsorb(hero);  // a second contact
  MoveHero(kAway);
  Frames(2);
  MoveHero(Cell(7, 5));
  Frames(2);
  EXPECT_EQ(orb->mAbsorbStartTime, start);
}

TEST_F(PickUpTest, ArrivalsHealRaiseLevelAndGoldAndFillTheLoot) {
  EntityData& numbers = *hero->m_EntityData;
  numbers.ChangeHP(nullptr, -numbers.MaxHP / 2);
  const int64_t hurt = numbers.CurrentHP;
  BattleModuleData& run = *BattleLinks::Get().BattleData();
  const float goldBefore = run.GetGold();
  const int32_t levelBefore = numbers.GetLevel();
  const size_t loot = run.GetEquips().size();
  const size_t snapshot = LocalSave::Instance()->BattleIn()->equips.size();
  auto take = [this](const std::string& path, std::any data) {
    FoodBase* f = Landed(path, Cell(5, 5), std::move(data));
    MoveHero(Cell(5, 5));
    Frames(90);
    MoveHero(kAway);
    Frames(2);
    return f;
  };
  take("Game/Food/1001", int32_t{0});
  EXPECT_GT(numbers.CurrentHP, hurt);
  for (int i = 0; i < 12; ++i) take("Game/Food/3002", int32_t{0});
  EXPECT_GT(numbers.GetLevel(), levelBefore);
  EXPECT_GT(run.GetGold(), goldBefore);
  const float gold = run.GetGold();
  take("Game/Food/2003", int32_t{420});  // the "Gold" attribute changes no number
  EXPECT_EQ(run.GetGold(), gold);
  take("Game/Food/1010101", Item(1020101, 1));
  ASSERT_EQ(run.GetEquips().size(), loot + 1);
  EXPECT_EQ(LocalSave::Instance()->BattleIn()->equips.size(), snapshot + 1);
  EXPECT_EQ(LocalSave::Instance()->BattleIn()->equips.back().EquipID, 1020101);
}

TEST_F(PickUpTest, AStackOfTwelveScrollsIsLabelledWithItsNameAndCount) {
  FoodBase* food = Landed("Game/Food/1010101", Cell(5, 5), Item(30101, 12));
  auto* equip = dynamic_cast<FoodEquipBase*>(food);
  ASSERT_NE(equip, nullptr);
  ASSERT_NE(equip->NameCtrl(), nullptr);
  const std::string name = LocalModelManager::Instance().EquipStatModel().GetBeanById(30101)->Name;
  EXPECT_EQ(equip->NameCtrl()->Text_Name->text(), name + " x 12");
  EXPECT_TRUE(equip->NameCtrl()->gameObject()->activeSelf());  // shown since it landed
  EXPECT_EQ(EquipNameCtrl::LabelText("Longbow", 1, false), "Longbow");
}

// A piece in the room's corner, and one before any view places it: the whole label stays on the screen.
TEST_F(PickUpTest, ALabelStaysWholeOnTheScreenWhereverItsPieceLies) {
  for (const Vector3& at : {Cell(0, 0), Cell(10, 0), Vector3(40, 0, -40)}) {
    auto* equip = dynamic_cast<FoodEquipBase*>(Landed("Game/Food/1010101", at, Item(30101, 12)));
    ASSERT_NE(equip, nullptr);
    ASSERT_NE(equip->NameCtrl(), nullptr);
    Frames(2);
    EquipNameCtrl* label = equip->NameCtrl();
    engine::RectTransform* box = label->Image_BG ? label->Image_BG->rectTransform() : label->Text_Name->rectTransform();
    // Where it is drawn: the screen spans (0, 0) to (Width, Height).
    const engine::Rect drawn = box->worldRect();
    EXPECT_GE(drawn.xMin(), -0.01f) << at.x;
    EXPECT_LE(drawn.xMax(), GameLogic::Width + 0.01f) << at.x;
    EXPECT_GE(drawn.yMin(), -0.01f) << at.z;
    EXPECT_LE(drawn.yMax(), GameLogic::Height + 0.01f) << at.z;
  }
}

}  // namespace
}  // namespace drop_test
