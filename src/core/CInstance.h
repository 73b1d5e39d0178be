// The game's singleton template for plain services (tips, resource creators, the platform helper): the
// instance is made with T's default constructor on the first read and kept for the whole run.
#pragma once

template <typename T>
class CInstance {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }

 protected:
  CInstance() = default;
};
