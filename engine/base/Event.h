// A multicast event, as the game's events are: handlers are added and removed, and an invocation calls
// each handler present when it began, in the order added. Add returns a token for Remove; a handler
// removed during an invocation is not called after its removal, and one added during it waits for the
// next invocation.
//
// An invocation walks the list itself, copying nothing: while one runs, a removal only marks its entry,
// and the marked entries leave the list when the outermost invocation ends. So a handler that removes
// itself (or clears the event) goes on running on intact captures, and one that destroys the event's
// owner finishes on a list that the invocation still holds.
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
  Event(Event&& other) : list_(std::exchange(other.list_, NewList())), lastToken_(other.lastToken_) {}
  Event& operator=(Event&& other) {
    if (this != &other) {
      Clear();
      list_ = std::exchange(other.list_, NewList());
      lastToken_ = other.lastToken_;
    }
    return *this;
  }

  Token Add(Handler handler) {
    Token token = ++lastToken_;
    // On the heap: the list may grow while a handler runs, and the running one must not move.
    list_->entries.push_back({token, std::make_unique<Handler>(std::move(handler)), false});
    return token;
  }
  Token operator+=(Handler handler) { return Add(std::move(handler)); }

  void Remove(Token token) {
    List& list = *list_;
    for (auto it = list.entries.begin(); it != list.entries.end(); ++it) {
      if (it->token != token || it->removed) continue;
      list.Drop(it);
      return;
    }
  }
  void operator-=(Token token) { Remove(token); }

  void Clear() {
    List& list = *list_;
    if (list.depth == 0) {
      list.entries.clear();
      list.removed = 0;
      return;
    }
    for (Entry& entry : list.entries) {
      if (!entry.removed) {
        entry.removed = true;
        ++list.removed;
      }
    }
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const { return list_->entries.size() - list_->removed; }

  void Invoke(Args... args) const {
    // Held for the whole walk: a handler may destroy this event's owner.
    const std::shared_ptr<List> list = list_;
    const size_t n = list->entries.size();  // the handlers present now; later ones wait
    Walk walk(*list);
    for (size_t i = 0; i < n; ++i) {
      const Entry& entry = list->entries[i];
      if (entry.removed || !*entry.handler) continue;
      Handler& handler = *entry.handler;  // stays put while the list grows or marks it
      handler(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    Token token;
    std::unique_ptr<Handler> handler;
    bool removed;
  };
  struct List {
    std::vector<Entry> entries;
    int32_t depth = 0;   // invocations running on this list
    size_t removed = 0;  // entries marked while one ran
    void Drop(typename std::vector<Entry>::iterator it) {
      if (depth == 0) {
        entries.erase(it);
        return;
      }
      it->removed = true;
      ++removed;
    }
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return e.removed; });
      removed = 0;
    }
  };
  // Counts an invocation on its list and sweeps the marked entries when the outermost one ends, also
  // when a handler throws.
  class Walk {
   public:
    explicit Walk(List& list) : list_(list) { ++list_.depth; }
    ~Walk() {
      if (--list_.depth == 0 && list_.removed > 0) list_.Compact();
    }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    List& list_;
  };
  static std::shared_ptr<List> NewList() { return std::make_shared<List>(); }

  std::shared_ptr<List> list_ = NewList();
  Token lastToken_ = 0;
};

}  // namespace engine
