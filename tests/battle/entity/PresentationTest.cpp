// What an entity shows: the HP bar's lag, hit line, dividers and width; the hit flash curve; the body's
// tints, elite look, head-top markers and anchors; the model pool and the orbiting objects.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/world/Material.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityCacheManager.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/entity/HpSlider.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

// Bar and Body give an entity from Make the real prefabs it lacks, wired up by hand because
// Init(id) never runs on it.
class PresentationTest : public entity_test::EntityTest {
 protected:
  // The bar reads the entity's maximum while it initialises, so a test must set the HP numbers
  // before calling this. The entity's pointer is stored first, so the bar can already be found
  // through its entity during Init.
  HpSlider* Bar(EntityBase* e, const char* prefab = "Game/UI/HPSlider") {
    engine::GameObject* o = engine::Resources::Instantiate(prefab);
    EXPECT_NE(o, nullptr) << prefab;
    HpSlider* bar = o->GetComponent<HpSlider>();
    e->m_HPSlider = bar;
    bar->Init(e);
    return bar;
  }
  // The loaded model takes the place of the empty model child that Make set. SetEntity is left to
  // the test, because row, flash component and elite flag have to be in place before it.
  BodyMask* Body(EntityBase* e, const char* model = "Game/Models/Monster_Slime") {
    engine::GameObject* o = engine::Resources::Instantiate(model, e->transform());
    EXPECT_NE(o, nullptr) << model;
    BodyMask* body = o->GetComponent<BodyMask>();
    e->m_Body = body;
    e->child = o;
    return body;
  }
  // A fill's share of the bar is its horizontal scale: 600 of 1000 HP reads as 0.6.
  static float ScaleX(const engine::Ref<engine::RectTransform>& r) { return r->localScale().x; }
};

// Two losses in a row, 1000 to 800 to 600, move the HP fill at once, while the second fill trails
// behind and settles on the same 0.6. The hit line starts only when that trailing has ended.
TEST_F(PresentationTest, LagFillAndTheNineFrameHitLine) {
  EntityBase* e = Make(11, {}, 1000);
  HpSlider* bar = Bar(e, "Game/UI/HPSlider_Monster");
  e->m_EntityData->CurrentHP = 800;
  bar->UpdateHP();
  e->m_EntityData->CurrentHP = 600;
  bar->UpdateHP();
  EXPECT_FLOAT_EQ(ScaleX(bar->rectHP), 0.6f);
  float lag = ScaleX(bar->rectHPReduce);
  int frames = 0;
  // At 0.008 or more a frame, even the whole way from 1.0 to 0.6 takes at most about 50 frames;
  // the limit of 200 only keeps a stuck bar from looping for ever.
  while (bar->bReducingHP && frames < 200) {
    bar->StepFrame();
    const float now = ScaleX(bar->rectHPReduce);
    // The step that lands on the target clears bReducingHP and may be shorter, so it is exempt
    // from the minimum.
    if (bar->bReducingHP) { EXPECT_GE(lag - now, 0.008f - 1e-6f); }
    lag = now;
    ++frames;
    EXPECT_FALSE(bar->bUpdateLine && bar->bReducingHP);
  }
  EXPECT_FLOAT_EQ(ScaleX(bar->rectHPReduce), 0.6f);
  std::vector<float> alphas;
  // The alpha is read after each step, so the step that ends the line is recorded too and is the
  // ninth value.
  while (bar->bUpdateLine) {
    bar->StepFrame();
    alphas.push_back(bar->Line->color().a);
  }
  ASSERT_EQ(alphas.size(), 9u);
  EXPECT_FLOAT_EQ(alphas.front(), 1.0f);
  EXPECT_FLOAT_EQ(alphas[8], 0.0f);  // ended: the resting colour
}

// There is one divider per full 200 HP: 1000 gives 5 and 999 gives 4. A base of 0 keeps the plain
// width of 120.
TEST_F(PresentationTest, HeroBarDividersAndWidth) {
  struct Case {
    int64_t base, max;
    size_t lines;
    float width;
  } cases[] = {{1000, 1000, 5, 120}, {999, 999, 4, 120}, {0, 1000, 5, 120}};
  for (const Case& c : cases) {
    auto* hero = Make<entity_test::TestHero>(1, {}, c.max);
    hero->m_EntityData->attribute.HPValue.InitValueCount(c.base);
    HpSlider* bar = Bar(hero);
    EXPECT_EQ(bar->mHPLineList.size(), c.lines) << c.max;
    EXPECT_FLOAT_EQ(bar->BarWidth(), c.width) << c.base;
    if (c.max == 999) {
      const float x = bar->mHPLineList[0]->transform()->localPosition().x;
      // The bar is centred on its origin, so the first divider lies 200/999 of 120 from the left
      // edge at -60, which is about -35.98.
      EXPECT_NEAR(x, 120.0f * 200.0f / 999.0f - 60.0f, 1e-3f);
    }
  }
  // Max HP 1000 to 2500 on a base of 1000: 120 to 210 (the cap of 1.75 x 1000), lines re-used.
  auto* hero = Make<entity_test::TestHero>(1, {}, 1000);
  hero->m_EntityData->attribute.HPValue.InitValueCount(1000);
  HpSlider* bar = Bar(hero);
  hero->m_EntityData->MaxHP = 2500;
  bar->OnMaxHPUpdateInternal();
  EXPECT_FLOAT_EQ(bar->BarWidth(), 210.0f);
  // 2500 / 200 is 12.5, so 12 dividers. Going back to 1000 keeps 5 in use and parks the other 7
  // for later.
  EXPECT_EQ(bar->mHPLineList.size(), 12u);
  hero->m_EntityData->MaxHP = 1000;
  bar->OnMaxHPUpdateInternal();
  EXPECT_EQ(bar->mHPLineList.size(), 5u);
  EXPECT_EQ(bar->mHPLineCacheList.size(), 7u);
  // Hiding is counted: two hides need two shows, so a single show leaves the bar hidden.
  bar->ShowHP(false);
  bar->ShowHP(false);
  bar->ShowHP(true);
  EXPECT_FALSE(bar->child->activeSelf());
}

// A huge maximum builds no more than 40 dividers: past 8000 HP each stands for a multiple of 200 HP.
TEST_F(PresentationTest, HeroBarDividersAreCappedAtAHugeMaximum) {
  // 8000 / 200 is exactly 40. 8200 would need 41, so the unit doubles to 400 and 20 fit. At
  // 2147483647 the unit is 268436 x 200 = 53687200; 40 of them would exceed the maximum, which
  // leaves 39.
  struct Case {
    int64_t max;
    size_t lines;
    int64_t perLine;
  } cases[] = {{8000, 40, 200}, {8200, 20, 400}, {2147483647, 39, 53687200}};
  auto* hero = Make<entity_test::TestHero>(1, {}, 1000);
  hero->m_EntityData->attribute.HPValue.InitValueCount(1000);
  HpSlider* bar = Bar(hero);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.max);
    hero->m_EntityData->MaxHP = c.max;
    bar->OnMaxHPUpdateInternal();
    EXPECT_EQ(bar->HPPerLine(c.max), c.perLine);
    ASSERT_EQ(bar->mHPLineList.size(), c.lines);
    const float w = bar->BarWidth();
    const float x = bar->mHPLineList[0]->transform()->localPosition().x;
    EXPECT_NEAR(x, w * static_cast<float>(c.perLine) / static_cast<float>(c.max) - w / 2.0f, 1e-3f);
    // The same bar goes through all cases, and the first one already uses 40 dividers; counting
    // the parked ones shows that later cases build no extra.
    EXPECT_LE(bar->mHPLineList.size() + bar->mHPLineCacheList.size(), 40u) << "lines are re-used";
  }
  // A hero that starts at the largest maximum builds its bar at once, with capped dividers.
  auto* giant = Make<entity_test::TestHero>(1, {}, 2147483647);
  giant->m_EntityData->attribute.HPValue.InitValueCount(2147483647);
  EXPECT_EQ(Bar(giant)->mHPLineList.size(), 39u);
}

TEST_F(PresentationTest, FlashCurveIsSqueezedToTheFlashTime) {
  EntityBase* e = Make(11, {});
  HitEdit* edit = e->gameObject()->AddComponent<HitEdit>();
  // The curve must be set before Init, which squeezes its 0.6 s to 0.3 s. At 0.15 s it is then
  // half way, 0.5, where the unsqueezed curve would still give 0.75. Times outside the curve
  // answer its end values.
  edit->HittedWhiteCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 0.6f, 0.0f);
  edit->Init(e);
  EXPECT_FLOAT_EQ(edit->HittedWhiteCurve.EndTime(), 0.3f);
  EXPECT_FLOAT_EQ(edit->GetHittedWhiteByTime(-1.0f), 1.0f);
  EXPECT_NEAR(edit->GetHittedWhiteByTime(0.15f), 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(edit->GetHittedWhiteByTime(0.31f), 0.0f);
  EXPECT_TRUE(edit->IsHittedWhiteEnd(0.3f));
}

TEST_F(PresentationTest, TintsAfterAFlashAndTheEliteLook) {
  EntityBase* e = Make(11, {});
  e->m_Data = LocalModelManager::Instance().CharacterStatModel().GetBeanById(3001);
  BodyMask* body = Body(e);
  e->m_HitEdit = e->gameObject()->AddComponent<HitEdit>();
  e->m_HitEdit->Init(e);
  body->SetEntity(e);
  engine::Material* m = body->MainMaterial();
  ASSERT_NE(m, nullptr);
  body->AddElement(EElementType::eIce);
  EXPECT_EQ(m->shader(), "Custom/Toon");
  body->Hitted({}, HitType::Normal);
  EXPECT_EQ(m->GetColor("_RimColor").r, 1.0f);
  // 25 frames are about 0.417 s, longer than the 0.3 s of a flash.
  Frames(25);  // the flash ends: back to the ice tint
  EXPECT_FALSE(body->bHittedColor);
  EXPECT_NEAR(m->GetColor("_RimColor").b, 1.0f, 1e-3f);
  body->AddElement(EElementType::eFire);  // fire wins over ice
  EXPECT_NEAR(m->GetColor("_RimColor").r, 1.0f, 1e-3f);
  // Ice is still on the body here, yet removing fire does not bring its tint back by itself.
  body->RemoveElement(EElementType::eFire);
  EXPECT_EQ(m->shader(), "MatCap/Vertex/Textured Multiply");  // default until the next re-apply

  EntityBase* elite = Make(11, {});
  elite->m_Data = e->m_Data;
  // Set before SetEntity, because the elite scale of BodyScale + 0.2 is expected as soon as that
  // call returns.
  elite->m_bElite = true;
  BodyMask* eliteBody = Body(elite);
  eliteBody->SetEntity(elite);
  EXPECT_FLOAT_EQ(eliteBody->RotateMask->localScale().x, elite->m_Data->BodyScale + 0.2f);
  eliteBody->Hitted({}, HitType::Normal);
  Frames(25);
  engine::Material* em = eliteBody->MainMaterial();
  // With no element on the body, the end of the flash returns to the elite rim colour and power,
  // not to the plain look.
  EXPECT_NEAR(em->GetColor("_RimColor").b, 1.0f, 1e-3f);
  EXPECT_NEAR(em->GetFloat("_RimPower"), 1.23f, 1e-4f);
}

TEST_F(PresentationTest, HeadTopLayoutAnchorsAndDrawOrder) {
  EntityBase* e = Make(11, {});
  BodyMask* body = Body(e);
  for (int32_t id : {1, 2, 3}) body->AddHeadTop(id, engine::GameObject::Create("mark"));
  // The positions fit a circle of radius 1.5 with markers at -60, 0 and 60 degrees: 1.5 x sin 60
  // is 1.299. The layout is redone on removal, so a lone marker moves to the middle, at z 1.5.
  const float xs[] = {-1.299f, 0.0f, 1.299f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(body->mHeadTopList[i + 1]->transform()->localPosition().x, xs[i], 1e-3f);
  }
  body->RemoveHeadTop(1);
  body->RemoveHeadTop(3);
  EXPECT_NEAR(body->mHeadTopList[2]->transform()->localPosition().z, 1.5f, 1e-4f);
  // An index without an entry, -1 or 5, falls back to LeftBullet, and to EffectMask once
  // LeftBullet is null.
  EXPECT_EQ(body->GetBullet(-1), body->LeftBullet.get());
  EXPECT_EQ(body->GetBullet(5), body->LeftBullet.get());
  EXPECT_EQ(body->GetBullet(1), body->BulletList[1].get());
  body->LeftBullet = nullptr;
  EXPECT_EQ(body->GetBullet(-1), body->EffectMask.get());
  // The lower value gets the higher order; a true flag overrides it, so 2.0 answers 999 instead of
  // -3.
  EXPECT_EQ(BodyMask::OrderOf(-5.0f, false), 3);
  EXPECT_EQ(BodyMask::OrderOf(2.0f, false), -3);
  EXPECT_EQ(BodyMask::OrderOf(2.0f, true), 999);
}

TEST_F(PresentationTest, ModelPoolCaps) {
  EntityCacheManager pool;
  const std::string key = "Game/Models/Monster_Slime";
  engine::GameObject* a = pool.Get(key);
  engine::GameObject* b = pool.Get(key);
  ASSERT_NE(a, nullptr);
  // The cap comes with each call and is compared with the copies already waiting: none wait for a,
  // so it stays.
  pool.Cache(a, 1);
  pool.Cache(b, 1);  // one already waits: destroyed
  Frames(1);
  EXPECT_EQ(pool.IdleCount(key), 1);
  pool.Cache(pool.Get(key), 0);  // a cap of 0 keeps nothing
  EXPECT_EQ(pool.IdleCount(key), 0);
  engine::GameObject* made[3];
  // All three are taken before any is returned. Returning each at once would hand the same copy
  // out again and leave only one waiting.
  for (engine::GameObject*& o : made) o = pool.Get(key);
  for (engine::GameObject* o : made) pool.Cache(o, 10);
  EXPECT_EQ(pool.IdleCount(key), 3);
  // This takes the 3 waiting copies to 8, and repeating it adds none.
  pool.InitPool(key);
  EXPECT_EQ(pool.IdleCount(key), 8);
  pool.InitPool(key);
  EXPECT_EQ(pool.IdleCount(key), 8);
  EXPECT_EQ(pool.Get("Game/Models/Nothing"), nullptr);
  pool.Release();
  EXPECT_EQ(pool.IdleCount(key), 0);
}

TEST_F(PresentationTest, FollowRingsAndSpinners) {
  EntityBase* owner = Make(11, {});
  std::vector<EntityBase*> bodies;
  for (int i = 0; i < 3; ++i) {
    EntityBase* b = Make(11, {});
    // Places in a ring are counted per CharID, so it must be set before the body is added.
    b->m_EntityData->CharID = 1801;
    owner->AddRotateFollow(b);
    bodies.push_back(b);
  }
  // The angle is measured from +z toward +x in degrees, relative to the owner, so only differences
  // between bodies matter.
  auto heading = [&](EntityBase* b) {
    const engine::Vector3 p = owner->GetRotateFollowPosition(b) - owner->position();
    return std::atan2(p.x, p.z) * 57.29578f;
  };
  EXPECT_NEAR(heading(bodies[1]) - heading(bodies[0]), 120.0f, 1e-3f);
  owner->RemoveRotateFollow(bodies[1]);
  // Removing the middle body closes the gap: the third moves from index 2 to 1, and the spacing
  // grows from 360 / 3 = 120 to 360 / 2 = 180 degrees.
  EXPECT_EQ(bodies[2]->GetRotateFollowIndex(1801), 1);
  // atan2 answers within half a turn either way, so the difference may come out as 180 or -180.
  EXPECT_NEAR(std::fabs(heading(bodies[2]) - heading(bodies[0])), 180.0f, 1e-3f);
  owner->RemoveRotateFollow(bodies[0]);
  owner->RemoveRotateFollow(bodies[2]);
  EXPECT_EQ(owner->GetRotateFollowPosition(bodies[0]).x, owner->position().x);  // an empty ring answers the parent

  EntityBase::RotateBallClass spinner;
  spinner.Init(owner, "RotateAttribute", -5.0f, 180.0f);
  spinner.SetRadius(3.5f);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = engine::GameObject::Create("ball");
    // The spinner places the arms by their child names; the one called 1 must end up at minus the
    // radius.
    engine::GameObject::Create("0", o->transform());
    engine::GameObject::Create("1", o->transform());
    spinner.AddNewRotateAttribute(o);
  }
  for (int i = 0; i < 3; ++i) {
    // Three objects share half a turn: 180 / 3 puts them at 0, 60 and 120 degrees.
    EXPECT_NEAR(spinner.mRotateAttrList[static_cast<size_t>(i)]->localEulerAngles().y, 60.0f * i, 1e-3f);
    EXPECT_FLOAT_EQ(spinner.mRotateAttrList[static_cast<size_t>(i)]->Find("1")->localPosition().x, -3.5f);
  }
}

}  // namespace
