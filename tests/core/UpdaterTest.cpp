#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "src/core/Updater.h"
#include "tests/core/CoreTestSupport.h"

namespace {

// Records every call of its lists in one shared log.
struct Probe {
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> onCall;
  void Tick(float d) {
    log->push_back(name);
    if (onCall) onCall();
  }
  void Late() { log->push_back(name + ".late"); }
  void Fixed() { log->push_back(name + ".fixed"); }
  UpdateCallback tick() { return UpdateCallback::Of<&Probe::Tick>(this); }
};

class UpdaterTest : public CoreTest {
 protected:
  std::vector<std::string> log;
  Probe Make(const std::string& name) { return Probe{name, &log, nullptr}; }
  std::vector<std::string> Frame(float delta = 0.1f) {
    log.clear();
    engine::FrameLoop::Step(delta);
    return log;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(UpdaterTest, ListsRunInOrderAndRegistrationsAreCounted) {
  Probe a = Make("a"), b = Make("b"), u = Make("u"), ui = Make("ui");
  Updater::AddUpdate("test", a.tick(), false);
  Updater::AddUpdate("test", b.tick(), false);
  Updater::AddUpdate("test", a.tick(), false);
  Updater::AddUpdate("test", u.tick(), true);
  Updater::AddUpdateUI(ui.tick(), false);
  Updater::AddLateUpdate(LateCallback::Of<&Probe::Late>(&a));
  EXPECT_EQ(Frame(), (Calls{"u", "a", "b", "a", "ui", "a.late"}));
  // Removal takes the last occurrence; the name does not matter.
  Updater::RemoveUpdate("other", a.tick());
  EXPECT_EQ(Frame(), (Calls{"u", "a", "b", "ui", "a.late"}));
  // The unscaled callback is found without saying which list it is in.
  Updater::RemoveUpdate("test", u.tick());
  EXPECT_EQ(Frame(), (Calls{"a", "b", "ui", "a.late"}));
}

TEST_F(UpdaterTest, WhilePausedOnlyTheUnscaledListRunsAndGameTimeStands) {
  Probe s = Make("s"), u = Make("u"), ui = Make("ui");
  Updater::AddUpdate("t", s.tick(), false);
  Updater::AddUpdate("t", u.tick(), true);
  Updater::AddUpdateUI(ui.tick(), false);
  Updater::AddLateUpdate(LateCallback::Of<&Probe::Late>(&s));
  Updater::AddFixedUpdate(LateCallback::Of<&Probe::Fixed>(&s));
  Frame(0.1f);
  const float alive = Updater::AliveTime();
  const float unscaled = Updater::unscaleAliveTime();
  GameLogic::SetPause(true);
  EXPECT_EQ(Frame(0.1f), (Calls{"u"}));
  EXPECT_EQ(Frame(0.1f), (Calls{"u"}));
  EXPECT_FLOAT_EQ(Updater::AliveTime(), alive);
  EXPECT_FLOAT_EQ(Updater::delta(), 0.0f);
  EXPECT_NEAR(Updater::unscaleAliveTime(), unscaled + 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(Updater::deltaIgnoreTime(), 0.1f);
  GameLogic::SetPause(false);
  Calls resumed = Frame(0.1f);
  EXPECT_EQ(resumed.front(), "s.fixed");
  EXPECT_EQ(std::vector<std::string>(resumed.end() - 4, resumed.end()), (Calls{"u", "s", "ui", "s.late"}));
}

TEST_F(UpdaterTest, PauseStateIsReadBeforeEachList) {
  Probe u = Make("u"), s = Make("s"), ui = Make("ui");
  Updater::AddUpdate("t", u.tick(), true);
  Updater::AddUpdate("t", s.tick(), false);
  Updater::AddUpdateUI(ui.tick(), false);
  s.onCall = [] { GameLogic::SetPause(true); };
  EXPECT_EQ(Frame(), (Calls{"u", "s"}));  // the scaled callback pauses: no UI list this frame
  s.onCall = nullptr;
  GameLogic::SetPause(false);
  u.onCall = [] { GameLogic::SetPause(true); };
  EXPECT_EQ(Frame(), (Calls{"u"}));  // the unscaled callback pauses: nothing after it
  EXPECT_EQ(Frame(), (Calls{"u"}));
}

TEST_F(UpdaterTest, AnAddWaitsForTheNextDispatchAndARemovalStopsAtOnce) {
  // b is freed by whoever removes it, as an entity frees its skills when a callback before them kills it.
  auto b = std::make_unique<Probe>(Make("b"));
  Probe a = Make("a"), c = Make("c");
  Updater::AddUpdate("t", a.tick(), false);
  Updater::AddUpdate("t", b->tick(), false);
  Updater::AddUpdate("t", a.tick(), false);  // a second registration of a, after b
  a.onCall = [&] {
    Updater::RemoveUpdate("t", b->tick());
    b.reset();
    Updater::RemoveUpdate("t", a.tick());
    Updater::RemoveUpdate("t", a.tick());
    Updater::AddUpdate("t", c.tick(), false);
    a.onCall = nullptr;
  };
  EXPECT_EQ(Frame(), (Calls{"a"}));  // neither b nor a's own later entry is called after their removal
  EXPECT_EQ(Frame(), (Calls{"c"}));
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 1u);
}

TEST_F(UpdaterTest, LongChurnKeepsTheOrderOfAddingAndRemovesTheLastOccurrence) {
  // Action queues come and go by the hundred: the list must still run in the order of adding, take
  // the last occurrence out, and tell one owner's operations apart, across as many removals as adds,
  // outside a dispatch and inside one (where an entry added in the same walk may go again at once).
  struct Owner {
    std::vector<std::string>* log;
    std::string name;
    void Walk(float) { log->push_back(name + ".walk"); }
    void Turn(float) { log->push_back(name + ".turn"); }
  };
  std::vector<Owner> owners;
  for (int i = 0; i < 12; ++i) owners.push_back(Owner{&log, "o" + std::to_string(i)});
  auto callback = [&](size_t owner, bool turn) {
    return turn ? UpdateCallback::Of<&Owner::Turn>(&owners[owner]) : UpdateCallback::Of<&Owner::Walk>(&owners[owner]);
  };
  auto label = [&](size_t owner, bool turn) { return owners[owner].name + (turn ? ".turn" : ".walk"); };
  std::vector<std::pair<size_t, bool>> model;  // the registrations, in the order they run
  uint32_t seed = 11;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  auto change = [&] {
    const size_t owner = next() % owners.size();
    const bool turn = next() % 2 == 1;
    if (next() % 5 < 2) {
      Updater::AddUpdate("t", callback(owner, turn), false);
      model.emplace_back(owner, turn);
    } else {
      Updater::RemoveUpdate("t", callback(owner, turn));
      for (size_t k = model.size(); k-- > 0;) {
        if (model[k] == std::make_pair(owner, turn)) {
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(k));
          break;
        }
      }
    }
  };
  for (int i = 0; i < 200; ++i) {
    const size_t owner = next() % owners.size();
    const bool turn = next() % 2 == 1;
    Updater::AddUpdate("t", callback(owner, turn), false);
    model.emplace_back(owner, turn);
  }
  // One more callback, first of all, makes changes while the list is walked.
  Probe host = Make("host");
  std::vector<std::pair<size_t, bool>> walked;  // what this frame's walk calls
  for (int frame = 0; frame < 40; ++frame) {
    for (int k = 0; k < 25; ++k) change();
    walked = model;
    std::vector<std::string> expected;
    for (const auto& [owner, turn] : walked) expected.push_back(label(owner, turn));
    if (frame % 2 == 1) {
      // Added last, the host runs after the others; what it changes shows from the next frame on.
      Updater::AddUpdate("t", host.tick(), false);
      expected.push_back("host");
      host.onCall = [&] {
        Updater::RemoveUpdate("t", host.tick());
        for (int c = 0; c < 10; ++c) change();
        host.onCall = nullptr;
      };
    }
    ASSERT_EQ(Frame(), expected) << "frame " << frame;
    ASSERT_EQ(Updater::GetUpdater()->UpdateCount(), model.size()) << "frame " << frame;
  }
}

TEST_F(UpdaterTest, TheLateListSkipsARemovedEntryToo) {
  Probe first = Make("first"), last = Make("last");
  auto doomed = std::make_unique<Probe>(Make("doomed"));
  Updater::AddLateUpdate(LateCallback::Make(&first, &first, [&] {
    log.push_back("first.late");
    if (doomed != nullptr) {
      Updater::RemoveLateUpdate(LateCallback::Of<&Probe::Late>(doomed.get()));
      doomed.reset();
    }
  }));
  Updater::AddLateUpdate(LateCallback::Of<&Probe::Late>(doomed.get()));
  Updater::AddLateUpdate(LateCallback::Of<&Probe::Late>(&last));
  EXPECT_EQ(Frame(), (Calls{"first.late", "last.late"}));
  EXPECT_EQ(Frame(), (Calls{"first.late", "last.late"}));
}

TEST_F(UpdaterTest, RemovalsBeforeTheUpdaterExistsDoNothing) {
  Probe a = Make("a");
  Updater::RemoveUpdate("t", a.tick());
  Updater::RemoveLateUpdate(LateCallback::Of<&Probe::Late>(&a));
  EXPECT_FALSE(Updater::bCreate());
  EXPECT_EQ(engine::GameObject::Find("updater"), nullptr);
}

TEST_F(UpdaterTest, DeinitDropsEveryRegistration) {
  Probe a = Make("a"), b = Make("b");
  Updater::AddUpdate("t", a.tick(), false);
  Updater::AddUpdate("t", a.tick(), true);
  a.onCall = [] { Updater::UpdaterDeinit(); };
  EXPECT_EQ(Frame(), (Calls{"a", "a"}));  // a deinit during the dispatch does not stop it
  a.onCall = nullptr;
  EXPECT_FALSE(Updater::bCreate());
  Updater::RemoveUpdate("t", a.tick());  // does nothing, creates nothing
  EXPECT_EQ(Frame(), Calls{});
  Updater::AddUpdate("t", b.tick(), false);
  EXPECT_TRUE(Updater::bCreate());
  EXPECT_EQ(Frame(), (Calls{"b"}));
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount(), 1u);
  EXPECT_EQ(Updater::GetUpdater()->gameObject()->name(), "updater");
}

// A registration that goes in the middle of a dispatch is never called by it: by the live updater's
// lists, nor by those of an updater de-initialised in this frame while a fresh one already took over.
TEST_F(UpdaterTest, ARegistrationGoneDuringADispatchIsNotCalledByAnyList) {
  for (const bool replaceUpdater : {false, true}) {
    SCOPED_TRACE(replaceUpdater ? "de-initialised and replaced" : "live updater");
    Probe a = Make("a"), b = Make("b");
    auto r = std::make_unique<UpdaterRegistration>("r", [this](float) { log.push_back("r"); });
    Updater::AddUpdate("t", a.tick(), false);
    r->Add(false);
    r->Add(false);
    a.onCall = [&] {
      if (replaceUpdater) {
        Updater::UpdaterDeinit();
        Updater::AddUpdate("t", b.tick(), false);
      }
      r.reset();
    };
    EXPECT_EQ(Frame(), (Calls{"a"}));
    a.onCall = nullptr;
    EXPECT_EQ(Frame(), replaceUpdater ? Calls{"b"} : Calls{"a"});
    Updater::UpdaterDeinit();
    Frame();
  }
}

TEST_F(UpdaterTest, ARegistrationCountsItsAddsAndTakesThemAllBackAsItGoes) {
  auto r = std::make_unique<UpdaterRegistration>("r", [this](float) { log.push_back("r"); });
  r->Add(false);
  r->Add(false);
  r->Add(true);
  EXPECT_EQ(Frame(), (Calls{"r", "r", "r"}));
  r->Remove();  // one from each list
  EXPECT_EQ(Frame(), (Calls{"r"}));
  r->Add(true);
  r.reset();
  EXPECT_EQ(Frame(), Calls{});
  EXPECT_EQ(Updater::GetUpdater()->UpdateCount() + Updater::GetUpdater()->UpdateIgnoreTimeCount(), 0u);
}

TEST_F(UpdaterTest, AFailureEndsThatFramesDispatchOnly) {
  Probe a = Make("a"), b = Make("b"), ui = Make("ui");
  Updater::AddUpdate("t", a.tick(), false);
  Updater::AddUpdate("t", b.tick(), false);
  Updater::AddUpdateUI(ui.tick(), false);
  Updater::AddLateUpdate(LateCallback::Of<&Probe::Late>(&b));
  int failures = 1;
  a.onCall = [&] {
    if (failures-- > 0) throw std::runtime_error("boom");
  };
  EXPECT_EQ(Frame(), (Calls{"a"}));
  EXPECT_EQ(Frame(), (Calls{"a", "b", "ui", "b.late"}));  // called again, nothing unregistered
}

TEST_F(UpdaterTest, GetAddsTheComponentOnlyOnce) {
  engine::GameObject* host = engine::GameObject::Create("host");
  Updater* first = Updater::Get(host);
  EXPECT_EQ(Updater::Get(host), first);
  EXPECT_EQ(host->GetComponents<Updater>().size(), 1u);
}

}  // namespace
