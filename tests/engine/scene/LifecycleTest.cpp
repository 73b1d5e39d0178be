// The order of behaviour calls across frames and activation changes, as the game's controllers rely on.
#include <gmock/gmock.h>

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
