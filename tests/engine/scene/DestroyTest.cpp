// Deferred destruction and weak references: the game asks "is it still alive" through Refs only.
#include <gmock/gmock.h>
#include <algorithm>
#include <random>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using engine::FrameLoop;
using engine::GameObject;
using engine::Object;
using engine::Ref;
using scenetest::AddRecorder;
using scenetest::Recorder;
using scenetest::TakeJournal;
using ::testing::ElementsAre;

namespace {

class DestroyTest : public scenetest::SceneTest {};

TEST_F(DestroyTest, DestroyRunsAtEndOfFrameAndEmptiesRefs) {
  GameObject* monster = GameObject::Create("Monster");
  GameObject* hpBar = GameObject::Create("HpBar", monster->transform());
  Recorder* recorder = AddRecorder(hpBar, "bar");
  Ref<GameObject> monsterRef = monster;
  Ref<Recorder> recorderRef = recorder;
  Ref<engine::Transform> barTransform = hpBar->transform();
  EXPECT_EQ(engine::Scene::objectCount(), 2u);

  Object::Destroy(monster);
  Object::Destroy(monster);  // a second request changes nothing
  EXPECT_TRUE(monsterRef) << "still usable until the end of the frame";
  EXPECT_TRUE(monster->destroyPending());
  EXPECT_EQ(monster->transform()->childCount(), 1);

  FrameLoop::Step(0.01f);
  EXPECT_FALSE(monsterRef);
  EXPECT_EQ(monsterRef.get(), nullptr);
  EXPECT_EQ(recorderRef.get(), nullptr);
  EXPECT_EQ(barTransform.get(), nullptr);
  EXPECT_TRUE(monsterRef == nullptr);
  EXPECT_EQ(engine::Scene::objectCount(), 0u);
  EXPECT_TRUE(engine::Scene::roots().empty());
  // Start and Update ran in that frame, then the subtree went.
  EXPECT_THAT(TakeJournal(), ElementsAre("bar.Awake", "bar.OnEnable", "bar.Start", "bar.Update", "bar.LateUpdate",
                                         "bar.OnDisable", "bar.OnDestroy"));
}

TEST_F(DestroyTest, DestroyComponentLeavesObject) {
  GameObject* hero = GameObject::Create("Hero");
  Recorder* recorder = AddRecorder(hero, "r");
  Ref<Recorder> ref = recorder;
  Object::Destroy(recorder);
  Object::Destroy(hero->transform());  // refused: a transform goes with its object
  FrameLoop::Step(0.01f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(hero->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(hero->transform(), nullptr);
}

TEST_F(DestroyTest, DelayedDestroyCountsScaledTime) {
  GameObject* effect = GameObject::Create("Effect");
  Ref<GameObject> ref = effect;
  Object::Destroy(effect, 0.5f);
  for (int i = 0; i < 4; ++i) FrameLoop::Step(0.1f);
  EXPECT_TRUE(ref);
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 10; ++i) FrameLoop::Step(0.1f);
  EXPECT_TRUE(ref) << "paused time does not count";
  engine::Time::SetTimeScale(1.0f);
  FrameLoop::Step(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, DestroyImmediateAndDestroyFromOnDestroy) {
  struct Chain : engine::Behaviour {
    Ref<GameObject> next;
    void OnDestroy() override { Object::Destroy(next.get()); }
  };
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  Ref<GameObject> refB = b;
  a->AddComponent<Chain>()->next = b;
  Ref<GameObject> refA = a;
  Object::DestroyImmediate(a);
  EXPECT_FALSE(refA);
  EXPECT_TRUE(refB);
  FrameLoop::Step(0.01f);
  EXPECT_FALSE(refB) << "a destroy asked from OnDestroy goes in the same frame";
}

// Objects destroyed at the end of the frame leave their lists in one pass; until then, and after,
// every reader sees the remaining siblings in order with their indices.
TEST_F(DestroyTest, DeferredDestroysKeepSiblingOrder) {
  struct Reader : engine::Behaviour {
    std::string* seen = nullptr;
    void OnDestroy() override {
      for (engine::Transform* t : transform()->parent()->children()) *seen += t->name();
      *seen += '|';
    }
  };
  engine::Transform* list = GameObject::Create("List")->transform();
  std::vector<GameObject*> children;
  for (char name = 'A'; name <= 'H'; ++name) children.push_back(GameObject::Create(std::string(1, name), list));
  GameObject* first = GameObject::Create("First");
  first->transform()->SetAsFirstSibling();
  GameObject* last = GameObject::Create("Last");
  std::string seen;
  children[3]->AddComponent<Reader>()->seen = &seen;  // D reads its siblings as it goes
  for (int i : {1, 3, 6, 7}) Object::Destroy(children[static_cast<size_t>(i)]);
  Object::Destroy(first);
  EXPECT_EQ(list->childCount(), 8) << "nothing leaves before the end of the frame";
  FrameLoop::Step(0.01f);
  EXPECT_EQ(seen, "ACDEFGH|") << "B already gone, D itself still there";
  std::string names;
  for (engine::Transform* t : list->children()) names += t->name() + std::to_string(t->GetSiblingIndex());
  EXPECT_EQ(names, "A0C1E2F3");
  EXPECT_EQ(list->childCount(), 4);
  EXPECT_EQ(list->GetChild(2)->name(), "E");
  GameObject* fresh = GameObject::Create("I", list);
  EXPECT_EQ(fresh->transform()->GetSiblingIndex(), 4);
  children[0]->transform()->SetAsLastSibling();
  EXPECT_EQ(list->GetChild(4)->name(), "A");
  EXPECT_EQ(children[2]->transform()->GetSiblingIndex(), 0);
  EXPECT_EQ(list->GetSiblingIndex(), 0) << "the root before it went too";
  EXPECT_EQ(last->transform()->GetSiblingIndex(), 1);
}

// Many frames of spawns, deferred and immediate destroys and reorders beside a model list: every
// sibling keeps its place and its index, through more frames than the list keeps its closings for.
TEST_F(DestroyTest, SiblingIndicesHoldOverManyFramesOfSpawnsAndDestroys) {
  engine::Transform* list = GameObject::Create("List")->transform();
  std::vector<engine::Transform*> model;
  std::mt19937 rng(3);
  int made = 0;
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = 0; i < 6; ++i) {
      model.push_back(GameObject::Create(std::to_string(made++), list)->transform());
    }
    std::vector<engine::Transform*> doomed;
    for (int i = 0; i < 4 && model.size() > 2; ++i) {
      const size_t at = rng() % model.size();
      if (std::find(doomed.begin(), doomed.end(), model[at]) == doomed.end()) doomed.push_back(model[at]);
    }
    for (engine::Transform* t : doomed) Object::Destroy(t->gameObject());
    if (frame % 7 == 3) {  // moved while the destroys wait
      const size_t at = rng() % model.size();
      const int32_t to = static_cast<int32_t>(rng() % model.size());
      engine::Transform* moved = model[at];
      moved->SetSiblingIndex(to);
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
      model.insert(model.begin() + std::min<std::ptrdiff_t>(to, static_cast<std::ptrdiff_t>(model.size())), moved);
    }
    FrameLoop::Step(0.01f);
    for (engine::Transform* t : doomed) model.erase(std::find(model.begin(), model.end(), t));
    if (frame % 11 == 5) {  // an immediate destroy closes the list up at once
      const size_t at = rng() % model.size();
      Object::DestroyImmediate(model[at]->gameObject());
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
    }
    ASSERT_EQ(list->children(), model) << "frame " << frame;
    for (size_t i = 0; i < model.size(); i += 1 + frame % 3) {
      ASSERT_EQ(model[i]->GetSiblingIndex(), static_cast<int32_t>(i)) << "frame " << frame;
    }
  }
}

// A long list (its freed places span many words of marks) that loses objects from its middle and from
// its end, deferred and at once, sends children to another parent and takes them back, and is read
// between frames: both lists match their models, index by index.
TEST_F(DestroyTest, LongSiblingListsKeepIndicesThroughTrailingRemovalsAndMoves) {
  engine::Transform* lists[2] = {GameObject::Create("Many")->transform(), GameObject::Create("Other")->transform()};
  std::vector<engine::Transform*> models[2];
  std::mt19937 rng(11);
  int made = 0;
  auto spawn = [&](int n) {
    for (int i = 0; i < n; ++i) models[0].push_back(GameObject::Create(std::to_string(made++), lists[0])->transform());
  };
  auto drop = [&](std::vector<engine::Transform*>& model, engine::Transform* t) {
    model.erase(std::find(model.begin(), model.end(), t));
  };
  spawn(800);
  for (int frame = 0; frame < 80; ++frame) {
    spawn(static_cast<int>(rng() % 12));
    std::vector<engine::Transform*> doomed;
    auto doom = [&](engine::Transform* t) {
      if (std::find(doomed.begin(), doomed.end(), t) == doomed.end()) doomed.push_back(t);
    };
    for (int i = 0; i < 8 && models[0].size() > 40; ++i) doom(models[0][rng() % models[0].size()]);
    if (frame % 3 == 0) {  // the last few, in list order, so that the very last goes after its holes
      for (size_t i = models[0].size() - 3; i < models[0].size(); ++i) doom(models[0][i]);
    }
    for (engine::Transform* t : doomed) Object::Destroy(t->gameObject());
    FrameLoop::Step(0.01f);
    for (engine::Transform* t : doomed) drop(models[0], t);
    if (frame % 4 == 1) {  // the last one at once, then the one before it
      for (int i = 0; i < 2; ++i) {
        Object::DestroyImmediate(models[0].back()->gameObject());
        models[0].pop_back();
      }
    }
    if (frame % 5 == 2) {  // moved away from the middle, and one moved back to the end
      engine::Transform* moved = models[0][rng() % models[0].size()];
      moved->SetParent(lists[1], false);
      drop(models[0], moved);
      models[1].push_back(moved);
      if (models[1].size() > 3) {
        engine::Transform* back = models[1][rng() % models[1].size()];
        back->SetParent(lists[0], false);
        drop(models[1], back);
        models[0].push_back(back);
      }
    }
    for (int l = 0; l < 2; ++l) {
      ASSERT_EQ(lists[l]->children(), models[l]) << "list " << l << ", frame " << frame;
      for (size_t i = 0; i < models[l].size(); ++i) {
        ASSERT_EQ(models[l][i]->GetSiblingIndex(), static_cast<int32_t>(i)) << "list " << l << ", frame " << frame;
      }
    }
  }
  EXPECT_GT(models[0].size(), 300u);
}

TEST_F(DestroyTest, RefsCopyReassignAndOutliveObjects) {
  Ref<GameObject> empty;
  EXPECT_FALSE(empty);
  Ref<engine::Component> copy;
  {
    GameObject* object = GameObject::Create("Temp");
    Ref<engine::Transform> transform = object->transform();
    copy = transform;  // converts to a base-class Ref
    Ref<engine::Transform> moved = std::move(transform);
    EXPECT_FALSE(transform);
    EXPECT_EQ(moved.get(), object->transform());
    Object::DestroyImmediate(object);
    EXPECT_FALSE(moved);
  }
  EXPECT_FALSE(copy);
  GameObject* other = GameObject::Create("Other");
  copy = other->transform();
  EXPECT_EQ(copy->gameObject(), other);
  copy.Reset();
  EXPECT_FALSE(copy);
}

TEST_F(DestroyTest, ClearDestroysEverything) {
  GameObject* root = GameObject::Create("Root");
  AddRecorder(GameObject::Create("Child", root->transform()), "child");
  GameObject::Create("Other");
  Object::Destroy(root);
  engine::Scene::Clear();
  EXPECT_EQ(engine::Scene::objectCount(), 0u);
  EXPECT_THAT(TakeJournal(), ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnDestroy"));
  FrameLoop::Step(0.01f);  // the forgotten request finds nothing
}

}  // namespace
