// A callback of the frame updater, identified by the pair (target object, operation): two callbacks made
// separately for the same object and the same member function are equal, which is how a caller removes
// what it added without keeping the callback it registered. Calling one is a plain indirect call.
#pragma once
#include <functional>
#include <memory>

template <typename... Args>
class FrameCallback {
 public:
  FrameCallback() = default;

  // obj->Method(args...).
  template <auto Method, typename T>
  static FrameCallback Of(T* target) {
    FrameCallback cb;
    cb.target_ = target;
    cb.op_ = &Tag<Method>::id;
    cb.invoke_ = &MemberThunk<Method, T>;
    return cb;
  }
  // A free function (or a lambda without captures).
  static FrameCallback Of(void (*function)(Args...)) {
    FrameCallback cb;
    cb.function_ = function;
    cb.op_ = reinterpret_cast<const void*>(function);
    cb.invoke_ = &FunctionThunk;
    return cb;
  }
  // Any callable, named by its owner and a key that stands for the operation.
  static FrameCallback Make(const void* owner, const void* key, std::function<void(Args...)> callable) {
    FrameCallback cb;
    cb.target_ = const_cast<void*>(owner);
    cb.op_ = key;
    cb.callable_ = std::make_shared<std::function<void(Args...)>>(std::move(callable));
    cb.invoke_ = &CallableThunk;
    return cb;
  }

  // The same callback (equal to this one, so that it is removed as this one is) that does nothing once
  // *alive is false: an owner that goes away makes whatever still holds its callbacks harmless.
  FrameCallback WhileAlive(std::shared_ptr<const bool> alive) const {
    FrameCallback cb;
    cb.target_ = target_;
    cb.op_ = op_;
    cb.callable_ = std::make_shared<std::function<void(Args...)>>([inner = *this, alive](Args... args) {
      if (*alive) inner(args...);
    });
    cb.invoke_ = &CallableThunk;
    return cb;
  }

  explicit operator bool() const { return invoke_ != nullptr; }
  void operator()(Args... args) const { invoke_(*this, args...); }
  bool operator==(const FrameCallback& other) const { return target_ == other.target_ && op_ == other.op_; }
  const void* target() const { return target_; }

 private:
  template <auto Method>
  struct Tag {
    static constexpr char id = 0;
  };
  template <auto Method, typename T>
  static void MemberThunk(const FrameCallback& cb, Args... args) {
    (static_cast<T*>(cb.target_)->*Method)(args...);
  }
  static void FunctionThunk(const FrameCallback& cb, Args... args) { cb.function_(args...); }
  static void CallableThunk(const FrameCallback& cb, Args... args) { (*cb.callable_)(args...); }

  void* target_ = nullptr;
  const void* op_ = nullptr;
  void (*invoke_)(const FrameCallback&, Args...) = nullptr;
  void (*function_)(Args...) = nullptr;
  std::shared_ptr<std::function<void(Args...)>> callable_;
};

using UpdateCallback = FrameCallback<float>;
using LateCallback = FrameCallback<>;
