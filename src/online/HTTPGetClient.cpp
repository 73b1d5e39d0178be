/*
 * Sends a GET or POST from a coroutine, repeats it when an attempt times out, and hands the text
 * to the callback. SendGet and SendPost each add a new component to one shared game object, so
 * requests run side by side with their own state.
 */
#include "src/online/HTTPGetClient.h"

#include <memory>
#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/core/Debugger.h"

namespace {

// Shared by the coroutine and the HTTP callback, since either may outlive the other's interest in
// it.
struct Answer {
  bool done = false;
  std::string text;
};

}  // namespace

HTTPGetClient* HTTPGetClient::NewClient() {
  engine::GameObject* shared = engine::GameObject::Find(ObjectName);
  if (shared == nullptr) shared = engine::GameObject::Create(ObjectName);
  return shared->AddComponent<HTTPGetClient>();
}

HTTPGetClient* HTTPGetClient::SendGet(const std::string& uri, Callback callback) {
  HTTPGetClient* client = NewClient();
  client->StartSendGet(uri, std::move(callback));
  return client;
}

HTTPGetClient* HTTPGetClient::SendPost(const std::string& uri, const std::string& form, Callback callback) {
  HTTPGetClient* client = NewClient();
  client->StartSendPost(uri, form, std::move(callback));
  return client;
}

void HTTPGetClient::StartSendGet(const std::string& uri, Callback callback) {
  attempts = 0;
  StartCoroutine(Send(uri, false, {}, std::move(callback)));
}

void HTTPGetClient::StartSendPost(const std::string& uri, const std::string& form, Callback callback) {
  attempts = 0;
  StartCoroutine(Send(uri, true, form, std::move(callback)));
}

bool HTTPGetClient::isTimeOut() const { return engine::Time::realtimeSinceStartup() - starttime >= timeout; }

// The parameters are taken by value because the coroutine goes on after the caller's references
// have ended.
engine::Routine HTTPGetClient::Send(std::string uri, bool post, std::string form, Callback callback) {
  std::shared_ptr<Answer> answer;
  while (true) {
    ++attempts;
    answer = std::make_shared<Answer>();
    starttime = engine::Time::realtimeSinceStartup();
    const int32_t serial = ++serial_;
    const engine::Ref<HTTPGetClient> self(this);
    auto done = [self, serial, answer](const engine::HttpAnswer& a) {
      // Each attempt takes a new serial: if the first had 5 and timed out, the second has 6, and
      // the first one's late answer is dropped here.
      if (!self || self->serial_ != serial) return;
      // Any answer delivered ends the retries; its status is not looked at.
      answer->done = true;
      answer->text = a.body;
    };
    if (post) {
      engine::HttpClient::Post(uri, "", form, {}, std::move(done));
    } else {
      engine::HttpClient::Get(uri, std::move(done));
    }
    auto finished = [self, answer] { return answer->done || !self || self->isTimeOut(); };
    co_await engine::WaitUntil{finished};
    if (answer->done) break;
    // The count includes the first send, so MaxAttempts is the total number of sends.
    if (attempts >= MaxAttempts) {
      Debugger::Log("HTTPGetClient", uri + " did not answer after " + std::to_string(attempts) + " attempts");
      break;
    }
  }
  ++serial_;  // a late answer of the last attempt is not this request's any more
  Debugger::Log("length = " + std::to_string(answer->text.size()) + " text = " + answer->text);
  // After the last timeout the text is still empty, so the callback runs in that case too and sees
  // the same as for an empty body.
  if (callback) callback(answer->text);
}
