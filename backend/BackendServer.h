// The backend's HTTP side: every route of BackendService as a POST on cpp-httplib's server, with the
// body cap, the read and write time-outs and the error answers ({code, message, details}) for what never
// reaches a route (an unknown path, a body over the cap). Without TLS settings it listens on loopback
// only. Serves on a thread of its own from Start until Stop (or its end).
#pragma once
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace backend {

class BackendService;

class BackendServer {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port, read back with port()
    // Both set: HTTPS with this certificate and key (PEM files); needed to listen off loopback.
    std::string tlsCert;
    std::string tlsKey;
  };

  explicit BackendServer(BackendService& service);
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Binds and starts serving. false with the reason for a host off loopback without TLS, half a TLS
  // setting, an address that cannot be bound, or certificates that do not load.
  bool Start(const Options& options, std::string* error);
  int port() const { return port_; }
  // "http://127.0.0.1:PORT" (https for TLS).
  std::string Url() const { return url_; }
  // Stops taking requests and waits for the serving thread. Safe to call twice.
  void Stop();
  // Blocks until the server stops (the command-line server's main thread).
  void Wait();

  static bool IsLoopback(const std::string& host);

 private:
  BackendService& service_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  std::string url_;
};

}  // namespace backend
