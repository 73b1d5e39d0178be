// A plain HTTP text client for developer tools: GET (or POST) of an address, the answer's text handed
// to a callback. Each request is a component of its own on the shared "HTTPGetClient" object, which
// stays after its request ends. An attempt that has not finished after its time-out is dropped and sent
// again, three attempts in all; after the third the callback gets an empty text.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

class HTTPGetClient : public engine::Behaviour {
 public:
  using Callback = std::function<void(const std::string&)>;
  static constexpr const char* ObjectName = "HTTPGetClient";
  static constexpr int32_t MaxAttempts = 3;

  // Filled by nothing: kept for the tools that read a header beside the body.
  struct HTTPGetData {
    std::string header;
    std::string body;
  };

  // A new component on the shared object runs the request.
  static HTTPGetClient* SendGet(const std::string& uri, Callback callback);
  // The form goes as the request's body.
  static HTTPGetClient* SendPost(const std::string& uri, const std::string& form, Callback callback);
  void StartSendGet(const std::string& uri, Callback callback);
  void StartSendPost(const std::string& uri, const std::string& form, Callback callback);

  // Real seconds since this attempt was sent have reached its time-out.
  bool isTimeOut() const;

  float timeout = 10.0f;   // seconds an attempt may take
  float starttime = 0.0f;  // real seconds since start-up when the attempt was sent
  int32_t attempts = 0;    // attempts sent for the current request

 private:
  static HTTPGetClient* NewClient();
  engine::Routine Send(std::string uri, bool post, std::string form, Callback callback);
  // Which attempt an answer belongs to: a late answer of a dropped attempt is ignored.
  int32_t serial_ = 0;
};
