/*
 * Times one ICMP echo over IPv4 without holding up the caller. The constructor starts a detached
 * thread that resolves the address, sends the request and waits for the reply; the outcome comes
 * back through two atomics in a State both sides share. NetworkReachable() stands apart and just
 * reads the interface list.
 */
#include "engine/net/Ping.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace engine {

struct Ping::State {
  std::atomic<bool> done{false};
  std::atomic<int> ms{-1};
};

namespace {

bool Resolve(const std::string& address, sockaddr_in& out) {
  std::memset(&out, 0, sizeof out);
  out.sin_family = AF_INET;
  // A dotted address is taken as it is; other text goes to the resolver, which may block, here on
  // the ping's own thread.
  if (inet_pton(AF_INET, address.c_str(), &out.sin_addr) == 1) return true;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
  out.sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
  freeaddrinfo(found);
  return true;
}

void Echo(const std::string& address, const std::shared_ptr<Ping::State>& state) {
  sockaddr_in to{};
  const int fd = Resolve(address, to) ? socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP) : -1;
  if (fd < 0) {
    state->done = true;  // not allowed here, or no such host: no time
    return;
  }
  timeval wait{Ping::WaitSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  icmphdr request{};
  request.type = ICMP_ECHO;
  request.un.echo.sequence = htons(1);  // the kernel sets the id and the checksum of a datagram ICMP socket
  const auto start = std::chrono::steady_clock::now();
  if (sendto(fd, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
    close(fd);
    state->done = true;
    return;
  }
  unsigned char reply[256];
  while (true) {
    const ssize_t got = recv(fd, reply, sizeof reply, 0);
    if (got < 0) break;  // the wait ran out: unanswered
    // Anything too short or of another type is passed over, and recv waits again with the full
    // time-out.
    if (got >= static_cast<ssize_t>(sizeof(icmphdr)) && reinterpret_cast<icmphdr*>(reply)->type == ICMP_ECHOREPLY) {
      const auto took = std::chrono::steady_clock::now() - start;
      // The time is stored before done is set, so a reader that sees done also finds the time.
      state->ms = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
      state->done = true;
      break;
    }
  }
  close(fd);
}

}  // namespace

Ping::Ping(const std::string& address) : state_(std::make_shared<State>()) {
  // The thread owns copies of the address and the shared pointer: the Ping and the caller's string
  // may be gone before the reply comes.
  std::thread([address, state = state_] { Echo(address, state); }).detach();
}

Ping::~Ping() = default;

bool Ping::isDone() const { return state_->done; }
int Ping::time() const { return state_->ms; }

bool Ping::NetworkReachable() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i != nullptr && !up; i = i->ifa_next) {
    // One match ends the loop; an entry without an address does not count.
    up = i->ifa_addr != nullptr && (i->ifa_flags & IFF_UP) != 0 && (i->ifa_flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(list);
  return up;
}

}  // namespace engine
