// Bound paths following every change of the tree, paths told apart by every byte, broken data reported
// and skipped, and a quiet state that moves every frame.
#include "tests/engine/anim/AnimatorTestEnv.h"

namespace {

using namespace animator_test;

// A player remembers where a path led; whatever happens to the tree between frames, each curve must
// still drive what Find gives for its path now: on a clip player whose setters run game code, and on an
// animator whose held pose is only checked, not set.
TEST_F(AnimatorTest, APathBoundOnceFollowsEveryChangeOfTheTree) {
  // Two players write different axes of the same hand, Reach x = 4 through the clip player and
  // Lift y = 6 through the animator, so a position of (4, 6, 0) proves that both reached it.
  const std::string path = "Body/Arm/Hand";
  GameObject* marked = nullptr;
  // Keeps only the last object the setter was given, so a null left after a frame means the curve
  // drove nothing.
  AnimationBindings::Register("test.mark", [&](GameObject* go, float) { marked = go; });
  auto reach = std::make_shared<AnimationClip>("Reach", 0.1f, WrapMode::ClampForever);
  reach->AddCurve({path, "localPosition.x", AnimationCurve::Constant(0.0f, 0.1f, 4.0f)});
  reach->AddCurve({path, "test.mark", AnimationCurve::Constant(0.0f, 0.1f, 1.0f)});
  auto lift = std::make_shared<AnimationClip>("Lift", 0.1f, WrapMode::ClampForever);
  lift->AddCurve({path, "localPosition.y", AnimationCurve::Constant(0.0f, 0.1f, 6.0f)});
  auto machine = std::make_shared<AnimatorController>();
  machine->SetName("Lift");
  machine->AddClip(lift);
  machine->AddLayer(AnimatorLayer{"Base", "Lift", {AnimatorState{"Lift", "Lift"}}, {}});

  struct Tree {
    GameObject *model, *body, *arm, *hand;
  };
  // Leg and Finger come before Arm and Hand, so the path's child is not simply the first one at
  // either level. The clip and the controller are shared by the trees of all cases, while the
  // player and the animator are new in each.
  auto makeTree = [&] {
    Tree t;
    t.model = GameObject::Create("Model");
    t.body = GameObject::Create("Body", t.model->transform());
    GameObject::Create("Leg", t.body->transform());
    t.arm = GameObject::Create("Arm", t.body->transform());
    GameObject::Create("Finger", t.arm->transform());
    t.hand = GameObject::Create("Hand", t.arm->transform());
    auto* player = t.model->AddComponent<Animation>();
    player->AddClip(reach);
    player->Play("Reach");
    t.model->AddComponent<Animator>()->SetController(machine);
    return t;
  };
  // Returns the last object made: chain(body, {"Arm", "Hand"}) gives the new Hand, and its parent
  // is the new Arm.
  auto chain = [](GameObject* parent, std::initializer_list<const char*> names) {
    for (const char* n : names) parent = GameObject::Create(n, parent->transform());
    return parent;
  };
  struct Change {
    const char* name;
    std::function<void(Tree&)> apply;
  };
  // Each change runs on a tree of its own. Re-parenting the hand or destroying the arm leaves the
  // path leading nowhere; the others leave or put a hand at its end. A change may free the body,
  // arm or hand, so only t.model may be used after it.
  const std::vector<Change> changes = {
      {"hand re-parented", [](Tree& t) { t.hand->transform()->SetParent(t.body->transform(), false); }},
      {"arm re-parented, another arm in its place",
       [&](Tree& t) {
         t.arm->transform()->SetParent(t.model->transform(), false);
         chain(t.body, {"Arm", "Hand"});
       }},
      {"hand renamed, another hand after it",
       [](Tree& t) {
         t.hand->SetName("Palm");
         GameObject::Create("Hand", t.arm->transform());
       }},
      {"hand destroyed, another made", [](Tree& t) {
         Object::DestroyImmediate(t.hand);
         GameObject::Create("Hand", t.arm->transform());
       }},
      {"arm destroyed", [](Tree& t) { Object::DestroyImmediate(t.arm); }},
      {"a hand of the name put first", [](Tree& t) {
         GameObject::Create("Hand", t.arm->transform())->transform()->SetAsFirstSibling();
       }},
      {"an arm of the name put first higher up", [&](Tree& t) {
         // The new Arm goes ahead of Leg and the old Arm, so the path changes at its middle name
         // while the old hand stays where it was.
         chain(t.body, {"Arm", "Hand"})->transform()->parent()->SetAsFirstSibling();
       }},
      {"another writer moves the hand", [](Tree& t) { t.hand->transform()->SetLocalPosition(Vector3::zero()); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Tree t = makeTree();
    // The path has to be bound and in use before the change, otherwise the frame after it would
    // test only a first lookup. The two asserts below make sure of that.
    for (int i = 0; i < 3; ++i) FrameLoop::Step(1.0f / 60.0f);
    ASSERT_EQ(marked, t.hand);
    ASSERT_EQ(t.hand->transform()->localPosition(), Vector3(4.0f, 6.0f, 0.0f));
    c.apply(t);
    // Without this the object marked in an earlier frame could pass for one marked in the next.
    marked = nullptr;
    FrameLoop::Step(1.0f / 60.0f);
    // A fresh lookup is the measure, so no case has to spell out its own result. Where it gives
    // null, the setter must not have been called at all.
    Transform* now = t.model->transform()->Find(path);
    EXPECT_EQ(marked, now ? now->gameObject() : nullptr);
    if (now != nullptr) EXPECT_EQ(now->localPosition(), Vector3(4.0f, 6.0f, 0.0f));
    // A model left alive would go on ticking and write its own hand into marked during the next
    // case.
    Object::DestroyImmediate(t.model);
  }
}

// Names of every length, next to names one byte away from them: a clip's path reaches what Find reaches,
// before and after either is renamed.
TEST_F(AnimatorTest, PathsTellNamesApartByEveryByte) {
  // A list rather than one pointer, so that a setter called twice or on a second object shows as
  // well.
  std::vector<GameObject*> touched;
  AnimationBindings::Register("test.touch", [&](GameObject* go, float) { touched.push_back(go); });
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMN";
  // The lengths include 7, 8, 9 and 15, 16, 17, so a comparison working in blocks of eight bytes
  // is tried just below, at and just above its edges. The longest, 40, must fit in the 50 letters
  // above.
  for (const size_t length : {1, 2, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 25, 40}) {
    const std::string name = letters.substr(0, length);
    // First, middle and last byte; for the shortest names some of these coincide and the case
    // simply runs again.
    for (const size_t at : {size_t{0}, length / 2, length - 1}) {
      SCOPED_TRACE(name + ", byte " + std::to_string(at));
      std::string near = name;
      // Flipping one low bit changes a single byte and keeps the length: "abc" at byte 0 gives
      // "`bc" here and "cbc" for far. No letter or digit turns into a slash this way, so each
      // result is still one name in a path.
      near[at] ^= 1;
      std::string far = name;
      far[at] ^= 2;
      const std::string path = name + "/" + name;
      auto clip = std::make_shared<AnimationClip>("Move", 1.0f, WrapMode::Loop);
      clip->AddCurve({path, "localPosition.x", AnimationCurve::Constant(0.0f, 1.0f, 4.0f)});
      clip->AddCurve({path, "test.touch", AnimationCurve::Constant(0.0f, 1.0f, 1.0f)});
      GameObject* root = GameObject::Create("Root");
      // At both levels the near name stands before the right one, so a search that overlooked the
      // differing byte would stop at the decoy.
      GameObject* decoy = GameObject::Create(near, root->transform());
      GameObject* top = GameObject::Create(name, root->transform());
      GameObject* lowDecoy = GameObject::Create(near, top->transform());
      GameObject* low = GameObject::Create(name, top->transform());
      GameObject* nodes[] = {decoy, top, lowDecoy, low};
      // And a clip of transform axes only, which finds its targets its own way.
      auto axes = std::make_shared<AnimationClip>("Grow", 1.0f, WrapMode::Loop);
      axes->AddCurve({path, "localScale.y", AnimationCurve::Constant(0.0f, 1.0f, 3.0f)});
      // Each clip gets a player of its own on the same root, so the two are bound separately and
      // must agree on the target.
      for (const AnimationClipPtr& c : {AnimationClipPtr(clip), AnimationClipPtr(axes)}) {
        auto* player = root->AddComponent<Animation>();
        player->AddClip(c);
        player->Play(c->name());
      }
      // The steps build on each other. The path leads to low at first, nowhere once low is
      // renamed, to lowDecoy when that takes the name, back to low, then nowhere once top is
      // renamed. In the last step decoy has the upper name but no children, so the path still
      // leads nowhere.
      const std::vector<std::function<void()>> renames = {
          [] {},
          [&] { low->SetName(far); },
          [&] { lowDecoy->SetName(name); },
          [&] {
            lowDecoy->SetName(near);
            low->SetName(name);
          },
          [&] { top->SetName(near); },
          [&] { decoy->SetName(name); },
      };
      for (size_t step = 0; step < renames.size(); ++step) {
        renames[step]();
        // Values set in earlier steps are wiped, so a 4 or a 3 found after the frame was written
        // in that frame.
        for (GameObject* n : nodes) {
          n->transform()->SetLocalPosition(Vector3::zero());
          n->transform()->SetLocalScale(Vector3::one());
        }
        // Play already applies a clip once, so the calls it made have to go before the frame is
        // counted.
        touched.clear();
        FrameLoop::Step(1.0f / 60.0f);
        Transform* found = root->transform()->Find(path);
        for (GameObject* n : nodes) {
          EXPECT_FLOAT_EQ(n->transform()->localPosition().x, n->transform() == found ? 4.0f : 0.0f) << "step " << step;
          EXPECT_FLOAT_EQ(n->transform()->localScale().y, n->transform() == found ? 3.0f : 1.0f) << "step " << step;
        }
        // Exactly one call on the found object, or none where the path leads nowhere.
        EXPECT_EQ(touched, found ? std::vector<GameObject*>{found->gameObject()} : std::vector<GameObject*>{})
            << "step " << step;
      }
      Object::DestroyImmediate(root);
    }
  }
}

TEST_F(AnimatorTest, BrokenDataIsReportedAndSkipped) {
  // Has to exist before the first load, so that the errors of both loads are counted with those of
  // the parse.
  LogCapture log;
  EXPECT_EQ(AnimatorController::Load("Anim/Samples/Missing"), nullptr);
  EXPECT_EQ(AnimatorController::Load("../etc/passwd"), nullptr);
  // The parse still gives a controller, without the parameter of unknown type and without either
  // transition: one names a state that does not exist, the other has neither an exit time nor a
  // condition.
  auto c = AnimatorController::Parse(R"({"name": "Bad", "parameters": [{"name": "x", "type": "Colour"}],
      "layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Nowhere", "hasExitTime": true},
                                                             {"from": "A", "to": "A"}]}]})", "Bad");
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->parameters().empty());
  EXPECT_TRUE(c->layers()[0].transitions.empty());
  EXPECT_GE(log.ErrorCount(), 4);
  // A state without a clip still runs: one second of time.
  GameObject* go = GameObject::Create("Empty");
  auto* a = go->AddComponent<Animator>();
  a->SetController(std::shared_ptr<const AnimatorController>(c));
  // Ticked directly, without the frame loop: 0.5 s of a 1 s state is a normalized time of 0.5.
  a->Update(0.5f);
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6f);
}

}  // namespace

namespace {

// A quiet state (no events, no way out) whose clip moves its object every frame: each frame must
// set what the clip gives at the state's time, whatever changed since the last.
TEST_F(AnimatorTest, AQuietStateThatMovesEveryFrameFollowsEveryChange) {
  // The change is made once, after five frames; the state, rate and property must then hold in
  // each of the four frames that follow.
  struct Case {
    const char* name;
    std::function<void(Animator*, AnimatorOverrideController*, GameObject*)> change;
    const char* state;     // the state playing after the change
    float rate;            // the speed parameter after it
    const char* property;  // the value the state's clip drives
  };
  // Turns 180 degrees a second, 3 degrees in a frame of 1/60 s.
  auto spin = std::make_shared<AnimationClip>("FastSpin", 0.5f, WrapMode::Loop);
  spin->AddCurve({"", "localEulerAngles.y", AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 90.0f)});
  const Case cases[] = {
      {"nothing", [](Animator*, AnimatorOverrideController*, GameObject*) {}, "Spin", 1.0f, "euler"},
      {"another writer turns the object",
       [](Animator*, AnimatorOverrideController*, GameObject* go) { go->transform()->SetLocalEulerAngles(Vector3(0.0f, 45.0f, 0.0f)); },
       "Spin", 1.0f, "euler"},
      {"the speed parameter", [](Animator* a, AnimatorOverrideController*, GameObject*) { a->SetFloat("rate", 2.5f); },
       "Spin", 2.5f, "euler"},
      {"another state", [](Animator* a, AnimatorOverrideController*, GameObject*) { a->Play("Hop", 0, 0.0f); }, "Hop",
       1.0f, "height"},
      {"the state's clip swapped",
       [spin](Animator*, AnimatorOverrideController* over, GameObject*) { over->SetClip("Spin", spin); }, "Spin", 1.0f,
       "euler"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameLoop::ResetForTest();
    GameObject* go = GameObject::Create("Food");
    auto* animator = go->AddComponent<Animator>();
    // With no transitions, only a call to Play leaves Spin. Hop names no speed parameter, so it
    // runs at rate 1.
    auto base = AnimatorController::Parse(
        R"({"name": "Spin", "parameters": [{"name": "rate", "type": "Float", "default": 1}],
            "clips": {"Spin": "Game/Animator/Clips/food_rotate", "Hop": "Game/Animator/Clips/goods_jump"},
            "layers": [{"default": "Spin", "states": [{"name": "Spin", "clip": "Spin", "speedParameter": "rate"},
                                                      {"name": "Hop", "clip": "Hop"}], "transitions": []}]})",
        "Spin");
    // Made anew for each case, so a clip swapped in one does not carry over to the next.
    auto over = std::make_shared<AnimatorOverrideController>(base, "SpinOver");
    animator->SetController(over);
    for (int i = 0; i < 5; ++i) FrameLoop::Step(1.0f / 60.0f);
    c.change(animator, over.get(), go);
    for (int i = 0; i < 4; ++i) {
      // Read after the change, so that for another state the step is measured from that state's
      // own start.
      const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
      FrameLoop::Step(1.0f / 60.0f);
      const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
      ASSERT_EQ(info.name, c.state);
      // Normalized time times length is seconds: at rate 2.5 a frame advances the state by 2.5 /
      // 60, about 0.0417 s, whatever the clip's length.
      EXPECT_NEAR((info.normalizedTime - before) * info.length, c.rate / 60.0f, 1e-5f);
      // Looks a clip up by the state's name, which works because each state here is named like its
      // clip. After a swap it gives the new clip.
      AnimationClipPtr clip = over->ResolveClip(c.state);
      const float at = clip->LocalTime(static_cast<double>(info.normalizedTime) * info.length);
      // Only the first curve is read, so it must be the one that drives the property checked
      // below.
      const float expected = clip->curves().front().curve.Evaluate(at);
      if (std::string(c.property) == "euler") {
        // The angle is read back within one turn, so a curve value of 450 is compared as 90.
        EXPECT_NEAR(go->transform()->localEulerAngles().y, std::fmod(expected, 360.0f), 1e-3f);
      } else {
        EXPECT_NEAR(go->transform()->localPosition().y, expected, 1e-5f);
      }
    }
    Object::DestroyImmediate(go);
  }
}

}  // namespace
