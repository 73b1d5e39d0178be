// The floating combat numbers: text, colour, size and life by hit kind, a pooled number that does not
// keep a critical hit's size, and a number whose entity is removed finishing where it last was.
#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "src/core/GameNode.h"
#include "src/core/Updater.h"
#include "src/screens/battle/HPChanger.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

// Builds hits by hand and feeds them to number views instantiated from the HPChanger template
// under GameNode::m_HP(). The table test sends its cases one after another through a single view
// with no entity, and reads the text component straight after Init(). The timed test ties a view
// to an entity, destroys that entity in mid-flight and moves time on with the fixture's Seconds().
class HPChangerTest : public BattleScreensTest {
 protected:
  HPChanger* Number() {
    engine::GameObject* o = engine::Resources::Instantiate("Game/UI/HPChanger", GameNode::m_HP());
    return o ? o->AddComponent<HPChanger>() : nullptr;
  }
  // The amount is signed: losses go in negative and gains positive.
  static HitStruct Hit(HitType type, int64_t amount, EElementType element = EElementType::eNone) {
    HitStruct hit;
    hit.type = type;
    hit.real_hit = amount;
    hit.element = element;
    return hit;
  }
};

TEST_F(HPChangerTest, EachKindHasItsTextColourSizeAndLife) {
  const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), white(1, 1, 1, 1), grey(0.5f, 0.5f, 0.5f, 1);
  engine::Color fire;
  // The expected colour comes from the element table itself, so the fire case follows the table
  // when its colour is retuned.
  for (const auto& [type, data] : EntityData::ElementData()) {
    if (type == EElementType::eFire) fire = data.color;
  }
  // Row order matters: heal comes right after crit, and miss after head shot, so a 1.5 size left
  // over from one row fails the next.
  struct Case {
    const char* name;
    HitStruct hit;
    std::string text;
    engine::Color color;
    float size;  // times the template's
    float life;
  } cases[] = {
      {"crit", Hit(HitType::Crit, -120), "-120!", red, 1.5f, 0.83f},
      {"heal", Hit(HitType::Add, 50), "+50", green, 1, 0.6f},
      {"crit with fire", Hit(HitType::Crit, -120, EElementType::eFire), "-120", fire, 1, 0.83f},
      {"max HP down", Hit(HitType::HPMaxChange, -200), "Max HP-200", red, 1, 1.33f},
      {"max HP up", Hit(HitType::HPMaxChange, 200), "Max HP+200", green, 1, 1.33f},
      {"head shot", Hit(HitType::HeadShot, -300), "Headshot", red, 1.5f, 1.33f},
      {"miss", Hit(HitType::Miss, 0), "Miss", engine::Color(1, 235 / 255.0f, 4 / 255.0f, 1), 1, 0.6f},
      {"block", Hit(HitType::Block, 0), "", grey, 1, 0.6f},
      {"normal", Hit(HitType::Normal, -7), "-7", white, 1, 0.6f},
      {"rebound", Hit(HitType::Rebound, -3), "-3", white, 1, 0.6f},
  };
  HPChanger* pooled = Number();  // one view used for every kind, as the pool does
  ASSERT_NE(pooled, nullptr);
  ASSERT_TRUE(pooled->text);
  const int32_t base = pooled->FontSize;
  ASSERT_GT(base, 0);
  for (const Case& c : cases) {
    pooled->Init(nullptr, c.hit);
    EXPECT_EQ(pooled->text->text(), c.text) << c.name;
    EXPECT_EQ(pooled->text->color(), c.color) << c.name;
    // The cast drops the fraction: a base of 25 would expect 37 for a crit, not 38.
    EXPECT_EQ(pooled->text->fontSize(), static_cast<int32_t>(c.size * static_cast<float>(base))) << c.name;
    EXPECT_FLOAT_EQ(HPChanger::LifeTime(c.hit.type), c.life) << c.name;
  }
}

TEST_F(HPChangerTest, ANumberLivesItsTimeAndFinishesWhereItsRemovedEntityWas) {
  Updater::GetUpdater();
  engine::GameObject* body = engine::GameObject::Create("Monster");
  body->transform()->SetPosition(engine::Vector3(2, 0, 3));
  EntityBase* entity = body->AddComponent<EntityBase>();
  HPChanger* number = Number();
  number->Init(entity, Hit(HitType::Add, 50));
  Seconds(0.25f);
  EXPECT_TRUE(number->Flying());
  EXPECT_EQ(number->CurrentMoveCount, 0);  // the drift is done after 14 drawn frames
  // The heal lives 0.6 s. The body goes at 0.25 s, the number must still fly at 0.45 s, and by 0.7
  // s it must have finished.
  engine::Object::Destroy(body);
  Seconds(0.2f);
  EXPECT_EQ(number->entitypos, engine::Vector3(2, 0, 3));
  EXPECT_TRUE(number->Flying());
  Seconds(0.25f);  // 0.6 s: handed back
  EXPECT_FALSE(number->Flying());
}

}  // namespace
