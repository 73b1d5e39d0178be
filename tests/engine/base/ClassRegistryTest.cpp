/*
 * Checks a registry that builds objects from names, using small classes whose Damage tells which
 * one was built: 3 for Sword, 2 for Bow. The first three tests use a local registry, so their
 * names do not carry over; the last goes through the shared instance, where a registration
 * outlives the test. Where reports matter, a LogCapture is opened before the step whose errors are
 * counted.
 */
#include "engine/base/ClassRegistry.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/RefusedRegistrations.h"

namespace {

struct Weapon {
  virtual ~Weapon() = default;
  virtual int Damage() const { return 0; }
};
struct Sword : Weapon {
  int Damage() const override { return 3; }
};
struct Bow : Weapon {
  int Damage() const override { return 2; }
  int arrows = 5;
};
struct Monster {
  virtual ~Monster() = default;
};

TEST(ClassRegistry, CreatesOnlyRegisteredClassesByName) {
  engine::ClassRegistry<Weapon> registry;
  EXPECT_TRUE(registry.Register<Sword>("Weapon1001"));
  EXPECT_TRUE(registry.Register<Bow>("Weapon1002"));
  // Ids that differ only in their row's numbers share a class.
  EXPECT_TRUE(registry.Register<Bow>("Weapon1003"));
  // A factory can stand in for a class. Nine arrows differ from Bow's default of 5, so the later
  // check proves that this lambda ran.
  EXPECT_TRUE(registry.Register("Weapon1004", [] {
    auto bow = std::make_unique<Bow>();
    bow->arrows = 9;
    return bow;
  }));

  ASSERT_NE(registry.Create("Weapon1001"), nullptr);
  EXPECT_EQ(registry.Create("Weapon1001")->Damage(), 3);
  EXPECT_EQ(registry.Create("Weapon1003")->Damage(), 2);
  // The cast is valid because this name's factory makes a Bow. The temporary owner lives until the
  // end of the full expression, so the raw pointer is still good when arrows is read.
  EXPECT_EQ(static_cast<Bow*>(registry.Create("Weapon1004").get())->arrows, 9);
  EXPECT_EQ(registry.Create("Weapon9999"), nullptr);  // a name from data selects, it never makes a class
  EXPECT_EQ(registry.Create(""), nullptr);
  EXPECT_TRUE(registry.Has("Weapon1002"));
  EXPECT_FALSE(registry.Has("weapon1002"));
  // Every creation is a fresh object.
  EXPECT_NE(registry.Create("Weapon1002"), registry.Create("Weapon1002"));
  EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Weapon1001", "Weapon1002", "Weapon1003", "Weapon1004"}));
}

TEST(ClassRegistry, ASecondClassUnderATakenNameIsRefusedWithAReport) {
  engine::ClassRegistry<Weapon> registry;
  EXPECT_TRUE(registry.Register<Sword>("Weapon1001"));
  // Opened after the first registration, so the single error counted below belongs to the second.
  engine::LogCapture log;
  {
    test_support::ExpectRefusedRegistrations provoked;
    EXPECT_FALSE(registry.Register<Bow>("Weapon1001"));
  }
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_TRUE(log.Contains("Weapon1001 is registered already"));
  EXPECT_EQ(registry.Create("Weapon1001")->Damage(), 3);  // the first stays
  EXPECT_EQ(registry.Names(), (std::vector<std::string>{"Weapon1001"}));
}

TEST(ClassRegistry, AnOverrideHoldsOnlyWhileItLives) {
  engine::ClassRegistry<Weapon> registry;
  registry.Register<Sword>("Weapon1001");
  engine::LogCapture log;
  {
    // Both handles need names: an override ends with its handle, so a discarded one would be gone
    // before the checks. One covers a registered name, the other brings a new one.
    auto fake = registry.Override<Bow>("Weapon1001");
    auto extra = registry.Override<Bow>("Weapon1002");
    EXPECT_EQ(registry.Create("Weapon1001")->Damage(), 2);
    EXPECT_TRUE(registry.Has("Weapon1002"));
  }
  EXPECT_EQ(registry.Create("Weapon1001")->Damage(), 3) << "the registered class is back";
  EXPECT_FALSE(registry.Has("Weapon1002")) << "a name the override brought leaves with it";
  EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(ClassRegistry, EachBaseHasItsOwnSharedRegistry) {
  engine::ClassRegistry<Weapon>::Instance().Register<Sword>("Shared1");
  EXPECT_TRUE(engine::ClassRegistry<Weapon>::Instance().Has("Shared1"));
  EXPECT_FALSE(engine::ClassRegistry<Monster>::Instance().Has("Shared1"));
  EXPECT_EQ(&engine::ClassRegistry<Weapon>::Instance(), &engine::ClassRegistry<Weapon>::Instance());
}

}  // namespace
