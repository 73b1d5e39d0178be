// What an object made by name knows of itself: the name its class was registered under ("AI3004",
// "Weapon1001") and the id that name ends with. Per-id bases take it as a base, so each reports its
// name and id the same way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class RegisteredName {
 public:
  const std::string& ClassName() const { return className_; }
  int32_t ClassID() const { return classId_; }
  // Takes the name and the id it ends with.
  void SetClassName(std::string name);

  // The number written by the last `digits` characters of name; 0 when name is shorter or one of them
  // is not a digit ("AI3004" -> 3004, "SkillAlone10000045" -> 45, "AIBase" -> 0).
  static int32_t IdOfName(std::string_view name, std::size_t digits = kIdDigits);

  static constexpr std::size_t kIdDigits = 4;

 protected:
  // digits: how many of the name's last characters are its id.
  explicit RegisteredName(std::string name = {}, std::size_t digits = kIdDigits);
  // For a base whose id may come from elsewhere when its name has none.
  void SetClassID(int32_t id) { classId_ = id; }

 private:
  std::string className_;
  int32_t classId_ = 0;
  std::size_t digits_ = kIdDigits;
};

}  // namespace engine
