/*
 * Checks when each singleton base makes its instance, whether it adopts a component already in the
 * scene, and what a read gives once that component is gone. Plain classes are made on first read,
 * while component versions live on game objects and can be destroyed under their readers. Destroy
 * takes effect as the frame loop steps, so those tests step a frame before looking again.
 * Instances and counters are static and outlive a test, so Registry and Lonely are reset before
 * each fixture test and the other types serve one test each.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "src/core/CInstance.h"
#include "src/core/Singleton.h"
#include "tests/core/CoreTestSupport.h"

namespace {

struct Counted : CInstance<Counted> {
  Counted() { ++made; }
  static inline int made = 0;
};

TEST(CInstance, MadeOnceOnFirstRead) {
  Counted& a = Counted::Instance();
  Counted& b = Counted::Instance();
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(Counted::made, 1);
}

struct Pinged : Qor::Singletonable {
  void OnInstanceCreate() override { ++calls; }
  int calls = 0;
};

// The hook runs on each read, not just at creation: two bare reads and the one inside the
// expectation make 3. An override must therefore tolerate being repeated.
TEST(QorSingleton, OnInstanceCreateRunsOnEveryRead) {
  Qor::Singleton<Pinged>::Instance();
  Qor::Singleton<Pinged>::Instance();
  EXPECT_EQ(Qor::Singleton<Pinged>::Instance().calls, 3);
}

class Registry : public Singleton<Registry> {};
class Lonely : public Singleton<Lonely> {};

class SingletonTest : public CoreTest {
 protected:
  // Without the reset, the quitting flag left by the test that destroys Lonely would make later
  // reads return null.
  void SetUp() override {
    CoreTest::SetUp();
    Registry::ResetForTest();
    Lonely::ResetForTest();
  }
};

TEST_F(SingletonTest, FindsTheSceneComponentOrMakesOne) {
  Registry* placed = engine::GameObject::Create("Placed")->AddComponent<Registry>();
  EXPECT_EQ(Registry::Instance(), placed);
  // The object's name contains the full type name, so moving these classes to another namespace
  // changes the expected text.
  EXPECT_EQ(CountByName("(singleton) (anonymous namespace)::Registry"), 0);
  Lonely* made = Lonely::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "(singleton) (anonymous namespace)::Lonely");
  EXPECT_EQ(Lonely::Instance(), made);
}

TEST_F(SingletonTest, NoneForTheRestOfTheRunAfterItsComponentWent) {
  Lonely* made = Lonely::Instance();
  engine::Object::Destroy(made->gameObject());
  engine::FrameLoop::Step(0.1f);
  // Even a component placed by hand is not adopted once the flag is set.
  engine::GameObject::Create("Another")->AddComponent<Lonely>();
  EXPECT_EQ(Lonely::Instance(), nullptr);
  EXPECT_TRUE(Lonely::applicationIsQuitting);
}

class PoolHost : public Qor::SingletonMono<PoolHost> {
 public:
  void OnInstanceCreate() override { ++created; }
  static inline int created = 0;
};

TEST_F(SingletonTest, QorSingletonMonoIsMadeAgainAfterItsObjectWent) {
  PoolHost* first = PoolHost::Instance();
  EXPECT_EQ(first->gameObject()->name(), "PoolHost");
  EXPECT_EQ(PoolHost::Instance(), first);
  EXPECT_EQ(first->trans(), first->transform());
  engine::Object::Destroy(first->gameObject());
  engine::FrameLoop::Step(0.1f);
  PoolHost* second = PoolHost::Instance();
  EXPECT_NE(second, nullptr);
  // The count proves the second creation, since a new object could reuse the first one's address.
  // It also shows that here the hook runs once per creation, not per read.
  EXPECT_EQ(PoolHost::created, 2);
}

class ToolkitManager : public com::Kiv::MobileThird::SingletonMono<ToolkitManager> {};

TEST_F(SingletonTest, ToolkitSingletonFindsOrMakesABracketedObject) {
  // Has to come before the first Instance call, which makes the object; asking for validity
  // creates nothing.
  EXPECT_FALSE(ToolkitManager::IsInstanceValid());
  ToolkitManager* made = ToolkitManager::Instance();
  EXPECT_EQ(made->gameObject()->name(), "[@ToolkitManager]");
  EXPECT_TRUE(ToolkitManager::IsInstanceValid());
}

class Manual : public ManualSingletonMono<Manual> {
 public:
  int initialised = 0;

 protected:
  void Initialization() override { ++initialised; }
};

class Core : public SingletonMonoDontDestroy<Core> {
 protected:
  void Initialization() override {}
};

// Both bases let the first component win but treat a later one differently: Manual leaves it in
// the scene uninitialised, while Core destroys its whole game object.
TEST_F(SingletonTest, RegisteringComponents) {
  Manual* first = engine::GameObject::Create("m1")->AddComponent<Manual>();
  Manual* second = engine::GameObject::Create("m2")->AddComponent<Manual>();
  EXPECT_EQ(Manual::Instance(), first);
  EXPECT_EQ(first->initialised, 1);
  EXPECT_EQ(second->initialised, 0);
  engine::Object::Destroy(second->gameObject());
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(Manual::Instance(), first);  // the unregistered one leaves the first alone
  engine::Object::Destroy(first->gameObject());
  engine::FrameLoop::Step(0.1f);
  // Destroying the registered component clears the registration, and the validity check does not
  // make a new one.
  EXPECT_FALSE(Manual::IsInstanceValid());

  Core* core = engine::GameObject::Create("core1")->AddComponent<Core>();
  engine::GameObject::Create("core2")->AddComponent<Core>();
  // The duplicate's object goes during this step, so its name can be counted as absent only
  // afterwards.
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(Core::Instance(), core);
  EXPECT_EQ(CountByName("core2"), 0);  // the second destroyed its own object
}

struct Plain2 {
  int value = 1;
};

TEST(ToolkitPlainSingletons, MadeOnce) {
  EXPECT_EQ(&com::Kiv::MobileThird::Singleton<Plain2>::instance(), &com::Kiv::MobileThird::Singleton<Plain2>::instance());
  EXPECT_EQ(&ManualSingleton<Plain2>::instance(), &ManualSingleton<Plain2>::instance());
}

}  // namespace
