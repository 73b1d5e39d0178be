// A loopback stand-in for the game's API server, for tests and sample scripts: it takes framed requests
// by HTTP PUT on 127.0.0.1 and answers through the game's own codec. A log-in frame gets a log-in reply
// carrying the fixture's server time (and its user id); any other frame, or bytes that are not one, a
// type-6 status reply MSG_ARG_INVALID. It serves on a thread of its own from Start until Stop.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

class ProtocolLoopback {
 public:
  ProtocolLoopback(uint64_t serverTime, uint64_t userRawId);
  ~ProtocolLoopback();

  // Binds a free port on 127.0.0.1; false when nothing could be bound.
  bool Start();
  void Stop();
  int Port() const { return port_; }

  // The reply frame to one request body, as the server thread makes it.
  std::vector<uint8_t> Answer(const std::vector<uint8_t>& request) const;
  // PUT of a frame to the fixture; the reply's bytes, empty when nothing came back.
  std::vector<uint8_t> Put(const std::vector<uint8_t>& frame) const;

 private:
  uint64_t serverTime_;
  uint64_t userRawId_;
  int port_ = 0;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};
