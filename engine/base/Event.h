// A multicast event, as the game's events are: handlers are added and removed, and an invocation calls
// each handler present when it began, in the order added. Add returns a token for Remove; a handler
// removed during an invocation is not called after its removal.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Event() = default;
  // A copy starts with no handlers: a component cloned from a template must not share the template's
  // subscribers. Moving takes the handlers along.
  Event(const Event&) {}
  Event& operator=(const Event& other) {
    if (this != &other) Clear();
    return *this;
  }
  Event(Event&& other) : entries_(std::exchange(other.entries_, NewList())), lastToken_(other.lastToken_) {}
  Event& operator=(Event&& other) {
    if (this != &other) {
      entries_ = std::exchange(other.entries_, NewList());
      lastToken_ = other.lastToken_;
    }
    return *this;
  }

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    entries_->push_back({token, std::make_shared<Handler>(std::move(handler))});
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }

  void Remove(Token token) {
    auto& list = *entries_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->token == token) {
        *it->handler = nullptr;  // a running invocation skips it
        list.erase(it);
        return;
      }
    }
  }
  void operator-=(Token token) { Remove(token); }

  void Clear() {
    for (auto& entry : *entries_) *entry.handler = nullptr;
    entries_->clear();
  }
  bool Empty() const { return entries_->empty(); }
  size_t Count() const { return entries_->size(); }

  void Invoke(Args... args) const {
    // Copy first: a handler may add or remove handlers, or destroy this event's owner.
    auto keepAlive = entries_;
    std::vector<std::shared_ptr<Handler>> snapshot;
    snapshot.reserve(keepAlive->size());
    for (const auto& entry : *keepAlive) snapshot.push_back(entry.handler);
    for (const auto& handler : snapshot) {
      if (*handler) (*handler)(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Token token;
    std::shared_ptr<Handler> handler;
  };
  static std::shared_ptr<std::vector<Entry>> NewList() { return std::make_shared<std::vector<Entry>>(); }

  std::shared_ptr<std::vector<Entry>> entries_ = NewList();
  Token lastToken_ = 0;
};

}  // namespace engine
