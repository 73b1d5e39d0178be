// The side network pieces: the text client's answer and its three attempts at a server that never
// answers (then an empty text), the one live ping and its time-outs, the match connection that stays
// closed, and the JSON data holder that never holds nothing.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "src/online/AppPing.h"
#include "src/online/HTTPGetClient.h"
#include "src/online/MatchDefenceTimeSocketCtrl.h"
#include "src/online/WuxBaseDataInfo.h"
#include "tests/online/OnlineTestSupport.h"

namespace {

// A port that takes connections and never says a word.
class SilentServer {
 public:
  // The zeroed address asks for port 0, so the system picks a free one at bind and getsockname
  // reads it back afterwards. Nothing calls accept: the system completes connections within the
  // backlog of 16, so a client connects, sends its request and waits for an answer that does not
  // come.
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(fd_, 16);
    socklen_t size = sizeof at;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/never"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class SideNetworkTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    // The ping's state is static and would carry over between tests, so it is reset at both ends.
    AppPing::ResetForTest();
  }
  void TearDown() override {
    AppPing::ResetForTest();
    OnlineTest::TearDown();
  }
  // Frames of real time until done holds or the seconds run out.
  template <typename Done>
  static void RunUntil(Done done, double seconds) {
    // The limit is real time, while each pass hands the loop a fixed 1/60 s after at least 5 ms of
    // waiting, so frame time can run up to about three times as fast as the clock. The return does
    // not tell which condition ended the loop, so callers check the result themselves.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) {
      engine::FrameLoop::Step(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
};

TEST_F(SideNetworkTest, TheTextClientPassesTheAnswerOn) {
  std::optional<std::string> got;
  // The text itself is not checked, so the route need not exist; what counts is that an answer
  // arrives on the first attempt.
  HTTPGetClient* client = HTTPGetClient::SendGet(server_->Url() + "/no/such/route", [&](const std::string& text) { got = text; });
  RunUntil([&] { return got.has_value(); }, 10.0);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(client->attempts, 1);
  EXPECT_NE(engine::GameObject::Find(HTTPGetClient::ObjectName), nullptr) << "the shared object stays";
}

TEST_F(SideNetworkTest, AnUnansweredRequestIsTriedThreeTimesThenGivesAnEmptyText) {
  SilentServer silent;
  std::vector<std::string> got;
  HTTPGetClient* client = HTTPGetClient::SendGet(silent.Url(), [&](const std::string& text) { got.push_back(text); });
  // Shortened before RunUntil steps the first frame, to keep the attempts well inside the 10 s
  // limit.
  client->timeout = 0.2f;
  RunUntil([&] { return !got.empty(); }, 10.0);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], "");
  EXPECT_EQ(client->attempts, HTTPGetClient::MaxAttempts);
  // A condition that never holds makes this wait the full 0.3 s, longer than the 0.2 s time-out,
  // so a late second call would show.
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(got.size(), 1u) << "the callback runs once";
}

TEST_F(SideNetworkTest, OnePingAtATimeAndItsTimeOut) {
  std::vector<int32_t> first, second;
  AppPing::CreatePing("", [&](int32_t ms) { first.push_back(ms); });
  AppPing::CreatePing("127.0.0.1", nullptr);
  EXPECT_FALSE(AppPing::Live()) << "no address or no callback: no ping";
  AppPing::CreatePing("127.0.0.1", [&](int32_t ms) { first.push_back(ms); });
  // The next request tests the refusal only while this ping is live, so the test stops here
  // otherwise.
  ASSERT_TRUE(AppPing::Live());
  AppPing::CreatePing("127.0.0.1", [&](int32_t ms) { second.push_back(ms); });
  RunUntil([&] { return !first.empty(); }, 5.0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(second.empty()) << "the second ping neither started nor replaced the first's callback";
  // Loopback answers where unprivileged pings are allowed; elsewhere the ping has no time.
  EXPECT_GE(first[0], -1);
  // The callback can run before the ping is cleared away, so one more frame passes before Live()
  // is checked.
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_FALSE(AppPing::Live());
  EXPECT_EQ(AppPing::Timeout(), AppPing::LaterTimeout) << "a ping's end sets the next time-out to 20 s";
  // Zero and negative values leave the time-out as it was; 1 below is taken.
  AppPing::SetTimeout(0);
  AppPing::SetTimeout(-3);
  EXPECT_EQ(AppPing::Timeout(), AppPing::LaterTimeout);
  AppPing::SetTimeout(1);
  EXPECT_EQ(AppPing::Timeout(), 1);
}

TEST_F(SideNetworkTest, TheMatchConnectionStaysClosed) {
  MatchDefenceTimeSocketCtrl::ResetForTest();
  MatchDefenceTimeSocketCtrl* match = MatchDefenceTimeSocketCtrl::Instance();
  ASSERT_NE(match, nullptr);
  match->Connect();
  match->Send(MatchMessageType::eScoreUpdate, 12);
  EXPECT_EQ(match->State(), MatchDefenceTimeSocketCtrl::ConnectState::eClose);
  EXPECT_FALSE(match->IsConnected());
  // One byte for each character, with no length in front and no terminator behind.
  EXPECT_EQ(MatchDefenceTimeSocketCtrl::getBytes("ab"), (std::vector<uint8_t>{'a', 'b'}));
}

// The default of 7 differs from the 3 in the test's text, which tells a fresh value from one that
// was read.
struct Point {
  int32_t x = 7;
};
class PointInfo : public WuxBaseDataInfo<Point> {
 protected:
  bool ReadJson(const std::string& text, Point& out) override {
    // The prefix is five characters long, so for {"x":3} the rest is "3}", and stoi stops at the
    // brace and gives 3. Returning false reports text that does not read.
    if (text.rfind("{\"x\":", 0) != 0) return false;
    out.x = std::stoi(text.substr(5));
    return true;
  }
  std::string TextOf(const Point& p) override { return "Point " + std::to_string(p.x); }
};

TEST_F(SideNetworkTest, TheDataHolderNeverHoldsNothing) {
  PointInfo info;
  EXPECT_EQ(info.DataInfo().x, 7);
  EXPECT_EQ(info.NameData(), "Point 7");
  // The readable text comes first on purpose: the empty one after it must bring back the default 7
  // rather than keep the 3.
  for (const char* text : {"{\"x\":3}", "", "not json"}) {
    SCOPED_TRACE(text);
    info.SetData(text);
    EXPECT_EQ(info.GetData().x, std::string(text).empty() || text[0] == 'n' ? 7 : 3);
  }
}

}  // namespace
