// The protocol sample of the test scenes: a click sends one log-in frame to the loopback test server at
// the scene's address and reads the log-in reply; a server that does not answer gives an empty reply,
// read no further, and a click while a request is in flight sends nothing.
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "src/save/ProtocolMessages.h"
#include "src/tools/testscenes/TestSceneComponents.h"
#include "tests/online/ProtocolLoopback.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

TEST(SamplesTest, ALogInSampleIsAnsweredByTheLoopbackServer) {
  tables_test::LoadShippedTables();  // a data folder for the install id
  ProtocolLoopback server(1798524000, 4242);
  ASSERT_TRUE(server.Start());
  engine::FrameLoop::ResetForTest();
  engine::GameObject* o = engine::GameObject::Create("Samples");
  engine::Button* button = o->AddComponent<engine::Button>();
  Samples* sample = o->AddComponent<Samples>();
  sample->serverUrl = "http://127.0.0.1:" + std::to_string(server.Port()) + "/";
  sample->testUserId = "sample-user-1";
  engine::FrameLoop::Step(0.02f);  // the sample binds its button

  button->onClick.Invoke();
  EXPECT_TRUE(sample->inFlight());
  EXPECT_FALSE(sample->PostUserLoginData()) << "one request at a time";
  engine::HttpClient::FinishAllForTest();
  ASSERT_TRUE(sample->lastReply());
  const Samples::Reply& reply = *sample->lastReply();
  EXPECT_EQ(reply.tag, 13);
  EXPECT_EQ(reply.code, MessageType::MSG_REQ_USER_LOGIN);
  EXPECT_EQ(static_cast<size_t>(reply.length) + 5, reply.bytes);
  auto* login = dynamic_cast<CRespUserLoginPacket*>(reply.message.get());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->GetServerTime(), 1798524000u);
  EXPECT_EQ(login->m_nUserRawId, 4242u);

  // Nobody at the address: an empty reply, logged, read no further, and the button works again.
  const int port = server.Port();
  server.Stop();
  sample->serverUrl = "http://127.0.0.1:" + std::to_string(port) + "/";
  ASSERT_TRUE(sample->PostUserLoginData());
  engine::HttpClient::FinishAllForTest();
  ASSERT_TRUE(sample->lastReply());
  EXPECT_EQ(sample->lastReply()->bytes, 0u);
  EXPECT_EQ(sample->lastReply()->tag, -1);
  EXPECT_EQ(sample->lastReply()->message, nullptr);
  EXPECT_FALSE(sample->inFlight());
  engine::Scene::Clear();
}

}  // namespace
