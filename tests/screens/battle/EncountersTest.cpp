// The encounter objects (arming, one opening per object, the mystery shop's clip speed, the re-entered
// kind) and the angel and demon windows (choices, heal amounts, price line, videos, closing reports).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/platform/AdvertService.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/battle/encounters/EventAngelDemonUICtrl.h"
#include "src/screens/battle/encounters/EventWindowCtrl.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battle/EncountersTestEnv.h"

namespace {

using engine::UiTestDriver;

// --- Encounter objects ---

TEST_F(EncountersTest, AnObjectArmsAfterOneAndAHalfSecondsAndOpensOneWindowForTwoTouches) {
  // The prefab brings its own controller, window id, sphere and emoji, so the checks below cover
  // the asset's wiring as well as the code.
  engine::GameObject* o = engine::Resources::Instantiate("Game/Goods/9001");
  ASSERT_NE(o, nullptr);
  auto* ctrl = o->GetComponent<EventWindowCtrl>();
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(ctrl->windowID, WindowID::WindowID_EventAngel);
  EXPECT_EQ(ctrl->MissAction(), "Event_Angel_Miss");
  ASSERT_TRUE(ctrl->mSphere);
  ASSERT_TRUE(ctrl->eMojiCtrl);
  // The two waits straddle the arming time of 1.5 s: at 1.4 s the sphere is still off, at 1.6 s it
  // is on.
  Seconds(1.4f);
  EXPECT_FALSE(ctrl->mSphere->enabled()) << "a fresh object cannot be touched";
  Seconds(0.2f);
  EXPECT_TRUE(ctrl->mSphere->enabled());

  // Enter is called directly, so no physics step is needed. A wrong entrant must leave bEvent
  // false, or it would use up the object's single opening before the hero arrives.
  ctrl->Enter(engine::GameObject::Create("Monster"));
  EXPECT_FALSE(ctrl->bEvent) << "only the hero touches it";
  ctrl->Enter(hero->gameObject());
  ctrl->Enter(hero->gameObject());
  Seconds(0.2f);
  EXPECT_FALSE(Open(WindowID::WindowID_EventAngel)) << "the window waits 0.3 s";
  Seconds(0.15f);
  EXPECT_TRUE(Open(WindowID::WindowID_EventAngel));
  EXPECT_TRUE(ctrl->bOpenUI);
  // The window pauses the battle: the removal waits for its close, then 0.7 s of battle time.
  engine::Ref<EventWindowCtrl> alive = ctrl;
  // Two seconds is well past the 0.7 s removal delay, so an object still alive here shows that the
  // delay does not run while the window holds the pause. After the close, 0.8 s is enough.
  Seconds(2.0f);
  EXPECT_TRUE(alive);
  WindowUI::CloseWindow(WindowID::WindowID_EventAngel);
  Seconds(0.8f);
  // The Ref turns false once the object is destroyed; the raw ctrl pointer would dangle here and
  // must not be used for this check.
  EXPECT_FALSE(alive);
}

TEST_F(EncountersTest, TheHeroWalkingInOpensTheWindowThroughTheTrigger) {
  // The hero as the room has it: a body on the player layer.
  hero->gameObject()->SetLayer(8);
  auto* body = hero->gameObject()->AddComponent<engine::Rigidbody>();
  body->SetFreezeRotation(true);
  hero->gameObject()->AddComponent<engine::CapsuleCollider>()->SetRadius(0.4f);
  // The hero starts four units away, outside the trigger, so that the contact is an entry made
  // after arming. At 0.1 a frame the 60 frames below cover up to six units, enough to reach the
  // object at zero.
  hero->transform()->SetPosition({0, 0, -4});
  engine::GameObject* o = engine::Resources::Instantiate("Game/Goods/9008");
  ASSERT_NE(o, nullptr);
  o->transform()->SetPosition({0, 0, 0});
  // Walking begins only after the 1.5 s arming time, because the sphere is disabled until then.
  Seconds(1.6f);
  for (int frame = 0; frame < 60 && !o->GetComponent<EventWindowCtrl>()->bEvent; ++frame) {
    body->MoveBy({0, 0, 0.1f});
    UiTestDriver::Frames(1);
  }
  EXPECT_TRUE(o->GetComponent<EventWindowCtrl>()->bEvent) << "the hero's body reaches the trigger";
  Seconds(0.35f);
  EXPECT_TRUE(Open(WindowID::WindowID_EventDemon));
}

TEST_F(EncountersTest, TheMysteryShopsStandPlaysItsClipsAtOneAndAHalf) {
  engine::GameObject* o = engine::GameObject::Create("Stand");
  // The object stays inactive until windowID is set, so the controller has its window before it is
  // activated.
  o->SetActive(false);
  auto* shop = o->AddComponent<GoodsGreedyShopCtrl>();
  shop->windowID = WindowID::WindowID_EventBlackShop;
  o->SetActive(true);
  EXPECT_FLOAT_EQ(shop->anispeed, 1.5f);
  EXPECT_EQ(shop->MissAction(), "GreedyShop_Miss");
  engine::GameObject* o2 = engine::Resources::Instantiate("Game/Goods/9008");
  ASSERT_NE(o2, nullptr);
  // An ordinary encounter object is the control: it keeps speed 1, so the 1.5 above belongs to the
  // shop's stand.
  EXPECT_FLOAT_EQ(o2->GetComponent<EventWindowCtrl>()->anispeed, 1.0f);
}

TEST_F(EncountersTest, ANormalObjectOpensItsWindowOnEveryEntry) {
  engine::GameObject* o = engine::GameObject::Create("Stall");
  o->SetActive(false);
  auto* normal = o->AddComponent<EventNormalWindowCtrl>();
  normal->windowID = WindowID::WindowID_EventDemon;
  // The collider passed to the callbacks sits on the hero's own object, so the entry counts as the
  // hero's. The callbacks are called by hand, and each round pairs an enter with an exit.
  auto* sphere = hero->gameObject()->AddComponent<engine::SphereCollider>();
  o->SetActive(true);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    normal->OnTriggerEnter(sphere);
    Seconds(0.35f);
    EXPECT_TRUE(Open(WindowID::WindowID_EventDemon));
    WindowUI::CloseWindow(WindowID::WindowID_EventDemon);
    normal->OnTriggerExit(sphere);
  }
  // One close report per round: the demon window reports 19, so two rounds on the same object give
  // two entries.
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{19, 19}));
}

// --- Angel ---

TEST_F(EncountersTest, TheAngelsHealIsFortyOrEightyByAngelR2Rate) {
  // The heal is 80 when r is below the rate and 40 otherwise. The comparison is strict: at rate
  // 0.5, r 0.49 gives 80 and r 0.5 gives 40, and rate 0 gives 40 even for r 0. A rate of 1.5 gives
  // 80 even for r 1.
  struct Case {
    float rate;
    float r;
    int32_t heal;
  };
  const Case cases[] = {{0.0f, 0.0f, 40}, {0.0f, 1.0f, 40}, {1.5f, 1.0f, 80}, {1.5f, 0.0f, 80}, {0.5f, 0.49f, 80},
                        {0.5f, 0.5f, 40}};
  // HealFor takes the roll first and the rate second, the reverse of the order of the fields in
  // Case.
  for (const Case& k : cases) EXPECT_EQ(EventAngelUICtrl::HealFor(k.r, k.rate), k.heal) << k.rate << " " << k.r;
}

TEST_F(EncountersTest, TheAngelWithoutAVideoOfferClosesOnAChoiceAndCannotBeClosedBefore) {
  // With a single entry in the pool the window's draw has one possible result, which lets the test
  // name the skill it expects.
  OnlyEntry(GameFormManager::AngelSkill, 2);  // skill 1000003
  int missed = 0;
  hero->OnMissAngel += [&missed] { ++missed; };
  WindowUI::ShowWindow(WindowID::WindowID_EventAngel);
  auto* c = engine::Object::FindObjectOfType<EventAngelUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_EQ(c->mData.getid, 1000003);
  EXPECT_FALSE(Shown(c->Button_Cancel.get()));
  WindowUI::ReturnPreviousWindow();  // the back key
  engine::UiTestDriver::Frames(2);
  EXPECT_TRUE(Open(WindowID::WindowID_EventAngel)) << "the back key does not close the angel";
  EXPECT_TRUE(Open(WindowID::WindowID_Pause)) << "it opens the pause window instead";
  // The pause window goes first, so that the angel's button can be pressed and the pause state at
  // the end depends on the angel window alone.
  WindowUI::CloseWindow(WindowID::WindowID_Pause);

  Press(c->buttonok1.get());
  EXPECT_FALSE(Open(WindowID::WindowID_EventAngel));
  const std::vector<int32_t>& skills = hero->GetSkillList();
  EXPECT_NE(std::find(skills.begin(), skills.end(), 1000003), skills.end());
  EXPECT_TRUE(Form().weightList[GameFormManager::AngelSkill].empty()) << "a given skill leaves the pool";
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{14}));
  EXPECT_EQ(missed, 1);
  // Closing must give back the window's pause request: the state has to equal the one the fixture
  // noted in basePause.
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

TEST_F(EncountersTest, TheAngelsVideoGivesTheOtherOptionAndIgnoresOtherPlacements) {
  OnlyEntry(GameFormManager::AngelSkill, 2);
  // The advert and the remote switch are both set before the window opens; the test above sets
  // neither and gets no offer.
  ReadyAdverts();
  BattleScreensThin::remoteSwitches["claim_angel_skill_byAds"] = true;
  WindowUI::ShowWindow(WindowID::WindowID_EventAngel);
  auto* c = engine::Object::FindObjectOfType<EventAngelUICtrl>();
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(c->isAdsAvailable);
  Press(c->buttonok1.get());
  EXPECT_TRUE(Open(WindowID::WindowID_EventAngel)) << "the video offer follows";
  EXPECT_EQ(c->skillRemaning, 1);
  // The wait lets the cancel button appear and the panel finish its slide to minus adx; checked
  // earlier, the position could still be on its way.
  Seconds(1.3f);
  EXPECT_TRUE(Shown(c->Button_Cancel.get()));
  EXPECT_NEAR(c->GameMoveParent->localPosition().x, -c->adx, 0.01f);
  Shot("encounter_angel_offer");
  // The skill is already taken, so the heal is the option left. The hero's HP is noted to catch a
  // heal given for the wrong placement.
  const int64_t hp = hero->m_EntityData->CurrentHP;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("DemonSkill");
  EXPECT_TRUE(Open(WindowID::WindowID_EventAngel)) << "another placement's video gives nothing here";
  EXPECT_EQ(hero->m_EntityData->CurrentHP, hp);
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("AngelSkill");
  EXPECT_FALSE(Open(WindowID::WindowID_EventAngel));
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{14}));
}

TEST_F(EncountersTest, AnEmptyAngelPoolOffersTheHealAlone) {
  // Clearing the pool removes the skill option and its button, while the heal remains. The demon
  // window has no such fallback and closes instead.
  Form().weightList[GameFormManager::AngelSkill].clear();
  WindowUI::ShowWindow(WindowID::WindowID_EventAngel);
  auto* c = engine::Object::FindObjectOfType<EventAngelUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(Shown(c->buttonok1.get()));
  EXPECT_TRUE(Shown(c->buttonok2.get()));
  Shot("encounter_angel");
  Press(c->buttonok2.get());
  EXPECT_FALSE(Open(WindowID::WindowID_EventAngel));
}

// --- Demon ---

TEST_F(EncountersTest, TheDemonsPriceIsTheShareOfTheNumberItNames) {
  // With a percent sign the number is a share of the named attribute: 20% of 1000 HP is 200, and
  // 10% of 300 attack is 30. Without the sign it is a flat amount, so "HPMax - 50" costs 50.
  struct Case {
    const char* loss;
    int64_t price;
  };
  // A hero of 1000 maximum HP and 300 attack.
  const Case cases[] = {{"HPMax% - 20", 200}, {"HPMax% - 10", 100}, {"Attack% - 10", 30}, {"HPMax - 50", 50},
                        {"HPMax% + 0", 0}};
  for (const Case& k : cases) EXPECT_EQ(EventDemonUICtrl::PriceAmount(k.loss, 1000, 300), k.price) << k.loss;
}

TEST_F(EncountersTest, TheDemonAcceptedTakesItsPriceRefusedOrVideoedNot) {
  hero->m_EntityData->ExcuteAttributes("HPMax", 900);  // 1000 in all
  int missed = 0;
  hero->OnMissDemon += [&missed] { ++missed; };
  // Refused: the pool is unchanged and the close is still reported.
  OnlyEntry(GameFormManager::DemonSkill, 1);
  // The price is drawn while the window opens, so the script must be in place before ShowWindow.
  // It is global state and is cleared right afterwards to leave later draws alone.
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // the first price: a fifth of the HP
  WindowUI::ShowWindow(WindowID::WindowID_EventDemon);
  GameLogic::ScriptedRange = nullptr;
  auto* c = engine::Object::FindObjectOfType<EventDemonUICtrl>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->mGetid, 1000006);
  EXPECT_NE(c->text_content1->text().find("200"), std::string::npos) << c->text_content1->text();
  EXPECT_FALSE(Shown(c->buttonAds.get())) << "the advert group waits for its remote switch";
  Shot("encounter_demon");
  Press(c->buttoncancel.get());
  // The refused skill must still be in the pool, since the second opening below draws from it.
  EXPECT_EQ(Form().weightList[GameFormManager::DemonSkill].size(), 1u);
  EXPECT_EQ(missed, 1);

  // A video: the skill without the price.
  BattleScreensThin::remoteSwitches["claim_demon_skill_byAds"] = true;
  WindowUI::ShowWindow(WindowID::WindowID_EventDemon);
  EXPECT_TRUE(Shown(c->buttonAds.get()));
  // This opening's price is drawn without the script, so the test compares the maximum HP with its
  // value before the video instead of expecting a fixed loss.
  const int64_t maxBefore = hero->m_EntityData->MaxHP;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("AngelSkill");
  EXPECT_TRUE(Open(WindowID::WindowID_EventDemon));
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("DemonSkill");
  EXPECT_FALSE(Open(WindowID::WindowID_EventDemon));
  EXPECT_EQ(hero->m_EntityData->MaxHP, maxBefore);
  EXPECT_TRUE(Form().weightList[GameFormManager::DemonSkill].empty());
  // Both endings report the same way: the refusal and the video each add one 19 and one
  // OnMissDemon call.
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{19, 19}));
  EXPECT_EQ(missed, 2);
}

TEST_F(EncountersTest, TheDemonAcceptedLowersTheMaximumHP) {
  hero->m_EntityData->ExcuteAttributes("HPMax", 900);
  OnlyEntry(GameFormManager::DemonSkill, 1);
  GameLogic::ScriptedRange = [](int32_t min, int32_t) { return min; };  // the first price: a fifth of the HP
  WindowUI::ShowWindow(WindowID::WindowID_EventDemon);
  auto* c = engine::Object::FindObjectOfType<EventDemonUICtrl>();
  ASSERT_NE(c, nullptr);
  GameLogic::ScriptedRange = nullptr;
  // The scripted minimum picks loss 4001, a fifth of the maximum: 1000 less 200 leaves the 800
  // checked below.
  EXPECT_EQ(c->mLoseid, 4001);
  Press(c->buttonok.get());
  EXPECT_FALSE(Open(WindowID::WindowID_EventDemon));
  EXPECT_EQ(hero->m_EntityData->MaxHP, 800);
}

TEST_F(EncountersTest, AnEmptyDemonPoolClosesAsRefused) {
  Form().weightList[GameFormManager::DemonSkill].clear();
  WindowUI::ShowWindow(WindowID::WindowID_EventDemon);
  // The frames give the window time to close itself; no button is pressed, yet the close is
  // reported and the pause released.
  UiTestDriver::Frames(2);
  EXPECT_FALSE(Open(WindowID::WindowID_EventDemon));
  EXPECT_EQ(rooms->closed, (std::vector<int32_t>{19}));
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
}

}  // namespace
