// The window system's notifications: who hears a name, in which order, and what a delivery under way
// does with listeners that come and go; proxies by name; a later facade taking over the registries.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/ui/Facade.h"
#include "src/ui/Mediator.h"
#include "src/ui/Notification.h"
#include "src/ui/Proxy.h"

namespace {

// Listeners and proxies with recording hooks are registered with a facade, notifications are sent,
// and the tests compare what the hooks wrote, in order, into one trace shared by the whole file.
// An entry is the mediator's name, a colon and the event, as in "A:N" or "B:remove". Registering
// writes to the trace too, so it is cleared between the set-up and the send that is measured. The
// default facade outlives a test, so the fixture takes the names A to D out of it; a proxy or
// another key's mediator is removed by its own test.
std::vector<std::string> g_trace;

class Listener : public Mediator {
 public:
  Listener(std::string name, std::vector<std::string> interests, std::function<void()> onHear = nullptr)
      : Mediator(std::move(name)), interests_(std::move(interests)), onHear_(std::move(onHear)) {}
  std::vector<std::string> ListNotificationInterests() override { return interests_; }
  void HandleNotification(const Notification& n) override {
    g_trace.push_back(MediatorName() + ":" + n.Name);
    // An empty std::function throws when called, so a listener without an action is tested for.
    // The entry is written before the action runs, so it stays even if the action throws.
    if (onHear_) onHear_();
  }
  void OnRegister() override { g_trace.push_back(MediatorName() + ":register"); }
  void OnRemove() override { g_trace.push_back(MediatorName() + ":remove"); }

 private:
  std::vector<std::string> interests_;
  std::function<void()> onHear_;
};

class NotificationTest : public ::testing::Test {
 protected:
  void SetUp() override { g_trace.clear(); }
  void TearDown() override {
    // Also called between table cases, when some of the names are not registered. The removals
    // write ":remove" entries, so the trace is cleared after them.
    for (const char* name : {"A", "B", "C", "D"}) Facade::Instance().RemoveMediator(name);
    g_trace.clear();
  }
  // Static, so that the captureless lambdas below can call it, even from inside a delivery.
  static void Add(std::string name, std::vector<std::string> interests, std::function<void()> onHear = nullptr) {
    Facade::Instance().RegisterMediator(std::make_shared<Listener>(std::move(name), std::move(interests), onHear));
  }
};

TEST_F(NotificationTest, DeliveryFollowsRegistrationAndWhatChangesDuringIt) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"registration order",
       [] {
         Add("B", {"N"});
         Add("A", {"N"});
       },
       {"B:N", "A:N"}},
      {"a name listed twice is heard twice", [] { Add("A", {"N", "N"}); }, {"A:N", "A:N"}},
      {"same name: the second is ignored and never registers",
       [] {
         Add("A", {"N"});
         g_trace.clear();
         Facade::Instance().RegisterMediator(std::make_shared<Listener>("A", std::vector<std::string>{"N"}));
         EXPECT_TRUE(g_trace.empty());  // no OnRegister for the second
       },
       {"A:N"}},
      {"a listener removed during the delivery still hears it, after its removal",
       [] {
         // A's action removes B while N is being delivered. OnRemove runs at once, but the
         // delivery goes by the listeners present when it began, so B is still called.
         Add("A", {"N"}, [] { Facade::Instance().RemoveMediator("B"); });
         Add("B", {"N"});
       },
       {"A:N", "B:remove", "B:N"}},
      {"a listener added during the delivery hears only the next one",
       [] {
         // The action runs at every delivery, so it first asks whether C is already there. C
         // registers at once, but the delivery under way does not grow, so no "C:N" follows.
         Add("A", {"N"}, [] {
           if (!Facade::Instance().HasMediator("C")) Add("C", {"N"});
         });
       },
       {"A:N", "C:register"}},
      {"a nested notification is delivered whole first",
       [] {
         // M is sent from inside the delivery of N, so B hears M before its turn for N: names need
         // not arrive in the order they were sent.
         Add("A", {"N"}, [] { Facade::Instance().SendNotification("M"); });
         Add("B", {"N", "M"});
       },
       {"A:N", "B:M", "B:N"}},
      {"PUB_NOTIFICATION reaches every mediator",
       [] {
         Add("A", {});
         Add("B", {"X"});
       },
       {"A:N", "B:N"}},
  };
  for (const Case& c : cases) {
    // The fixture's own TearDown runs once, after the whole table. Without this call the listeners
    // of the case before would hear this send as well.
    TearDown();
    c.setUp();
    g_trace.clear();
    // The title picks the name to send: rfind from position 0 can match only at the start, so just
    // a title that begins with "PUB_" sends the long name.
    const std::string name = std::string(c.what).rfind("PUB_", 0) == 0 ? "PUB_NOTIFICATION" : "N";
    Facade::Instance().SendNotification(name);
    std::vector<std::string> trace = g_trace;
    for (std::string& t : trace) {
      // Mediator names here are one letter long, so the heard name starts at index 2 and
      // "A:PUB_NOTIFICATION" becomes "A:N". The size is tested first because substr throws when
      // its start lies past the end.
      if (t.size() > 2 && t.substr(2) == "PUB_NOTIFICATION") t = t.substr(0, 2) + "N";
    }
    EXPECT_EQ(trace, c.expected) << c.what;
  }
  // The listener added during the first delivery hears the next.
  TearDown();
  Add("A", {"N"}, [] {
    if (!Facade::Instance().HasMediator("C")) Add("C", {"N"});
  });
  Facade::Instance().SendNotification("N");
  g_trace.clear();
  Facade::Instance().SendNotification("N");
  EXPECT_EQ(g_trace, (std::vector<std::string>{"A:N", "C:N"}));
}

TEST_F(NotificationTest, AFailingListenerStopsTheDeliveryAfterIt) {
  Add("A", {"N"}, [] { throw std::runtime_error("listener failed"); });
  Add("B", {"N"});
  g_trace.clear();
  EXPECT_THROW(Facade::Instance().SendNotification("N"), std::runtime_error);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"A:N"}));
}

TEST_F(NotificationTest, RemovingStopsTheListeningAndReturnsTheMediator) {
  Add("A", {"N"});
  // The result tests as true only if there was a mediator to take out, so removing the same name
  // again gives false.
  EXPECT_TRUE(Facade::Instance().RemoveMediator("A"));
  EXPECT_FALSE(Facade::Instance().RemoveMediator("A"));
  EXPECT_FALSE(Facade::Instance().RetrieveMediator("A"));
  g_trace.clear();
  Facade::Instance().SendNotification("N");
  EXPECT_TRUE(g_trace.empty());
}

// Adds 1 for a registration and takes off 100 for a removal, so one number tells both: 1 is
// registered, -99 is registered and then removed. The int belongs to the test and must outlive the
// proxy.
class CountingProxy : public Proxy {
 public:
  CountingProxy(std::string data, int* registered) : Proxy("X", std::move(data)), registered_(registered) {}
  void OnRegister() override { ++*registered_; }
  void OnRemove() override { *registered_ -= 100; }

 private:
  int* registered_;
};

TEST_F(NotificationTest, AProxyOfTheSameNameReplacesTheEarlierOne) {
  int first = 0;
  int second = 0;
  Facade::Instance().RegisterProxy(std::make_shared<CountingProxy>("one", &first));
  Facade::Instance().RegisterProxy(std::make_shared<CountingProxy>("two", &second));
  EXPECT_EQ(first, 1);  // no OnRemove for the replaced one
  EXPECT_EQ(second, 1);
  EXPECT_EQ(std::any_cast<std::string>(Facade::Instance().RetrieveProxy("X")->Data), "two");
  EXPECT_EQ(Facade::Instance().RetrieveProxy("X")->MultitonKey, Facade::DefaultKey);
  EXPECT_TRUE(Facade::Instance().RemoveProxy("X"));
  EXPECT_FALSE(Facade::Instance().HasProxy("X"));
  EXPECT_EQ(second, -99);
}

class AppLikeFacade : public Facade {
 public:
  explicit AppLikeFacade(std::string key) : Facade(std::move(key)) {}
  bool viewInitialised = false;

 protected:
  // Were this called from the base class's constructor, C++ would run the base version and the
  // flag would stay false; a true flag shows that the call comes once the derived object exists.
  void InitializeView() override {
    Facade::InitializeView();
    viewInitialised = true;
  }
};

TEST_F(NotificationTest, ALaterFacadeOfTheKeyKeepsWhatTheEarlierOneRegistered) {
  const std::string key = "TakeOverCore";
  Facade::GetInstance(key).RegisterMediator(std::make_shared<Listener>("A", std::vector<std::string>{"N"}));
  AppLikeFacade& app = Facade::Create<AppLikeFacade>(key);
  EXPECT_TRUE(app.viewInitialised);
  EXPECT_EQ(&Facade::GetInstance(key), &app);
  EXPECT_TRUE(app.HasMediator("A"));
  g_trace.clear();
  app.SendNotification("N");
  EXPECT_EQ(g_trace, (std::vector<std::string>{"A:N"}));
  // TearDown cleans the default facade only, so A has to leave this key's registry here.
  app.RemoveMediator("A");
}

TEST_F(NotificationTest, TheTextFormAndAKeylessNotifier) {
  EXPECT_EQ(Notification("N").ToString(), "Notification Name: N\nBody:null\nType:null");
  EXPECT_EQ(Notification("N", {}, std::string("t")).ToString(), "Notification Name: N\nBody:null\nType:t");
  Listener loose("L", {"N"});
  // A listens for N, so the empty trace means that nothing was sent, not that nobody was
  // listening.
  Add("A", {"N"});
  g_trace.clear();
  loose.SendNotification("N");  // not registered: no key, reported, nothing sent
  EXPECT_TRUE(g_trace.empty());
}

}  // namespace
