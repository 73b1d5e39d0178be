// Web requests for the game: GETs of whole URLs, POSTs of JSON to the game's backend, and PUTs of a body
// (the developer tools' protocol samples). Each request
// runs on one of a few worker threads, with connection and read time-outs and a cap on the answer's
// size; its answer is handed to the caller on the main thread, in the frame hook before Update, in the
// order the answers came. The game never waits on the network.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpAnswer {
  // A status came back (any status: 4xx and 5xx answers carry a body too).
  bool reached = false;
  int status = 0;
  std::string body;
  // Why nothing came back: "bad url", "too large" (over the answer cap), or the transport's own reason
  // ("Connection", "Read", ...).
  std::string failure;
};

class HttpClient {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;
  using Done = std::function<void(const HttpAnswer&)>;

  // GET of a whole URL ("http://host:port/path", https too).
  static void Get(const std::string& url, Done done);
  // POST of body (sent as application/json) to baseUrl + path, with the extra headers (a whole URL as the
  // base and an empty path post to that URL).
  static void Post(const std::string& baseUrl, const std::string& path, const std::string& body, Headers headers,
                   Done done);

  // PUT of a body of the content type to a whole URL.
  static void Put(const std::string& url, std::string body, const std::string& contentType, Done done);

  // Hands every finished answer to its caller; the frame hook calls it, tests may call it directly.
  static void DeliverAnswers();
  // Requests asked for and not yet delivered.
  static size_t Pending();
  // Tests: blocks until every request asked for has finished, then delivers the answers. The network's
  // own time-outs bound the wait.
  static void FinishAllForTest();
  // Ends the workers: requests under way are cut off, those not started are dropped; no callback runs.
  // The next request starts them again.
  static void Stop();

  // Settings of the requests started after the call.
  static void SetTimeouts(int connectSeconds, int readSeconds);
  static void SetMaxAnswerBytes(size_t bytes);
};

}  // namespace engine
