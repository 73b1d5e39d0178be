// The hero showcase on the shipped hero model: the delayed show, a second show doing nothing, a hide
// and show reusing the body, a hero change while inactive loading only at the next show, a load that
// finishes after a newer request being dropped, the show clips only from idle, and model ids from the
// tables that could leave the models folder.
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/screens/hero/CharUIHeroCtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/core/Registries.h"
#include "src/core/ResourceManager.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

constexpr int32_t kArcher = 1001;
constexpr int32_t kSameModel = 1004;  // another hero row on the archer's model

// The controller is put on a bare object here, with no window around it: root carries it, and the
// holder below is what it shows and hangs the body under. Its work is spread over delays, so the
// tests alternate requests with stretches of frames and compare the Body pointer to tell a kept
// body from a new one.
class HeroShowcaseTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterEntity, RegisterScreensHero});
    root = engine::GameObject::Create("Showcase");
    root->AddComponent<engine::RectTransform>();
    engine::GameObject* holder = engine::GameObject::Create("child");
    holder->AddComponent<engine::RectTransform>();
    holder->transform()->SetParent(root->transform(), false);
    // The holder starts inactive, so a later active state can only come from Show.
    holder->SetActive(false);
    show = root->AddComponent<CharUIHeroCtrl>();
    // No template fills the field on this hand-made object, so it is linked here before the first
    // request.
    show->child = holder;
  }
  void TearDown() override {
    engine::Object::Destroy(root);
    // One frame runs between the destruction and the base class's clean-up, so that the object is
    // gone by then.
    UiTestDriver::Frames(1);
    UiWindowTest::TearDown();
  }
  // Turns seconds into frames at 60 a second and adds one for the part the cast cuts off: 0.4
  // gives 25 frames, about 0.42 s.
  static void Seconds(float s) { UiTestDriver::Frames(static_cast<int32_t>(s * 60.0f) + 1); }

  engine::GameObject* root = nullptr;
  CharUIHeroCtrl* show = nullptr;
};

TEST_F(HeroShowcaseTest, ShowLoadsTheBodyAfterItsDelaysAndASecondShowDoesNothing) {
  show->InitSkin(kArcher);
  show->Show(true, false);
  Seconds(0.4f);
  EXPECT_FALSE(show->child->activeSelf()) << "the child shows 0.5 s after the show";
  // 25 and 13 frames make 38, about 0.63 s, which is past the 0.5 s wait for the child.
  Seconds(0.2f);
  EXPECT_TRUE(show->child->activeSelf());
  // Now 75 frames, or 1.25 s, have run, enough for the wait of the child and that of the body one
  // after the other.
  Seconds(0.6f);
  ASSERT_NE(show->Body(), nullptr) << "the body is in 0.5 s after its request";
  BodyMask* body = show->Body();
  EXPECT_EQ(body->transform()->parent(), show->child->transform());
  ASSERT_NE(show->anim.get(), nullptr);
  EXPECT_TRUE(show->anim->IsPlaying(CharUIHeroCtrl::Idle));

  show->Show(true, false);
  Seconds(1.2f);
  EXPECT_EQ(show->Body(), body) << "a second show changes nothing";

  show->Show(false, false);
  EXPECT_FALSE(show->child->activeSelf()) << "a hide is at once";
  show->Show(true, false);
  Seconds(1.2f);
  EXPECT_TRUE(show->child->activeSelf());
  EXPECT_EQ(show->Body(), body) << "hide and show keep the loaded body";
}

TEST_F(HeroShowcaseTest, AHeroChangeWhileInactiveLoadsOnlyAtTheNextShow) {
  show->InitSkin(kArcher);
  show->Show(true, false);
  Seconds(1.2f);
  ASSERT_NE(show->Body(), nullptr);
  show->Show(false, false);
  root->SetActive(false);
  // With the root inactive the hero id changes and the old body goes at once, but the load has to
  // wait for a later Show.
  show->InitSkin(kSameModel);
  EXPECT_EQ(show->Body(), nullptr) << "the old body goes at once";
  EXPECT_EQ(show->HeroID(), kSameModel);
  root->SetActive(true);
  Seconds(2.0f);
  EXPECT_EQ(show->Body(), nullptr) << "nothing loads before a show";
  show->Show(true, false);
  // 55 frames, about 0.92 s, are still short of the two waits of 0.5 s; the 19 that follow bring
  // it to 1.23 s.
  Seconds(0.9f);
  EXPECT_EQ(show->Body(), nullptr);
  Seconds(0.3f);
  EXPECT_NE(show->Body(), nullptr);
}

TEST_F(HeroShowcaseTest, ALoadThatFinishesAfterANewerRequestIsDropped) {
  show->Show(true, false);
  show->InitSkin(kArcher);
  // Up to the request of the first hero's model: its completion comes a frame later.
  for (int32_t i = 0; i < 120 && engine::Object::FindObjectOfType<LoadSyncCtrl>() == nullptr; ++i) UiTestDriver::Frames(1);
  // A loader without a body proves that the test stopped between request and completion. Had the
  // load already finished, the rest would not test a late completion.
  ASSERT_NE(engine::Object::FindObjectOfType<LoadSyncCtrl>(), nullptr);
  ASSERT_EQ(show->Body(), nullptr);
  show->InitSkin(kSameModel);
  // The new request waits 0.5 s before its own body, so one that appears within three frames could
  // only be the first hero's.
  UiTestDriver::Frames(3);
  EXPECT_EQ(show->Body(), nullptr) << "the first hero's body must not come back";
  Seconds(0.6f);
  EXPECT_NE(show->Body(), nullptr);
  EXPECT_EQ(show->HeroID(), kSameModel);
}

TEST_F(HeroShowcaseTest, TheShowClipsPlayOnlyFromIdleAndAHeroWithoutRowLoadsNothing) {
  // The choice of clip is replaced to make it predictable: 1 stands for AnimShow_02.
  show->pickShow = [] { return 1; };
  show->InitSkin(kArcher);
  show->Show(true, false);
  Seconds(1.2f);
  ASSERT_NE(show->anim.get(), nullptr);
  show->PlayAnim();
  EXPECT_TRUE(show->anim->IsPlaying(CharUIHeroCtrl::AnimShow_02));
  show->pickShow = [] { return 2; };
  show->PlayAnim();
  EXPECT_TRUE(show->anim->IsPlaying(CharUIHeroCtrl::AnimShow_02)) << "no new clip while one plays";
  Seconds(show->GetAnimTime(CharUIHeroCtrl::AnimShow_02) + 0.1f);
  EXPECT_TRUE(show->anim->IsPlaying(CharUIHeroCtrl::Idle));

  // The showcase is still shown from above, so a hero with a row would have its body by the end of
  // this wait.
  show->InitSkin(987654);
  Seconds(1.2f);
  EXPECT_EQ(show->Body(), nullptr);
  show->InitPet(2, 601);  // out of range: a report only
  show->InitPet(0, 0);
  Seconds(1.2f);
  EXPECT_EQ(show->Pet(0), nullptr);
}

// ModelPath is static and needs no scene, so there is no fixture. An empty result means the id was
// refused; a plain name is joined to the folder, as in Game/Models/Hero_Archer.
TEST(HeroShowcasePathTest, AModelIdFromATableMustNameAFileOfItsFolder) {
  struct Case {
    const char* id;
    bool ok;
  } cases[] = {{"Hero_Archer", true}, {"../Configs/x", false}, {"a/b", false}, {"a\\b", false},
               {"/etc/passwd", false}, {"..", false}, {"", false}};
  for (const Case& c : cases) {
    const std::string path = CharUIHeroCtrl::ModelPath("Game/Models", c.id);
    EXPECT_EQ(!path.empty(), c.ok) << c.id;
    if (c.ok) { EXPECT_EQ(path, std::string("Game/Models/") + c.id); }
  }
}

}  // namespace
