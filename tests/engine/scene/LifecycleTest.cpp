// The order of behaviour calls across frames and activation changes, as the game's controllers rely on.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Transform.h"

using engine::FrameLoop;
using engine::GameObject;
using scenetest::AddRecorder;
using scenetest::Recorder;
using scenetest::TakeJournal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class LifecycleTest : public scenetest::SceneTest {};

TEST_F(LifecycleTest, FirstFramesCallInEngineOrder) {
  GameObject* hero = GameObject::Create("Hero");
  AddRecorder(hero, "a")->noteFixed = true;
  AddRecorder(hero, "b")->noteFixed = true;
  // Awake and OnEnable come at once, per behaviour, when added to an active object.
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

  FrameLoop::Step(0.02f);  // one fixed step of 0.02 s
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update",
                                         "b.Update", "a.LateUpdate", "b.LateUpdate"));
  FrameLoop::Step(0.01f);  // not enough for a fixed step
  EXPECT_THAT(TakeJournal(), ElementsAre("a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"));

  engine::Object::Destroy(hero);
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "destroy waits for the end of the frame";
  FrameLoop::Step(0.01f);  // 0.02 s since the last fixed step
  EXPECT_THAT(TakeJournal(), ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                         "b.LateUpdate", "a.OnDisable",
                                         "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
}

TEST_F(LifecycleTest, ParentActivationReachesChildren) {
  GameObject* window = GameObject::Create("Window");
  GameObject* button = GameObject::Create("Button", window->transform());
  window->SetActive(false);
  AddRecorder(button, "button");
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "no Awake under an inactive parent";
  EXPECT_FALSE(button->activeInHierarchy());
  EXPECT_TRUE(button->activeSelf());

  window->SetActive(true);
  EXPECT_THAT(TakeJournal(), ElementsAre("button.Awake", "button.OnEnable"));
  window->SetActive(false);
  EXPECT_THAT(TakeJournal(), ElementsAre("button.OnDisable"));
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), IsEmpty()) << "an inactive object gets no Start or Update";

  // Awake runs once in a lifetime; Start waits until the first frame the behaviour takes part in.
  window->SetActive(true);
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("button.OnEnable", "button.Start", "button.Update", "button.LateUpdate"));

  // Moving under an inactive parent deactivates.
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  button->transform()->SetParent(hidden->transform());
  EXPECT_THAT(TakeJournal(), ElementsAre("button.OnDisable"));
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotStarted) {
  GameObject* object = GameObject::Create("Object");
  object->SetActive(false);
  Recorder* recorder = AddRecorder(object, "r");
  recorder->SetEnabled(false);
  object->SetActive(true);
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("r.Awake"));
  EXPECT_FALSE(recorder->isActiveAndEnabled());

  recorder->SetEnabled(true);
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
  recorder->SetEnabled(false);
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("r.OnDisable"));
}

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Behaviour {
    void Update() override {
      if (!spawned) scenetest::AddRecorder(GameObject::Create("Spawned"), "s");
      spawned = true;
    }
    bool spawned = false;
  };
  GameObject::Create("Spawner")->AddComponent<Spawner>();
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("s.Awake", "s.OnEnable"));
  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("s.Start", "s.Update", "s.LateUpdate"));
}

TEST_F(LifecycleTest, ExceptionEndsOnlyThatCallAndIsLogged) {
  engine::LogCapture log;
  GameObject* object = GameObject::Create("Boss");
  Recorder* first = AddRecorder(object, "first");
  AddRecorder(object, "second");
  first->throwInUpdate = true;
  TakeJournal();

  FrameLoop::Step(0.01f);
  EXPECT_THAT(TakeJournal(), ElementsAre("first.Start", "second.Start", "first.Update", "second.Update",
                                         "first.LateUpdate", "second.LateUpdate"));
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("scenetest::Recorder.Update on 'Boss': boom")) << log.Text();

  FrameLoop::Step(0.01f);  // and it is called again next frame
  EXPECT_THAT(TakeJournal(), ElementsAre("first.Update", "second.Update", "first.LateUpdate", "second.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentsFoundByTypeAndInterface) {
  struct Hittable {
    virtual ~Hittable() = default;
  };
  struct Crate : engine::Behaviour, Hittable {};
  GameObject* root = GameObject::Create("Root");
  GameObject* child = GameObject::Create("Child", root->transform());
  GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
  Crate* inChild = child->AddComponent<Crate>();
  Crate* inGrandchild = grandchild->AddComponent<Crate>();

  EXPECT_EQ(root->GetComponent<Crate>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Hittable>(), static_cast<Hittable*>(inChild));
  EXPECT_EQ(root->GetComponentsInChildren<Crate>().size(), 2u);
  EXPECT_EQ(grandchild->GetComponentInParent<Crate>(), inGrandchild);
  EXPECT_EQ(inGrandchild->GetComponent<engine::Transform>(), grandchild->transform());

  child->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Crate>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Crate>(true), inChild);
  EXPECT_EQ(root->GetComponentsInChildren<Crate>(true).size(), 2u);
  EXPECT_EQ(grandchild->GetComponentInParent<Crate>(), nullptr);
  EXPECT_EQ(engine::Object::FindObjectOfType<Crate>(), nullptr);
  EXPECT_EQ(engine::Object::FindObjectsOfType<Crate>(true).size(), 2u);

  // Asked again and again, across classes that hold the interface at other places or not at all: each
  // answer is the object's own.
  struct Plain : engine::Behaviour {};
  struct Padded : engine::Behaviour {
    double pad[3] = {};
  };
  struct LateHittable : Padded, Hittable {};
  GameObject* mixed = GameObject::Create("Mixed");
  Plain* plain = mixed->AddComponent<Plain>();
  LateHittable* late = mixed->AddComponent<LateHittable>();
  GameObject* other = GameObject::Create("Other");
  LateHittable* otherLate = other->AddComponent<LateHittable>();
  Crate* crate = other->AddComponent<Crate>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(mixed->GetComponent<Hittable>(), static_cast<Hittable*>(late));
    EXPECT_EQ(other->GetComponent<Hittable>(), static_cast<Hittable*>(otherLate));
    EXPECT_EQ(other->GetComponents<Hittable>(),
              (std::vector<Hittable*>{static_cast<Hittable*>(otherLate), static_cast<Hittable*>(crate)}));
    EXPECT_EQ(mixed->GetComponent<Padded>(), late);
    EXPECT_EQ(plain->GetComponent<Crate>(), nullptr);
  }
}

TEST_F(LifecycleTest, ApplicationCallsReachLiveBehavioursAndQuitIsSentOnce) {
  struct AppListener : engine::Behaviour {
    void OnApplicationPause(bool paused) override { scenetest::Journal().push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { scenetest::Journal().push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { scenetest::Journal().push_back("quit"); }
  };
  GameObject::Create("Listener")->AddComponent<AppListener>();
  GameObject* off = GameObject::Create("Off");
  off->AddComponent<AppListener>();
  off->SetActive(false);

  FrameLoop::SendApplicationPause(true);
  FrameLoop::SendApplicationFocus(false);
  FrameLoop::SendApplicationPause(false);
  FrameLoop::RequestQuit();
  EXPECT_TRUE(FrameLoop::QuitRequested());
  FrameLoop::RunQuit();
  FrameLoop::RunQuit();
  EXPECT_THAT(TakeJournal(), ElementsAre("pause", "blur", "resume", "quit"));
}

TEST_F(LifecycleTest, FindByNameAndPath) {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject* top = GameObject::Create("Top", canvas->transform());
  GameObject* gold = GameObject::Create("Gold", top->transform());
  GameObject* hidden = GameObject::Create("Hidden", canvas->transform());
  hidden->SetActive(false);
  GameObject::Create("Deep", hidden->transform());

  struct Case {
    const char* query;
    GameObject* expected;
  };
  const Case cases[] = {
      {"Canvas", canvas},   {"/Canvas/Top/Gold", gold}, {"Canvas/Top/Gold", gold}, {"Top/Gold", gold},
      {"Gold", gold},       {"/Top", nullptr},          {"Hidden", nullptr},       {"Canvas/Hidden/Deep", nullptr},
      {"Canvas/Nope", nullptr}, {"", nullptr},          {"Canvas//Top", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;

  // Transform::Find is relative and sees inactive children.
  EXPECT_EQ(canvas->transform()->Find("Hidden/Deep")->gameObject()->name(), "Deep");
  EXPECT_EQ(canvas->transform()->Find("Top/Gold"), gold->transform());
  EXPECT_EQ(canvas->transform()->Find("Top/Silver"), nullptr);
}

TEST_F(LifecycleTest, UpdateOnlyBehavioursWithOverrides) {
  // A behaviour without Update is called once (to learn it has none) and then left out.
  struct Quiet : engine::Behaviour {};
  GameObject* object = GameObject::Create("Quiet");
  object->AddComponent<Quiet>();
  Recorder* loud = AddRecorder(object, "loud");
  for (int i = 0; i < 3; ++i) FrameLoop::Step(0.01f);
  int updates = 0;
  for (const std::string& line : TakeJournal()) updates += line == "loud.Update";
  EXPECT_EQ(updates, 3);
  EXPECT_TRUE(loud->isActiveAndEnabled());
}

}  // namespace

namespace {

// Labels of the Update calls in the journal, in call order.
std::vector<std::string> UpdatesOf(const std::vector<std::string>& journal) {
  std::vector<std::string> out;
  for (const std::string& line : journal) {
    const size_t dot = line.find(".Update");
    if (dot != std::string::npos && dot + 7 == line.size()) out.push_back(line.substr(0, dot));
  }
  return out;
}

TEST_F(LifecycleTest, UpdateOrderFollowsEnablingThroughLongChurn) {
  // Pooled objects are switched off and on every frame: each one switched on runs after those already
  // running, and the order of the others never changes, however many holes the list had.
  constexpr int kCount = 40;
  std::vector<Recorder*> all;
  for (int i = 0; i < kCount; ++i) all.push_back(AddRecorder(GameObject::Create("o" + std::to_string(i)), std::to_string(i)));
  std::vector<std::string> expected;
  for (int i = 0; i < kCount; ++i) expected.push_back(std::to_string(i));
  FrameLoop::Step(0.01f);
  TakeJournal();
  // Switched off by the behaviour's own flag or by its object's, and back on by the same one.
  std::vector<int> offBy(kCount, 0);  // 0: on, 1: its flag, 2: its object
  uint32_t seed = 7;
  for (int frame = 0; frame < 60; ++frame) {
    for (int k = 0; k < 9; ++k) {
      seed = seed * 1103515245u + 12345u;
      const size_t i = (seed >> 8) % kCount;
      Recorder* r = all[i];
      if (offBy[i] == 0) {
        offBy[i] = 1 + static_cast<int>((seed >> 20) % 2);
        if (offBy[i] == 1) {
          r->SetEnabled(false);
        } else {
          r->gameObject()->SetActive(false);
        }
        std::erase(expected, r->label);
      } else {
        if (offBy[i] == 1) {
          r->SetEnabled(true);
        } else {
          r->gameObject()->SetActive(true);
        }
        offBy[i] = 0;
        expected.push_back(r->label);
      }
    }
    FrameLoop::Step(0.01f);
    ASSERT_EQ(UpdatesOf(TakeJournal()), expected) << "frame " << frame;
  }
}

TEST_F(LifecycleTest, ChangesDuringAPassShowInTheSameOrNextFrame) {
  // One behaviour, running first, switches others during the Update pass.
  struct Switcher : engine::Behaviour {
    std::vector<std::function<void()>> onNextUpdate;
    void Update() override {
      for (auto& f : onNextUpdate) f();
      onNextUpdate.clear();
    }
  };
  GameObject* host = GameObject::Create("host");
  auto* switcher = host->AddComponent<Switcher>();
  Recorder* a = AddRecorder(GameObject::Create("a"), "a");
  Recorder* b = AddRecorder(GameObject::Create("b"), "b");
  Recorder* c = AddRecorder(GameObject::Create("c"), "c");
  AddRecorder(GameObject::Create("d"), "d");
  FrameLoop::Step(0.01f);
  TakeJournal();

  // Off and on again within the pass: it waits for the next frame and then runs last.
  switcher->onNextUpdate = {[&] { b->SetEnabled(false); }, [&] { b->SetEnabled(true); },
                            [&] { engine::Object::DestroyImmediate(c); }};
  FrameLoop::Step(0.01f);
  EXPECT_THAT(UpdatesOf(TakeJournal()), ElementsAre("a", "d"));
  FrameLoop::Step(0.01f);
  EXPECT_THAT(UpdatesOf(TakeJournal()), ElementsAre("a", "d", "b"));

  // A new behaviour takes the place a destroyed one left: it still runs after the others.
  switcher->onNextUpdate = {[&] { engine::Object::DestroyImmediate(a); }};
  FrameLoop::Step(0.01f);
  AddRecorder(GameObject::Create("e"), "e");
  TakeJournal();
  FrameLoop::Step(0.01f);
  EXPECT_THAT(UpdatesOf(TakeJournal()), ElementsAre("d", "b", "e"));
}

TEST_F(LifecycleTest, EachPassSeesChangesMadeDuringItAlike) {
  // The same switches made from inside the fixed, the per-frame and the late pass: that pass leaves out
  // what was disabled or destroyed during it, and runs what came back only from the next frame, last.
  struct Switcher : engine::Behaviour {
    std::string in;  // the callback that makes the changes
    std::vector<std::function<void()>> changes;
    void Run(const char* callback) {
      if (in != callback) return;
      for (auto& f : changes) f();
      changes.clear();
    }
    void FixedUpdate() override { Run(".FixedUpdate"); }
    void Update() override { Run(".Update"); }
    void LateUpdate() override { Run(".LateUpdate"); }
  };
  auto callsOf = [](const std::vector<std::string>& journal, const std::string& callback) {
    std::vector<std::string> out;
    for (const std::string& line : journal) {
      const size_t dot = line.find('.');
      if (line.substr(dot) == callback) out.push_back(line.substr(0, dot));
    }
    return out;
  };
  for (const std::string callback : {".FixedUpdate", ".Update", ".LateUpdate"}) {
    SCOPED_TRACE(callback);
    FrameLoop::ResetForTest();
    auto* switcher = GameObject::Create("host")->AddComponent<Switcher>();
    switcher->in = callback;
    std::vector<Recorder*> recorders;
    for (const char* label : {"a", "b", "c", "d"}) {
      recorders.push_back(AddRecorder(GameObject::Create(label), label));
      recorders.back()->noteFixed = true;
    }
    FrameLoop::Step(0.02f);  // one fixed step a frame
    EXPECT_THAT(callsOf(TakeJournal(), callback), ElementsAre("a", "b", "c", "d"));

    Recorder* b = recorders[1];
    Recorder* c = recorders[2];
    switcher->changes = {[b] { b->SetEnabled(false); }, [b] { b->SetEnabled(true); },
                         [c] { engine::Object::DestroyImmediate(c); }};
    FrameLoop::Step(0.02f);
    EXPECT_THAT(callsOf(TakeJournal(), callback), ElementsAre("a", "d"));
    FrameLoop::Step(0.02f);
    EXPECT_THAT(callsOf(TakeJournal(), callback), ElementsAre("a", "d", "b"));
  }
}

}  // namespace
