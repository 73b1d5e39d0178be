/*
 * Puts BackendService behind cpp-httplib: Start checks the options, builds a plain or TLS server,
 * registers the routes and error answers, binds, and only then starts the serving thread. A
 * request goes from that server to BackendService::Handle, whose status and body are sent back as
 * they are. The service is held by reference and must outlive this object. Stop ends the loop and
 * joins the thread, which uses the server through a raw pointer, so the server may be freed only
 * after that join.
 */
#include "backend/BackendServer.h"

#include <httplib.h>

#include <chrono>

#include "backend/ApiError.h"
#include "backend/BackendService.h"

namespace backend {

BackendServer::BackendServer(BackendService& service) : service_(service) {}

BackendServer::~BackendServer() { Stop(); }

bool BackendServer::IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || host == "::1" || host == "localhost";
}

bool BackendServer::Start(const Options& options, std::string* error) {
  // Either setting alone already asks for TLS, so half a pair is an error and never falls back to
  // plain HTTP.
  bool tls = !options.tlsCert.empty() || !options.tlsKey.empty();
  if (tls && (options.tlsCert.empty() || options.tlsKey.empty())) {
    *error = "TLS needs both a certificate and a key";
    return false;
  }
  if (!tls && !IsLoopback(options.host)) {
    *error = "without TLS the server listens on loopback only, not on " + options.host;
    return false;
  }
  if (tls) {
    auto secure = std::make_unique<httplib::SSLServer>(options.tlsCert.c_str(), options.tlsKey.c_str());
    // The constructor does not throw on a bad certificate or key; this is where it shows.
    if (!secure->is_valid()) {
      *error = "the TLS certificate or key does not load";
      return false;
    }
    server_ = std::move(secure);
  } else {
    server_ = std::make_unique<httplib::Server>();
  }
  const auto& config = service_.config();
  server_->set_payload_max_length(static_cast<size_t>(config.maxBodyBytes));
  server_->set_read_timeout(config.readTimeoutSeconds, 0);
  server_->set_write_timeout(config.writeTimeoutSeconds, 0);
  // An idle kept-alive connection is held no longer than a slow read is.
  server_->set_keep_alive_timeout(config.readTimeoutSeconds);
  for (const auto& route : BackendService::Routes()) {
    // The route is captured by value, as the loop's reference is gone by the time a request
    // arrives.
    server_->Post(route, [this, route](const httplib::Request& request, httplib::Response& response) {
      auto answer = service_.Handle(route, request.body, request.get_header_value(BackendService::kTicketHeader));
      response.status = answer.status;
      response.set_content(answer.body, "application/json");
    });
  }
  // What cpp-httplib refuses itself (an unknown path or method, a body over the cap, a broken request)
  // still answers in the backend's error form.
  server_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    // cpp-httplib calls this for every error status, including those Handle returned. A body
    // already set is the service's own answer and must stay.
    if (!response.body.empty()) return;
    ApiError error;
    switch (response.status) {
      case 413:
        error = {ErrorCode::BodyTooLarge, "the body is over the cap", {}, {}};
        break;
      case 404:
      case 405:
        error = {ErrorCode::InvalidRequest, "no such route", {}, {}};
        break;
      case 500:
        error = {ErrorCode::Internal, "the server failed", {}, {}};
        break;
      default:
        error = {ErrorCode::InvalidRequest, "a malformed request", {}, {}};
        break;
    }
    response.set_content(error.ToJson(), "application/json");
  });
  server_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
    ApiError error{ErrorCode::Internal, "the server failed", {}, {}};
    response.status = error.HttpStatus();
    response.set_content(error.ToJson(), "application/json");
  });
  // Binding here, before the thread exists, lets Start report a failure itself and know the real
  // port. Both branches give -1 on failure.
  port_ = options.port == 0 ? server_->bind_to_any_port(options.host)
                            : (server_->bind_to_port(options.host, options.port) ? options.port : -1);
  if (port_ <= 0) {
    *error = "cannot listen on " + options.host + ":" + std::to_string(options.port);
    // With the server gone, a later Stop has nothing to stop or join.
    server_.reset();
    port_ = 0;
    return false;
  }
  std::string host = options.host.find(':') != std::string::npos ? "[" + options.host + "]" : options.host;
  url_ = std::string(tls ? "https" : "http") + "://" + host + ":" + std::to_string(port_);
  thread_ = std::thread([server = server_.get()] { server->listen_after_bind(); });
  // A stop before the loop runs would be lost (cpp-httplib stops only a running server): wait for it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void BackendServer::Stop() {
  // The stop must come before the join, which would otherwise wait on a loop nobody ended. On a
  // second call the thread is no longer joinable.
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
}

void BackendServer::Wait() {
  // Only waits; ending the loop is left to Stop.
  if (thread_.joinable()) thread_.join();
}

}  // namespace backend
