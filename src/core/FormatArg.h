// One argument of composite formatting ("{0}", "{1:D2}") and of the language placeholders ("%s1"): a
// number, text, character or flag with the game's en-US text form. A text argument is held as a view, so
// a FormatArg lives only for the call it is made for.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class FormatArg {
 public:
  enum class Kind { Int32, Int64, UInt32, UInt64, Float, Double, Bool, Char, Text };

  FormatArg(int8_t v) : kind_(Kind::Int32), i_(v) {}
  FormatArg(uint8_t v) : kind_(Kind::UInt32), u_(v) {}
  FormatArg(int16_t v) : kind_(Kind::Int32), i_(v) {}
  FormatArg(uint16_t v) : kind_(Kind::UInt32), u_(v) {}
  FormatArg(int32_t v) : kind_(Kind::Int32), i_(v) {}
  FormatArg(uint32_t v) : kind_(Kind::UInt32), u_(v) {}
  FormatArg(long v) : kind_(Kind::Int64), i_(v) {}
  FormatArg(unsigned long v) : kind_(Kind::UInt64), u_(v) {}
  FormatArg(long long v) : kind_(Kind::Int64), i_(v) {}
  FormatArg(unsigned long long v) : kind_(Kind::UInt64), u_(v) {}
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0) {}
  FormatArg(char v) : kind_(Kind::Char), i_(static_cast<unsigned char>(v)) {}
  FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
  // Enumerations print as their number; the game names enum values itself where it shows them.
  template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
  FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}

  Kind kind() const { return kind_; }

  // The plain text form: integers in decimal, floats with up to 7 significant digits and doubles with up
  // to 15 (engine::Culture, "0.5", "1E+07"), flags "True"/"False".
  void AppendTo(std::string& out) const;
  std::string ToString() const;
  // The text form under a format string such as "D2", "X2", "F1", "N0" or "0.00". False (and nothing
  // appended) when the format does not apply to this value.
  bool AppendFormatted(std::string& out, std::string_view format) const;

 private:
  Kind kind_;
  union {
    int64_t i_;
    uint64_t u_;
    double d_;
  };
  std::string_view text_;
};
