// The step and SyncTransforms place again only the shapes whose transform, layer or body changed since
// they were last placed; every other one is passed over. Each change below is made to a scene that has
// been placed and stepped already, and the world must then answer for it as for a twin scene built
// afresh in the changed state: the same points covered and the same contact.
#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsTestSupport.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::Vector3;
using namespace physicstest;

using PlacingTest = PhysicsTest;

constexpr int32_t kProbeLayer = 1;
constexpr int32_t kPartnerLayer = 2;
constexpr int32_t kApartLayer = 3;  // does not meet the partner's

// Counts the trigger calls of the probe's last step.
class Toucher : public engine::Behaviour {
 public:
  int calls = 0;

 protected:
  void OnTriggerEnter(Collider*) override { ++calls; }
  void OnTriggerStay(Collider*) override { ++calls; }
};

// A holder at `at` carrying a body with two parts: the probe (a box trigger to the side, or a round one)
// and an arm (a child without a shape, for re-parenting). A static box of the partner layer overlaps the
// probe.
struct Scene {
  GameObject* holder = nullptr;
  GameObject* body = nullptr;
  GameObject* arm = nullptr;
  Collider* probe = nullptr;
  Toucher* toucher = nullptr;
  Vector3 at;
};

Scene Build(Vector3 at, bool withBody, bool round) {
  Scene s;
  s.at = at;
  s.holder = Place("Holder", at);
  s.body = Place("Body", at, 0.0f, 0, s.holder->transform());
  if (withBody) s.body->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
  s.arm = Place("Arm", at + Vector3(0, 0, -1), 0.0f, 0, s.body->transform());
  GameObject* probe = Place("Probe", at + Vector3(1, 0, 0), 0.0f, kProbeLayer, s.body->transform());
  if (round) {
    auto* sphere = probe->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(0.4f);
    s.probe = sphere;
  } else {
    auto* box = probe->AddComponent<engine::BoxCollider>();
    box->SetSize({1.2f, 1.0f, 0.6f});
    s.probe = box;
  }
  s.probe->SetIsTrigger(true);
  s.toucher = probe->AddComponent<Toucher>();
  Box("Partner", at + Vector3(1.5f, 0, 0), {0.4f, 1, 0.4f}, 0.0f, kPartnerLayer);
  return s;
}

// The probe's points of a grid around the scene, as a picture, and whether it touched the partner.
std::string Footprint(const Scene& s, bool withContact) {
  std::string picture;
  for (int row = 0; row < 40; ++row) {
    for (int col = 0; col < 50; ++col) {
      const Vector3 point = s.at + Vector3(-1.45f + 0.1f * static_cast<float>(col), 0, -1.95f + 0.1f * static_cast<float>(row));
      bool covered = false;
      for (Collider* c : Physics::OverlapPoint(point)) covered = covered || c == s.probe;
      picture += covered ? '#' : '.';
    }
    picture += '\n';
  }
  if (withContact) picture += s.toucher->calls > 0 ? "touching" : "apart";
  return picture;
}

TEST_F(PlacingTest, AChangedShapeIsPlacedAsIfBuiltAfreshAndAnUnchangedOneStaysRight) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    bool withBody = true;
    bool round = false;
  };
  const Case cases[] = {
      {"nothing changed", [](Scene&) {}},
      {"the body moved", [](Scene& s) { s.body->transform()->SetPosition(s.at + Vector3(0.3f, 0, 0.4f)); }},
      {"the body turned", [](Scene& s) { s.body->transform()->SetRotation(Quaternion::Euler(0, 30, 0)); }},
      {"the body turned under a probe kept where and as it stood",
       [](Scene& s) {
         engine::Transform* probe = s.probe->transform();
         const Vector3 place = probe->position();
         const Quaternion turn = probe->rotation();
         s.body->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
         probe->SetPosition(place);
         probe->SetRotation(turn);
       }},
      {"the holder above the body moved and turned",
       [](Scene& s) {
         s.holder->transform()->SetPosition(s.at + Vector3(-0.2f, 0, 0.5f));
         s.holder->transform()->SetRotation(Quaternion::Euler(0, -50, 0));
       }},
      {"the probe moved inside the body", [](Scene& s) { s.probe->transform()->SetLocalPosition({1.3f, 0, -0.4f}); }},
      {"the probe moved off the partner inside the body",
       [](Scene& s) { s.probe->transform()->SetLocalPosition({-1.0f, 0, 0.8f}); }},
      {"a round probe moved inside the body", [](Scene& s) { s.probe->transform()->SetLocalPosition({1.2f, 0, 0.3f}); },
       true, true},
      {"a round probe moved off the partner inside the body",
       [](Scene& s) { s.probe->transform()->SetLocalPosition({0.2f, 0, -0.9f}); }, true, true},
      {"a round probe grown inside the body", [](Scene& s) { s.probe->transform()->SetLocalScale({2, 2, 2}); }, true,
       true},
      {"the probe turned inside the body", [](Scene& s) { s.probe->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
      {"the holder scaled", [](Scene& s) { s.holder->transform()->SetLocalScale({1.5f, 1, 1.5f}); }},
      {"the probe scaled", [](Scene& s) { s.probe->transform()->SetLocalScale({0.5f, 1, 2.0f}); }},
      {"the probe's layer changed", [](Scene& s) { s.probe->gameObject()->SetLayer(kApartLayer); }},
      {"the probe went under the arm, keeping its local place",
       [](Scene& s) { s.probe->transform()->SetParent(s.arm->transform(), false); }},
      {"the probe was disabled, moved and enabled again",
       [](Scene& s) {
         s.probe->SetEnabled(false);
         s.probe->transform()->SetLocalPosition({0.6f, 0, 0.5f});
         s.probe->SetEnabled(true);
       }},
      {"a static probe moved", [](Scene& s) { s.body->transform()->SetPosition(s.at + Vector3(0.5f, 0, -0.3f)); }, false},
      {"a static probe turned", [](Scene& s) { s.probe->transform()->SetRotation(Quaternion::Euler(0, 70, 0)); }, false},
      {"a static probe's layer changed", [](Scene& s) { s.probe->gameObject()->SetLayer(kApartLayer); }, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Physics::IgnoreLayerCollision(kApartLayer, kPartnerLayer);
    Scene live = Build({0, 0, 0}, c.withBody, c.round);
    for (int i = 0; i < 3; ++i) Frame();  // placed, then passed over as unchanged
    ASSERT_NE(Footprint(live, false).find('#'), std::string::npos) << c.name;

    // The twin takes the change while out of the world, so that it comes in placed from nothing.
    Scene twin = Build({40, 0, 0}, c.withBody, c.round);
    twin.holder->SetActive(false);
    c.change(twin);
    twin.holder->SetActive(true);

    c.change(live);
    Physics::SyncTransforms();
    EXPECT_EQ(Footprint(live, false), Footprint(twin, false)) << c.name << ", after SyncTransforms";
    live.toucher->calls = twin.toucher->calls = 0;
    Frame();
    EXPECT_EQ(Footprint(live, true), Footprint(twin, true)) << c.name << ", after a step";
    live.toucher->calls = twin.toucher->calls = 0;
    Frame();
    EXPECT_EQ(Footprint(live, true), Footprint(twin, true)) << c.name << ", a step later";
  }
}

}  // namespace
