// Web requests answer on the thread that delivers them (the main thread's frame hook), never on the
// worker that ran them, with the status and body of any answer or the reason there was none.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"

namespace {

using engine::HttpAnswer;
using engine::HttpClient;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.Post("/api/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(request.get_header_value("X-Ticket") + ":" + request.body, "text/plain");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(4096, 'x'), "text/plain");
    });
    server_.Get("/refused", [](const httplib::Request&, httplib::Response& response) {
      response.status = 403;
      response.set_content("{\"code\":1002}", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port_, 0);
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    HttpClient::SetMaxAnswerBytes(1024);
  }
  void TearDown() override {
    HttpClient::Stop();
    HttpClient::SetMaxAnswerBytes(16 * 1024 * 1024);
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path = "") { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

TEST_F(HttpClientTest, AnswersComeOnTheDeliveringThreadWithTheirStatusOrTheirFault) {
  // A port nobody listens on: bound, never listened on, and closed again.
  int closedPort = 0;
  {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length), 0);
    closedPort = ntohs(address.sin_port);
    close(probe);
  }
  struct Case {
    const char* name;
    std::function<void(HttpClient::Done)> ask;
    bool reached;
    int status;
    std::string body;
    std::string failure;  // checked when not reached; "" means any reason
  };
  const Case cases[] = {
      {"a POST under the base URL's path with its headers",
       [&](HttpClient::Done done) {
         HttpClient::Post(Url("/api"), "/echo", "{\"a\":1}", {{"X-Ticket", "t1"}}, done);
       },
       true, 200, "t1:{\"a\":1}", ""},
      {"an error status still carries its body", [&](HttpClient::Done done) { HttpClient::Get(Url("/refused"), done); },
       true, 403, "{\"code\":1002}", ""},
      {"an unknown path", [&](HttpClient::Done done) { HttpClient::Get(Url("/nothing"), done); }, true, 404, "", ""},
      {"an answer over the cap", [&](HttpClient::Done done) { HttpClient::Get(Url("/big"), done); }, false, 0, "",
       "too large"},
      {"no URL at all", [&](HttpClient::Done done) { HttpClient::Get("not a url", done); }, false, 0, "", "bad url"},
      {"nobody listening",
       [&](HttpClient::Done done) { HttpClient::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", done); },
       false, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool called = false;
    std::thread::id on;
    HttpAnswer got;
    c.ask([&](const HttpAnswer& answer) {
      called = true;
      on = std::this_thread::get_id();
      got = answer;
    });
    EXPECT_EQ(HttpClient::Pending(), 1u);
    HttpClient::FinishAllForTest();
    ASSERT_TRUE(called);
    EXPECT_EQ(on, std::this_thread::get_id());
    EXPECT_EQ(HttpClient::Pending(), 0u);
    EXPECT_EQ(got.reached, c.reached);
    if (c.reached) {
      EXPECT_EQ(got.status, c.status);
      if (!c.body.empty()) {
        EXPECT_EQ(got.body, c.body);
      }
    } else {
      EXPECT_FALSE(got.failure.empty());
      if (!c.failure.empty()) {
        EXPECT_EQ(got.failure, c.failure);
      }
    }
  }
}

TEST_F(HttpClientTest, TheFrameDeliversAnAnswerBeforeUpdateAndAStopDropsWhatIsLeft) {
  bool called = false;
  HttpClient::Get(Url("/refused"), [&](const HttpAnswer&) { called = true; });
  // Only a frame (or a test's delivery) hands answers over; the worker never calls back itself.
  for (int frame = 0; frame < 10000 && !called; ++frame) {
    engine::FrameLoop::Step(1.0f / 60.0f);
    if (!called) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(called);

  bool dropped = true;
  HttpClient::Get(Url("/refused"), [&](const HttpAnswer&) { dropped = false; });
  HttpClient::Stop();
  EXPECT_EQ(HttpClient::Pending(), 0u);
  HttpClient::DeliverAnswers();
  EXPECT_TRUE(dropped);
  // The client starts again with the next request.
  bool again = false;
  HttpClient::Get(Url("/refused"), [&](const HttpAnswer&) { again = true; });
  HttpClient::FinishAllForTest();
  EXPECT_TRUE(again);
}

}  // namespace

namespace {

// A request that can go nowhere fails in the very next frame, every time: with no backend set, a seeded
// headless run starts at the same frame on every machine.
TEST(HttpClientNoAddressTest, ARequestWithNoAddressFailsInTheNextFrame) {
  int frame = 0;
  int answeredAt = -1;
  engine::HttpAnswer got;
  engine::HttpClient::Post("none://", "/login/install", "{}", {}, [&](const engine::HttpAnswer& answer) {
    answeredAt = frame;
    got = answer;
  });
  EXPECT_EQ(answeredAt, -1);  // never inside the call
  frame = 1;
  engine::FrameLoop::Step(1.0f / 60.0f);
  EXPECT_EQ(answeredAt, 1);
  EXPECT_FALSE(got.reached);
  EXPECT_EQ(got.failure, "bad url");
  EXPECT_EQ(engine::HttpClient::Pending(), 0u);
}

}  // namespace
