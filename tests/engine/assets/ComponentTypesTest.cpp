// Component classes found by name: each name gives its own class, whatever order prefabs ask in.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"

using engine::ComponentTypes;
using engine::GameObject;

namespace {

template <int N>
struct Numbered : engine::Component {
  int number = N;
};

class ComponentTypesTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
  void TearDown() override { engine::FrameLoop::ResetForTest(); }
};

// The number of the component that the name made on a fresh object, or -1 for none.
int MadeUnder(const std::string& name) {
  GameObject* object = GameObject::Create("Holder");
  engine::Component* made = ComponentTypes::Create(name, object);
  if (made == nullptr) return -1;
  if (ComponentTypes::Find(name, object) != made) return -2;
  if (auto* a = dynamic_cast<Numbered<1>*>(made)) return a->number;
  if (auto* b = dynamic_cast<Numbered<2>*>(made)) return b->number;
  if (auto* c = dynamic_cast<Numbered<3>*>(made)) return c->number;
  if (auto* d = dynamic_cast<Numbered<4>*>(made)) return d->number;
  if (auto* e = dynamic_cast<Numbered<5>*>(made)) return e->number;
  return 0;
}

TEST_F(ComponentTypesTest, NamesTakingTurnsEachGiveTheirOwnClass) {
  // Names of one length with the same outer letters, and one of another length.
  ComponentTypes::Register<Numbered<1>>("NumberedA1a");
  ComponentTypes::Register<Numbered<2>>("NumberedB2a");
  ComponentTypes::Register<Numbered<3>>("NumberedC3a");
  ComponentTypes::Register<Numbered<4>>("Numbered4");
  const struct {
    const char* name;
    int number;
  } asks[] = {
      {"NumberedA1a", 1}, {"NumberedA1a", 1}, {"NumberedB2a", 2}, {"NumberedA1a", 1}, {"NumberedC3a", 3},
      {"Numbered4", 4},   {"NumberedB2a", 2}, {"NumberedC3a", 3}, {"NumberedD4a", -1}, {"NumberedA1a", 1},
      {"", -1},           {"Numbered4", 4},   {"NumberedB2a", 2},
  };
  for (const auto& ask : asks) EXPECT_EQ(MadeUnder(ask.name), ask.number) << ask.name;

  // A name asked for before its class was registered is found once it is.
  ComponentTypes::Register<Numbered<5>>("NumberedD4a");
  EXPECT_EQ(MadeUnder("NumberedD4a"), 5);
  EXPECT_EQ(MadeUnder("NumberedA1a"), 1);
}

}  // namespace
