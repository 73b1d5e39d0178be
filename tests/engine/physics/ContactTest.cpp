// Trigger and collision calls: once each and in a fixed order, to the collider's object and its
// body's object; contacts end with exits when a collider is disabled, destroyed or deactivated, and
// callbacks may change the scene.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/scene/Ref.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Collider;
using engine::Vector3;
using namespace physicstest;

// The list is a function-local static behind a reference, so listeners append to the same list the
// fixture reads and clears. It outlives a single test and has to be emptied before each one.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes "<object>.<call>(<other>)"; a test may hang an action on the enter calls.
class Listener : public engine::Behaviour {
 public:
  // Runs after the call is written to the journal, and for collisions after lastCollision is
  // stored, so an action that changes the scene can't lose the record of the call that set it off.
  // Left empty, it is skipped.
  std::function<void(Collider*)> onEnter;
  engine::Collision lastCollision;  // of the last enter call
  // Filled by collision stays alone; a trigger stay hands over just the other collider, so it
  // leaves a journal line and nothing here.
  engine::Collision lastStay;

 protected:
  void OnTriggerEnter(Collider* other) override {
    Note("TriggerEnter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override {
    Note("CollisionEnter", c.collider);
    lastCollision = c;
    if (onEnter) onEnter(c.collider);
  }
  void OnCollisionStay(const engine::Collision& c) override {
    Note("CollisionStay", c.collider);
    lastStay = c;
  }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.collider); }

 private:
  // Copies both names into the line at once, so the journal stays readable after either object is
  // destroyed. The other collider must not be null.
  void Note(const char* call, Collider* other) {
    Journal().push_back(name() + "." + call + "(" + other->name() + ")");
  }
};

class ContactTest : public PhysicsTest {
 protected:
  // Table tests call this again by hand at the start of each case, so it has to work several times
  // within one test. Clearing after the base set-up also drops any line written during it.
  void SetUp() override {
    PhysicsTest::SetUp();
    Journal().clear();
  }
  // Accepts a collider or a body, since it just goes to the component's object. Where both sit on
  // one object, a single listener covers them.
  static Listener* Listen(engine::Component* on) { return on->gameObject()->AddComponent<Listener>(); }
  // The journal without stay calls, cleared.
  static std::vector<std::string> Calls() {
    // Reading consumes: a second call returns what was written since the first. The filter looks
    // for "Stay" anywhere in the line, so a test object with that word in its name would vanish
    // from the result.
    std::vector<std::string> out;
    for (const std::string& line : Journal()) {
      if (line.find("Stay") == std::string::npos) out.push_back(line);
    }
    Journal().clear();
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST_F(ContactTest, ATriggerPassedThroughGivesOneEnterAndOneExitToEachSideAndTheBody) {
  // Door's radius of 1 and Feet's of 0.5 meet when the centres are 1.5 apart. From x = -4 that is
  // 2.5 units of travel to the enter and 5.5 to the exit, or about 0.6 and 1.4 seconds at a steady
  // speed of 4.
  Listen(Circle("Door", {0, 0, 0}, 1.0f, 0, true));
  engine::GameObject* hero = Place("Hero", {-4, 0, 0});
  auto* body = hero->AddComponent<engine::Rigidbody>();
  Listen(body);
  Listen(Circle("Feet", {-4, 0, 0}, 0.5f, 0, true, hero->transform()));
  body->SetVelocity({4, 0, 0});

  int stays = 0;
  for (int frame = 0; frame < 100; ++frame) {
    Frame();
    // Lines remain in the journal until Calls() takes them, so each frame counts the earlier stays
    // again: three per frame add 3, then 6. The total matters just for being above zero and
    // divisible by three.
    for (const std::string& line : Journal()) stays += line.find("Stay") != std::string::npos;
  }
  // Door is older than Feet: its calls come first, then the feet's object's, then the body's.
  EXPECT_EQ(Calls(), (Lines{"Door.TriggerEnter(Feet)", "Feet.TriggerEnter(Door)", "Hero.TriggerEnter(Door)",
                            "Door.TriggerExit(Feet)", "Feet.TriggerExit(Door)", "Hero.TriggerExit(Door)"}));
  EXPECT_GT(stays, 0);
  EXPECT_EQ(stays % 3, 0) << "every stay reaches all three";
}

// Nothing here moves by velocity; the transforms are written directly, so the pairs must be found
// from where the colliders are placed.
TEST_F(ContactTest, ATriggerOfAKinematicBodyMeetsStaticAndKinematicColliders) {
  Listen(Box("Wall", {0, 0, 0}, {1, 1, 1}));
  engine::GameObject* bullet = Place("Bullet", {0, 0, 3});
  bullet->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  Listen(bullet->AddComponent<engine::SphereCollider>())->gameObject()->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
  // A kinematic body with a solid part and a trigger: Box2D itself would not pair it with the wall.
  engine::GameObject* trap = Place("Trap", {5, 0, 0});
  // Trap itself gets no listener, so the call to the body's object leaves no line. Bullet has its
  // body and collider on one object and is told once, which makes four lines in all.
  trap->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  trap->AddComponent<engine::BoxCollider>();
  Listen(Circle("Zone", {5, 0, 3}, 0.5f, 0, true, trap->transform()));
  Frame();
  // A frame with nothing touching comes first, which shows that the later enters come from the
  // moves.
  EXPECT_EQ(Calls(), Lines{});

  bullet->transform()->SetPosition({0, 0, 0.9f});
  // Zone sits 3 further along z than Trap, so this puts it at z = -0.8. With radius 0.5 it reaches
  // -0.3, past the wall's face at -0.5, while Trap's solid box stays far away at -3.8.
  trap->transform()->SetPosition({0, 0, -3.8f});
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Wall.TriggerEnter(Bullet)", "Bullet.TriggerEnter(Wall)", "Wall.TriggerEnter(Zone)",
                            "Zone.TriggerEnter(Wall)"}));
}

TEST_F(ContactTest, ACollisionCarriesItsPointAndANormalTowardTheReceiver) {
  // The wall is 1 wide around x = 2, so its near face is at 1.5, where the contact point is
  // expected. The ball's centre is then at x = 1.
  Listener* wall = Listen(Box("Wall", {2, 0, 0}, {1, 1, 4}));
  // The height of 0.7 differs from the wall's 0, so the check on the point's y can tell that it
  // follows the ball.
  engine::Rigidbody* ball = Body("Ball", {0, 0.7f, 0}, 0.5f);
  Listener* ballListener = Listen(ball);
  ball->SetVelocity({3, 0, 0});
  for (int frame = 0; frame < 30; ++frame) Frame();
  EXPECT_EQ(Calls().front(), "Wall.CollisionEnter(Ball)");

  const engine::Collision& c = ballListener->lastCollision;
  // An assert, not an expect, because the lines below read contact 0 and need it to exist.
  ASSERT_GE(c.contactCount, 1);
  EXPECT_EQ(c.gameObject->name(), "Wall");
  EXPECT_NEAR(c.GetContact(0).normal.x, -1.0f, 1e-4f) << "from the wall toward the ball";
  EXPECT_NEAR(c.GetContact(0).point.x, 1.5f, 0.02f);
  EXPECT_NEAR(c.GetContact(0).point.y, 0.7f, 1e-4f);
  EXPECT_EQ(c.GetContact(0).thisCollider->name(), "Ball");
  // The wall stands still and the ball moves at 3, so 0 - 3 = -3.
  EXPECT_NEAR(c.relativeVelocity.x, -3.0f, 0.01f) << "the wall's velocity minus the ball's at the first touch";
  // The same contact seen from the wall has the opposite normal, and its rigidbody is that of the
  // other side, the ball.
  EXPECT_NEAR(wall->lastCollision.GetContact(0).normal.x, 1.0f, 1e-4f);
  EXPECT_EQ(wall->lastCollision.rigidbody, ball);
}

TEST_F(ContactTest, DisablingDestroyingOrDeactivatingEndsContactsWithExits) {
  struct Case {
    const char* name;
    // Makes the change that must end the contact. It receives both colliders because one case acts
    // on the zone's side and the others on the thing's.
    std::function<void(Collider* zone, Collider* thing)> end;
    bool atFrameEnd;
  };
  const Case cases[] = {
      {"the thing's collider disabled", [](Collider*, Collider* thing) { thing->SetEnabled(false); }, false},
      {"the thing deactivated", [](Collider*, Collider* thing) { thing->gameObject()->SetActive(false); }, false},
      {"the thing destroyed", [](Collider*, Collider* thing) { engine::Object::Destroy(thing->gameObject()); }, true},
      {"the zone's parent deactivated",
       [](Collider* zone, Collider*) { zone->transform()->parent()->gameObject()->SetActive(false); }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // Room exists for the case that deactivates the zone's parent: the zone must lose its contacts
    // without being switched off itself.
    engine::GameObject* room = Place("Room", {0, 0, 0});
    Collider* zone = Circle("Zone", {0, 0, 0}, 1.0f, 0, true, room->transform());
    Listen(zone);
    // The centres are 0.5 apart and the radii add up to 1.3, so the two overlap from the start and
    // one frame is enough for the enters.
    engine::Rigidbody* thing = Body("Thing", {0.5f, 0, 0}, 0.3f);
    Listen(thing);
    Frame();
    EXPECT_EQ(Calls(), (Lines{"Zone.TriggerEnter(Thing)", "Thing.TriggerEnter(Zone)"})) << c.name;
    c.end(zone, thing->GetComponent<Collider>());
    // Disabling and deactivating must write the exits during the call itself, since no frame runs
    // before they are read. A destroy leaves the journal empty until the next frame has ended.
    if (c.atFrameEnd) {
      EXPECT_EQ(Calls(), Lines{}) << c.name << ": the destroy waits for the frame's end";
      Frame();
    }
    EXPECT_EQ(Calls(), (Lines{"Zone.TriggerExit(Thing)", "Thing.TriggerExit(Zone)"})) << c.name;
    Frame();
    EXPECT_EQ(Calls(), Lines{}) << c.name << ": exits once";
  }
}

TEST_F(ContactTest, EnablingInsideATriggerGivesEnter) {
  Listen(Circle("Zone", {0, 0, 0}, 2.0f, 0, true));
  engine::Rigidbody* thing = Body("Thing", {0, 0, 0}, 0.3f);
  auto* collider = thing->GetComponent<engine::SphereCollider>();
  // The collider is switched off before the first frame, so its overlap with the zone must go
  // unreported until it is enabled, without anything having moved.
  collider->SetEnabled(false);
  Frame();
  EXPECT_EQ(Calls(), Lines{});
  collider->SetEnabled(true);
  Frame();
  // Thing has no listener, so the zone's line is the only one expected.
  EXPECT_EQ(Calls(), (Lines{"Zone.TriggerEnter(Thing)"}));
}

TEST_F(ContactTest, ChangesMadeInCallbacksApplyAfterThem) {
  Listener* zone = Listen(Circle("Zone", {0, 0, 0}, 2.0f, 0, true));
  // The zone switches off whatever enters it: the exits come after the enter calls, not inside them.
  zone->onEnter = [](Collider* other) { other->gameObject()->SetActive(false); };
  // First and Second are 1 apart with radii of 0.3, so they don't touch each other and add no
  // lines of their own.
  engine::Rigidbody* first = Body("First", {0.5f, 0, 0}, 0.3f);
  engine::Rigidbody* second = Body("Second", {-0.5f, 0, 0}, 0.3f);
  Listen(first);
  Listen(second);
  Frame();
  // The exits for First come before the enter for Second: a change is applied once both sides of
  // the current contact have been told, not after all contacts of the step. First still gets its
  // enter although the zone has already switched it off.
  EXPECT_EQ(Calls(), (Lines{"Zone.TriggerEnter(First)", "First.TriggerEnter(Zone)", "Zone.TriggerExit(First)",
                            "First.TriggerExit(Zone)", "Zone.TriggerEnter(Second)", "Second.TriggerEnter(Zone)",
                            "Zone.TriggerExit(Second)", "Second.TriggerExit(Zone)"}));
}

TEST_F(ContactTest, CallbacksMayDestroyObjects) {
  Listener* wall = Listen(Box("Wall", {0, 0, 0}, {4, 1, 1}));
  wall->onEnter = [](Collider* other) { engine::Object::Destroy(other->gameObject()); };
  // These references read as null once their object is destroyed, which lets the test ask about
  // bullets that are gone; raw pointers would dangle.
  std::vector<engine::Ref<engine::GameObject>> bullets;
  for (int i = 0; i < 3; ++i) {
    // The bullets stand at x = -1, 0 and 1. The wall spans -2 to 2 in x and -0.5 to 0.5 in z, so
    // each centre is already inside it and all three touch in the first step.
    engine::GameObject* bullet = Place("Bullet" + std::to_string(i), {-1.0f + i, 0, 0.4f});
    bullet->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Listen(bullet->AddComponent<engine::SphereCollider>());
    bullet->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
    bullets.emplace_back(bullet);
  }
  // And one that destroys the wall itself while it still has contacts to report.
  bullets[2]->GetComponent<Listener>()->onEnter = [](Collider* other) { engine::Object::Destroy(other->gameObject()); };
  Frame();
  for (const auto& bullet : bullets) EXPECT_EQ(bullet.get(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Wall"), nullptr);
  Lines calls = Calls();
  // Both the wall and Bullet1 are destroyed in the same frame, each of which would end their
  // contact. The exit must still be told once to each side.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Wall.TriggerExit(Bullet1)"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Bullet1.TriggerExit(Wall)"), 1);
  // Further frames would bring out a contact that outlived its objects and was reported late.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Calls(), Lines{});
}

}  // namespace

namespace {

TEST_F(ContactTest, ALayerThatNoLongerCollidesEndsTheContactAtTheNextStep) {
  engine::Physics::IgnoreLayerCollision(0, 24);
  Listen(Circle("Zone", {0, 0, 0}, 2.0f, 0, true));
  engine::Rigidbody* thing = Body("Thing", {0, 0, 0}, 0.3f);
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Zone.TriggerEnter(Thing)"}));
  // Nothing moves in this test; the layer alone decides whether the overlapping pair counts as a
  // contact. Going back to layer 0 therefore gives a fresh enter.
  thing->gameObject()->SetLayer(24);
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Zone.TriggerExit(Thing)"}));
  thing->gameObject()->SetLayer(0);
  Frame();
  EXPECT_EQ(Calls(), (Lines{"Zone.TriggerEnter(Thing)"}));
}

}  // namespace

namespace {

// Takes no contact calls at all: a lasting contact between two of these is told to nobody.
class Bystander : public engine::Behaviour {};

TEST_F(ContactTest, AStayTakerAddedDuringALastingContactIsToldFromTheNextStepWithThePoints) {
  struct Case {
    const char* name;
    bool trigger;
    bool onBodyObject;  // the listener goes on the body's object, the collider is on a child
  };
  const Case cases[] = {
      {"collision, on the collider's object", false, false},
      {"collision, on the body's object", false, true},
      {"trigger, on the collider's object", true, false},
      {"trigger, on the body's object", true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Collider* wall = Box("Wall", {2, 0, 0}, {1, 1, 4});
    wall->SetIsTrigger(c.trigger);
    wall->gameObject()->AddComponent<Bystander>();
    // The feet reach x = 1.7 and the wall's face is at 1.5, so they touch from the first step. As
    // a trigger the wall doesn't hold the hero back, but he would have to pass x = 3 to leave it.
    engine::GameObject* hero = Place("Hero", {1.2f, 0, 0});
    auto* body = hero->AddComponent<engine::Rigidbody>();
    body->SetFreezeRotation(true);
    Collider* feet = Circle("Feet", {1.2f, 0, 0}, 0.5f, 0, false, hero->transform());
    feet->gameObject()->AddComponent<Bystander>();
    hero->AddComponent<Bystander>();
    // Pressed into the wall on every step, so the contact lasts.
    for (int frame = 0; frame < 10; ++frame) {
      // Set anew before each frame because the solid wall takes the speed away.
      body->SetVelocity({1, 0, 0});
      Frame();
    }
    Listener* late = (c.onBodyObject ? hero : feet->gameObject())->AddComponent<Listener>();
    for (int frame = 0; frame < 3; ++frame) {
      body->SetVelocity({1, 0, 0});
      Frame();
    }
    const std::string who = c.onBodyObject ? "Hero" : "Feet";
    const std::string stay = who + (c.trigger ? ".TriggerStay(Wall)" : ".CollisionStay(Wall)");
    // Reads the journal directly, since Calls() would strip the stays. Three frames give exactly
    // three lines and no enter, because the contact began before the listener was there.
    EXPECT_EQ(Journal(), (Lines{stay, stay, stay})) << c.name;
    if (!c.trigger) {
      // A stay call carries the step's contact: on the wall's face, its normal toward the feet.
      const engine::Collision& told = late->lastStay;
      ASSERT_GE(told.contactCount, 1) << c.name;
      EXPECT_NEAR(told.GetContact(0).point.x, 1.5f, 0.02f) << c.name;
      EXPECT_NEAR(told.GetContact(0).normal.x, -1.0f, 1e-4f) << c.name;
      // This names the feet even when the listener sits on Hero, whose own object has no collider.
      EXPECT_EQ(told.GetContact(0).thisCollider, feet) << c.name;
    }
    Journal().clear();
    // Removes the listener alone, at once, so the next frame already runs without it. The pointer
    // must not be used after this.
    engine::Object::DestroyImmediate(late);
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(Journal(), Lines{}) << c.name << ": nobody takes stays once it is gone";
  }
}

// Each side of a collision is told where the step left the contact, even when a call before it
// moved or took away a body of its contact.
TEST_F(ContactTest, ACollisionToldAfterACallbackChangedTheWorldCarriesTheStepsContact) {
  struct Case {
    const char* name;
    std::function<void(engine::Rigidbody* second)> change;
  };
  const Case cases[] = {
      {"moved at once", [](engine::Rigidbody* second) { second->MoveBy({-3, 0, 0}); }},
      {"placed by a transform write and a sync",
       [](engine::Rigidbody* second) {
         second->transform()->SetPosition({-2, 0, 2});
         engine::Physics::SyncTransforms();
       }},
      {"its body switched off", [](engine::Rigidbody* second) { second->SetEnabled(false); }},
      {"made kinematic", [](engine::Rigidbody* second) { second->SetIsKinematic(true); }},
  };
  for (const Case& c : cases) {
    SetUp();
    Listener* wall = Listen(Box("Wall", {2, 0, 0}, {1, 1, 6}));
    // Both balls start level, 1 unit short of the wall and 2 apart from each other, so they hit it
    // in the same step without touching. That leaves Second's contact still to be told when the
    // wall hears of First.
    engine::Rigidbody* first = Body("First", {0, 0, -1}, 0.5f);
    engine::Rigidbody* second = Body("Second", {0, 0, 1}, 0.5f);
    Listener* told = Listen(second);
    wall->onEnter = [&](Collider* other) {
      // The wall also gets an enter for Second; the check keeps the change from being made again
      // there.
      if (other->gameObject() == first->gameObject()) c.change(second);
    };
    // Stops at the frame in which Second is told, so later contacts or exits caused by the change
    // don't reach the journal.
    for (int frame = 0; frame < 30 && told->lastCollision.gameObject == nullptr; ++frame) {
      first->SetVelocity({3, 0, 0});
      if (second->enabled()) second->SetVelocity({3, 0, 0});
      Frame();
    }
    EXPECT_EQ(Calls(), (Lines{"Wall.CollisionEnter(First)", "Wall.CollisionEnter(Second)", "Second.CollisionEnter(Wall)"}))
        << c.name;
    const engine::Collision& hit = told->lastCollision;
    ASSERT_GE(hit.contactCount, 1) << c.name;
    EXPECT_NEAR(hit.GetContact(0).point.x, 1.5f, 0.02f) << c.name;
    // Second hit at z = 1. The case that places it at z = 2 before it is told would show here if
    // the point were worked out from its new position.
    EXPECT_NEAR(hit.GetContact(0).point.z, 1.0f, 0.02f) << c.name;
    EXPECT_NEAR(hit.GetContact(0).normal.x, -1.0f, 1e-4f) << c.name;
  }
}

}  // namespace
