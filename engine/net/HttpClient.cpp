#include "engine/net/HttpClient.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

constexpr int kWorkers = 2;

struct Task {
  std::string method;  // "GET", "POST" or "PUT"
  std::string origin;  // scheme, host and port
  std::string path;
  std::string body;
  std::string contentType;  // of the body (POST and PUT)
  HttpClient::Headers headers;
  HttpClient::Done done;
};

struct Finished {
  HttpAnswer answer;
  HttpClient::Done done;
};

struct State {
  std::mutex mutex;
  std::condition_variable wake;      // a task came, or the workers must end
  std::condition_variable finished;  // a task finished
  std::deque<Task> tasks;
  std::deque<Finished> answers;
  std::vector<std::thread> workers;
  // The clients under way, so that Stop can cut their sockets.
  std::vector<httplib::Client*> running;
  size_t pending = 0;  // asked for, not yet delivered
  size_t busy = 0;     // taken by a worker, not yet finished
  bool stopping = false;
  bool hooked = false;
  int connectSeconds = 5;
  int readSeconds = 15;
  size_t maxAnswerBytes = 16 * 1024 * 1024;
};

State& TheState() {
  // Left to the process's end on purpose: workers may still touch it while static destructors run.
  static State* state = new State();
  return *state;
}

// "http://host:port/path?q" into the origin and the path (with its query).
bool SplitUrl(const std::string& url, std::string* origin, std::string* path) {
  size_t scheme = url.find("://");
  if (scheme == std::string::npos || (url.compare(0, scheme, "http") != 0 && url.compare(0, scheme, "https") != 0))
    return false;
  size_t slash = url.find('/', scheme + 3);
  *origin = url.substr(0, slash);
  *path = slash == std::string::npos ? "/" : url.substr(slash);
  return origin->size() > scheme + 3;
}

HttpAnswer Run(Task& task, State& s) {
  HttpAnswer answer;
  if (task.origin.empty()) {
    answer.failure = "bad url";
    return answer;
  }
  httplib::Client client(task.origin);
  if (!client.is_valid()) {
    answer.failure = "bad url";
    return answer;
  }
  size_t cap;
  {
    std::lock_guard lock(s.mutex);
    if (s.stopping) {
      answer.failure = "stopped";
      return answer;
    }
    client.set_connection_timeout(s.connectSeconds, 0);
    client.set_read_timeout(s.readSeconds, 0);
    client.set_write_timeout(s.readSeconds, 0);
    cap = s.maxAnswerBytes;
    s.running.push_back(&client);
  }
  httplib::Request request;
  request.method = task.method;
  request.path = task.path;
  for (const auto& [name, value] : task.headers) request.headers.emplace(name, value);
  if (task.method == "POST" || task.method == "PUT") {
    request.body = std::move(task.body);
    request.headers.emplace("Content-Type", task.contentType);
  }
  bool tooLarge = false;
  std::string body;
  request.content_receiver = [&](const char* data, size_t length, uint64_t, uint64_t) {
    if (body.size() + length > cap) {
      tooLarge = true;
      return false;
    }
    body.append(data, length);
    return true;
  };
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  bool sent = client.send(request, response, error);
  {
    std::lock_guard lock(s.mutex);
    std::erase(s.running, &client);
  }
  if (tooLarge) {
    answer.failure = "too large";
  } else if (!sent) {
    answer.failure = httplib::to_string(error);
  } else {
    answer.reached = true;
    answer.status = response.status;
    answer.body = std::move(body);
  }
  return answer;
}

void Work() {
  State& s = TheState();
  for (;;) {
    Task task;
    {
      std::unique_lock lock(s.mutex);
      s.wake.wait(lock, [&] { return s.stopping || !s.tasks.empty(); });
      if (s.stopping) return;
      task = std::move(s.tasks.front());
      s.tasks.pop_front();
      ++s.busy;
    }
    HttpAnswer answer = Run(task, s);
    {
      std::lock_guard lock(s.mutex);
      --s.busy;
      if (!s.stopping) s.answers.push_back({std::move(answer), std::move(task.done)});
    }
    s.finished.notify_all();
  }
}

void Queue(Task task) {
  State& s = TheState();
  {
    std::lock_guard lock(s.mutex);
    if (!s.hooked) {
      s.hooked = true;
      // Before Input's own hook work of the frame and before Update, so that an answer is seen by the
      // frame's game logic.
      FrameLoop::AddHook(
          FramePhase::PreUpdate, [] { HttpClient::DeliverAnswers(); }, -2000);
    }
    ++s.pending;
    // A request that cannot go anywhere (no address, a broken one) fails in the next frame without a
    // worker: with no backend set, a seeded headless run sees its answer at the same frame every time.
    if (task.origin.empty()) {
      HttpAnswer answer;
      answer.failure = "bad url";
      s.answers.push_back({std::move(answer), std::move(task.done)});
      return;
    }
    if (s.workers.empty()) {
      s.stopping = false;
      for (int i = 0; i < kWorkers; ++i) s.workers.emplace_back(Work);
    }
    s.tasks.push_back(std::move(task));
  }
  s.wake.notify_one();
}

}  // namespace

void HttpClient::Get(const std::string& url, Done done) {
  Task task;
  task.method = "GET";
  task.done = std::move(done);
  if (!SplitUrl(url, &task.origin, &task.path)) {
    // Still answered in a later frame, as every request is.
    task.origin.clear();
  }
  Queue(std::move(task));
}

void HttpClient::Post(const std::string& baseUrl, const std::string& path, const std::string& body, Headers headers,
                      Done done) {
  Task task;
  task.method = "POST";
  std::string basePath;
  if (!SplitUrl(baseUrl, &task.origin, &basePath)) task.origin.clear();
  if (basePath == "/") basePath.clear();
  task.path = basePath + path;
  if (task.path.empty()) task.path = "/";  // a whole URL given as the base, without a path of its own
  task.body = body;
  task.contentType = "application/json";
  task.headers = std::move(headers);
  task.done = std::move(done);
  Queue(std::move(task));
}

void HttpClient::Put(const std::string& url, std::string body, const std::string& contentType, Done done) {
  Task task;
  task.method = "PUT";
  if (!SplitUrl(url, &task.origin, &task.path)) task.origin.clear();
  task.body = std::move(body);
  task.contentType = contentType;
  task.done = std::move(done);
  Queue(std::move(task));
}

void HttpClient::DeliverAnswers() {
  State& s = TheState();
  // Asked every frame, and most frames have no answer: an empty queue costs a look under the lock.
  std::unique_lock lock(s.mutex);
  if (s.answers.empty()) return;
  std::deque<Finished> ready;
  ready.swap(s.answers);
  s.pending -= ready.size();
  lock.unlock();
  for (auto& finished : ready) {
    if (!finished.done) continue;
    try {
      finished.done(finished.answer);
    } catch (const std::exception& e) {
      Log::Error(std::string("HttpClient: an answer's handler failed: ") + e.what());
    }
  }
}

size_t HttpClient::Pending() {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  return s.pending;
}

void HttpClient::FinishAllForTest() {
  State& s = TheState();
  {
    std::unique_lock lock(s.mutex);
    s.finished.wait(lock, [&] { return s.tasks.empty() && s.busy == 0; });
  }
  DeliverAnswers();
}

void HttpClient::Stop() {
  State& s = TheState();
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(s.mutex);
    s.stopping = true;
    for (httplib::Client* client : s.running) client->stop();
    s.pending -= s.tasks.size() + s.answers.size();
    s.tasks.clear();
    s.answers.clear();
    workers.swap(s.workers);
  }
  s.wake.notify_all();
  for (auto& worker : workers) worker.join();
  std::lock_guard lock(s.mutex);
  // The requests that were cut off are not delivered either.
  s.pending = 0;
}

void HttpClient::SetTimeouts(int connectSeconds, int readSeconds) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.connectSeconds = connectSeconds;
  s.readSeconds = readSeconds;
}

void HttpClient::SetMaxAnswerBytes(size_t bytes) {
  State& s = TheState();
  std::lock_guard lock(s.mutex);
  s.maxAnswerBytes = bytes;
}

}  // namespace engine
