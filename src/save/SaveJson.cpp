/*
 * Writes save data as compact JSON text and reads it back into typed values. JsonOut appends
 * straight to one string and works out commas from its last character, so no nesting state is
 * kept; callers must pair each Begin with its End. JsonIn is a light handle: a shared Document
 * that owns the parsed tree, and a pointer to one node in it. Looking up something absent gives a
 * handle without a node, and the first error is stored in the Document, where all handles on it
 * see it. Strings pass through a strict UTF-8 check on the way out.
 */
#include "src/save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/json/Json.h"
#include "engine/json/JsonText.h"

namespace {

// Handles carry their node as an untyped pointer; it must be non-null here, so callers test node_
// first.
const engine::Json& NodeOf(const void* node) { return *static_cast<const engine::Json*>(node); }

// The length of the UTF-8 sequence at byte i checked the strict way (no overlong forms, no surrogates,
// nothing above U+10FFFF); 0 when it is not one.
size_t SequenceLength(std::string_view text, size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  size_t extra;
  uint32_t cp;
  if (c < 0x80) {
    return 1;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is refused before its bytes are read: with size 3, i
  // 1 and extra 2, byte 3 would be needed and 1 + 2 >= 3 returns 0.
  if (i + extra >= text.size()) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const auto cc = static_cast<unsigned char>(text[i + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits. E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC, the
    // euro sign.
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The smallest code point that needs this many extra bytes, indexed by extra. C0 80 decodes to
  // 0, below 0x80, and is refused as overlong.
  static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // the common case: plain ASCII
      ++i;
      continue;
    }
    const size_t n = SequenceLength(text, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  // Valid text is copied as it is; the rebuilding below runs only when something must be replaced.
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    if (n == 0) {
      out.append("\xEF\xBF\xBD");  // U+FFFD for the one bad byte; the walk goes on after it
      // Moves one byte only, so valid text right behind is kept. E2 82 followed by 'A' becomes two
      // U+FFFD and then 'A'.
      ++i;
    } else {
      out.append(text.substr(i, n));
      i += n;
    }
  }
  return out;
}

namespace {

template <class T>
void AppendInteger(std::string& out, T value) {
  // The longest 64-bit integer takes 20 characters with its sign, so to_chars cannot run out of
  // room and ec needs no check.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, end);
}

template <class T>
bool IntegerFrom(const engine::Json& node, T& value) {
  // Tested before the signed case so that numbers above the int64 maximum are read as uint64_t. In
  // each branch value is written only after the range check: 70000 for an int16_t returns false
  // and leaves it alone.
  if (node.is_number_unsigned()) {
    const auto v = node.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(v);
    return true;
  }
  if (node.is_number_integer()) {
    const auto v = node.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (v < 0 || static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    } else {
      if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
        return false;
      }
    }
    value = static_cast<T>(v);
    return true;
  }
  if (node.is_number_float()) {
    // A whole number written with a decimal point ("3.0") still reads as an integer.
    // The bounds as exact doubles: max itself rounds up to 2^63 or 2^64 for the 64-bit types, which
    // no longer fits.
    const double d = node.get<double>();
    const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);  // max + 1
    const double lower = std::is_signed_v<T> ? -upper : 0.0;
    // For int32_t, upper is 2147483648.0, so 2147483647.0 passes and 2147483648.0 does not. NaN
    // fails the trunc comparison, since it equals nothing, and the infinities fail the bounds.
    if (std::trunc(d) != d || d < lower || d >= upper) return false;
    value = static_cast<T>(d);
    return true;
  }
  return false;
}

template <class T>
bool KeyFrom(const std::string& text, T& key) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, key);
  // The whole text must be the number. For "12a" from_chars stops at 'a' and this returns false,
  // though key already holds 12; callers must not use it then.
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// ---- writer ----

void JsonOut::Separate() {
  // A comma is due only after a finished value. The last character is enough to tell: a string
  // ends in its closing quote, so a brace or colon inside it is not mistaken for structure.
  if (out_.empty()) return;
  const char last = out_.back();
  if (last != '{' && last != '[' && last != ':') out_.push_back(',');
}

void JsonOut::Key(std::string_view name) {
  Separate();
  WriteString(name);
  // The colon left at the end is what keeps the value's own Separate() from adding a comma.
  out_.push_back(':');
}

void JsonOut::BeginObject() {
  Separate();
  out_.push_back('{');
}
// No Separate() here: commas are written before a value and not after it, so none is left hanging
// at the close.
void JsonOut::EndObject() { out_.push_back('}'); }
void JsonOut::BeginArray() {
  Separate();
  out_.push_back('[');
}
void JsonOut::EndArray() { out_.push_back(']'); }

void JsonOut::WriteNull() {
  Separate();
  out_.append("null");
}

void JsonOut::Write(bool value) {
  Separate();
  out_.append(value ? "true" : "false");
}

template <class T>
void JsonOut::WriteInteger(T value) {
  Separate();
  AppendInteger(out_, value);
}

void JsonOut::Write(int16_t value) { WriteInteger(value); }
void JsonOut::Write(uint16_t value) { WriteInteger(value); }
void JsonOut::Write(int32_t value) { WriteInteger(value); }
void JsonOut::Write(int64_t value) { WriteInteger(value); }
void JsonOut::Write(uint32_t value) { WriteInteger(value); }
void JsonOut::Write(uint64_t value) { WriteInteger(value); }

void JsonOut::Write(float value) {
  Separate();
  // JSON has no NaN or infinity: they travel as the strings the number parser of the platform knows.
  if (std::isnan(value)) return out_.append("\"NaN\""), void();
  if (std::isinf(value)) return out_.append(value > 0 ? "\"Infinity\"" : "\"-Infinity\""), void();
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);  // shortest text that reads back exactly
  std::string_view text(buf, static_cast<size_t>(end - buf));
  out_.append(text);
  // Marks whole values as floating point: 3 is written "3.0", while "1e+20" already shows it by
  // its exponent. IntegerFrom still accepts "3.0" for an integer field.
  if (text.find_first_of(".e") == std::string_view::npos) out_.append(".0");
}

void JsonOut::Write(const std::string& value) {
  Separate();
  WriteString(value);
}

void JsonOut::Write(const std::vector<bool>& list) {
  BeginArray();
  // Each item is taken as a plain bool because vector<bool> yields proxy objects, and Write is
  // overloaded on the type.
  for (bool item : list) Write(item);
  EndArray();
}

namespace {

// Bytes a JSON string cannot hold as they are: quotes, backslashes and control characters.
bool NeedsEscape(unsigned char c) { return c == '"' || c == '\\' || c < 0x20; }

void AppendEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out.append("\\\""); break;
    case '\\': out.append("\\\\"); break;
    case '\b': out.append("\\b"); break;
    case '\f': out.append("\\f"); break;
    case '\n': out.append("\\n"); break;
    case '\r': out.append("\\r"); break;
    case '\t': out.append("\\t"); break;
    default: {
      static constexpr char kHex[] = "0123456789abcdef";
      const char code[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
      out.append(code, sizeof code);
    }
  }
}

// How many bytes from p on go into a JSON string as they are: ASCII with no quote, backslash or
// control character. The scan stops at the first byte that is escaped or starts a UTF-8 sequence.
size_t PlainRun(const char* p, size_t n) {
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(0x20);
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i backslash = _mm_set1_epi8('\\');
  // Loads only where 16 whole bytes remain, so nothing past p + n is read. The plain loop below
  // takes the tail, or the entire text on builds without SSE2.
  for (; i + 16 <= n; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    // Signed: bytes from 0x80 up count as below the space too, so non-ASCII stops the run.
    const __m128i stop = _mm_or_si128(_mm_cmplt_epi8(v, space),
                                      _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)));
    // The mask has one bit per byte, the first byte lowest. If the first stop is a quote at offset
    // 3, the lowest set bit is 3 and the result is i + 3. The count of trailing zeros is undefined
    // for 0, which the condition rules out.
    if (const int mask = _mm_movemask_epi8(stop)) return i + static_cast<size_t>(__builtin_ctz(mask));
  }
#endif
  for (; i < n; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c >= 0x80 || NeedsEscape(c)) break;
  }
  return i;
}

}  // namespace

// One pass: plain runs are copied whole, escapes written, UTF-8 sequences checked and copied, and each
// byte that starts no valid sequence becomes U+FFFD.
void JsonOut::WriteString(std::string_view text) {
  out_.push_back('"');
  const char* p = text.data();
  const size_t n = text.size();
  for (size_t i = 0;;) {
    const size_t run = PlainRun(p + i, n - i);
    out_.append(p + i, run);
    i += run;
    if (i >= n) break;
    const auto c = static_cast<unsigned char>(p[i]);
    // PlainRun stops at an ASCII byte only if it needs an escape, so this test alone separates
    // escapes from UTF-8. Each branch moves i by at least one, which keeps the loop going even
    // when a run is empty.
    if (c < 0x80) {
      AppendEscape(out_, c);
      ++i;
    } else if (const size_t len = SequenceLength(text, i)) {
      out_.append(p + i, len);
      i += len;
    } else {
      out_.append("\xEF\xBF\xBD");
      ++i;
    }
  }
  out_.push_back('"');
}

// JSON member names must be strings, so number keys are written as decimal text, which ParseKey
// turns back.
void JsonOut::MapKey(int32_t key) { Key(std::to_string(key)); }
void JsonOut::MapKey(int64_t key) { Key(std::to_string(key)); }
void JsonOut::MapKey(uint64_t key) { Key(std::to_string(key)); }

// ---- reader ----

struct JsonIn::Document {
  // Handles point into this tree, so it must stay unchanged once they are given out.
  engine::Json root;
  bool parsed = false;
  // Empty means no failure so far.
  std::string error;
};

std::shared_ptr<JsonIn::Document> JsonIn::Parse(std::string_view text) {
  auto doc = std::make_shared<Document>();
  doc->root = engine::ParseJson(text);
  doc->parsed = !doc->root.is_discarded();
  // Setting the error at once makes Failed() true for a text that did not parse, and Root then
  // gives a handle without a node.
  if (!doc->parsed) doc->error = "not JSON";
  return doc;
}

JsonIn JsonIn::Root(const std::shared_ptr<Document>& doc) {
  return JsonIn(doc, doc->parsed ? static_cast<const void*>(&doc->root) : nullptr);
}

// Having no document at all counts as failed too, with Error() supplying a fixed message for it.
bool JsonIn::Failed() const { return !doc_ || !doc_->error.empty(); }
const std::string& JsonIn::Error() const {
  static const std::string kNone = "no document";
  return doc_ ? doc_->error : kNone;
}
void JsonIn::Fail(std::string_view what) const {
  // Only the first error is kept, since later ones may just follow from it. It can be set from a
  // const handle because it lives in the shared document.
  if (doc_ && doc_->error.empty()) doc_->error = std::string(what);
}

// False for an absent node, which is different from a JSON null; the scalar readers therefore test
// both.
bool JsonIn::IsNull() const { return node_ && NodeOf(node_).is_null(); }
bool JsonIn::IsObject() const { return node_ && NodeOf(node_).is_object(); }
bool JsonIn::IsArray() const { return node_ && NodeOf(node_).is_array(); }
size_t JsonIn::Size() const { return node_ ? NodeOf(node_).size() : 0; }

JsonIn JsonIn::At(size_t index) const {
  if (!IsArray() || index >= Size()) return JsonIn(doc_, nullptr);
  return JsonIn(doc_, &NodeOf(node_)[index]);
}

JsonIn JsonIn::Member(const char* name) const {
  // A miss is not an error: the empty handle keeps the document, so lookups can be chained and a
  // scalar Read on the result leaves its value as it was.
  if (!IsObject()) return JsonIn(doc_, nullptr);
  const auto& object = NodeOf(node_);
  auto it = object.find(name);
  if (it == object.end()) return JsonIn(doc_, nullptr);
  return JsonIn(doc_, &*it);
}

void JsonIn::ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const {
  if (!IsObject()) return;
  for (const auto& [name, value] : NodeOf(node_).items()) {
    // Checked before each visit, so an error raised while one member is read ends the walk before
    // the next.
    if (Failed()) return;
    visit(name, JsonIn(doc_, &value));
  }
}

void JsonIn::Read(bool& value) const {
  // An absent or null member leaves the caller's value, so a field's default survives a save that
  // lacks it; a wrong type is an error.
  if (!node_ || IsNull()) return;
  const auto& n = NodeOf(node_);
  if (!n.is_boolean()) return Fail("true or false expected");
  value = n.get<bool>();
}

// One body for the six integer types; on a value that does not fit, IntegerFrom leaves the target
// as it was and the error is recorded.
#define DORVELIN_READ_INTEGER(T)                                                  \
  void JsonIn::Read(T& value) const {                                             \
    if (!node_ || IsNull()) return;                                               \
    if (!IntegerFrom(NodeOf(node_), value)) Fail("a whole number in range expected"); \
  }
DORVELIN_READ_INTEGER(int16_t)
DORVELIN_READ_INTEGER(int32_t)
DORVELIN_READ_INTEGER(int64_t)
DORVELIN_READ_INTEGER(uint16_t)
DORVELIN_READ_INTEGER(uint32_t)
DORVELIN_READ_INTEGER(uint64_t)
#undef DORVELIN_READ_INTEGER

void JsonIn::Read(float& value) const {
  if (!node_ || IsNull()) return;
  const auto& n = NodeOf(node_);
  if (n.is_number()) {
    value = static_cast<float>(n.get<double>());
    return;
  }
  // Takes back the three names that Write(float) uses for values JSON cannot hold; another string
  // falls through to the error below.
  if (n.is_string()) {
    const auto& s = n.get_ref<const std::string&>();
    if (s == "NaN") return void(value = std::numeric_limits<float>::quiet_NaN());
    if (s == "Infinity") return void(value = std::numeric_limits<float>::infinity());
    if (s == "-Infinity") return void(value = -std::numeric_limits<float>::infinity());
  }
  Fail("a number expected");
}

void JsonIn::Read(std::string& value) const {
  if (!node_ || IsNull()) return;
  const auto& n = NodeOf(node_);
  if (!n.is_string()) return Fail("a text expected");
  value = n.get<std::string>();
}

void JsonIn::Read(std::vector<bool>& list) const {
  if (IsNull()) return;
  if (!IsArray()) return Fail("array expected");
  // Items are gathered apart and then replace the old list, so they are not appended to what it
  // held.
  std::vector<bool> read;
  for (size_t i = 0; i < Size() && !Failed(); ++i) {
    // Starts at false each round, so a null item reads as false: [true, null] gives true, false.
    bool item = false;
    At(i).Read(item);
    read.push_back(item);
  }
  list = std::move(read);
}

bool JsonIn::ParseKey(const std::string& text, int32_t& key) { return KeyFrom(text, key); }
bool JsonIn::ParseKey(const std::string& text, int64_t& key) { return KeyFrom(text, key); }
bool JsonIn::ParseKey(const std::string& text, uint64_t& key) { return KeyFrom(text, key); }
