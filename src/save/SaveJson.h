// The save's JSON form: every saved record lists its members once, in a Fields(v) template, and the
// writer and reader here walk that list. The writer makes the compact text of the save files (no blanks,
// floats in their shortest exact form); the reader fills a constructed record from a parsed text.
// Used by FileUtils; records include only this light header, the JSON library stays in SaveJson.cpp.
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class JsonOut;
class JsonIn;

// The text with every byte sequence that is not UTF-8 (overlong forms, surrogates, code points above
// U+10FFFF, cut-off sequences) replaced by U+FFFD; valid text comes back as it was.
std::string ValidUtf8(std::string_view text);

// A record type: it lists its members with Fields.
template <class T>
concept SaveRecordType = std::is_class_v<T> && requires(T& t, JsonOut& out) { t.Fields(out); };

// Enumerations used as map keys are written by member name; each such enumeration gives
// SaveEnumName(value) and SaveEnumParse(text, value&) next to its declaration.
template <class E>
concept NamedSaveEnum = std::is_enum_v<E> && requires(E e, std::string_view text) {
  { SaveEnumName(e) } -> std::convertible_to<const char*>;
  { SaveEnumParse(text, e) } -> std::same_as<bool>;
};

class JsonOut {
 public:
  // One member of the record being written.
  template <class T>
  void operator()(const char* name, const T& value) {
    Key(name);
    Write(value);
  }
  // A computed member: written with the record, ignored when read.
  template <class T>
  void ReadOnly(const char* name, const T& value) {
    (*this)(name, value);
  }

  void Write(bool value);
  void Write(int16_t value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(uint16_t value);
  void Write(uint32_t value);
  void Write(uint64_t value);
  void Write(float value);
  void Write(const std::string& value);
  void WriteNull();

  template <class E>
    requires std::is_enum_v<E>
  void Write(E value) {
    Write(static_cast<std::underlying_type_t<E>>(value));
  }
  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) Write(*value);
    else WriteNull();
  }
  template <class T>
  void Write(const std::unique_ptr<T>& value) {
    if (value) Write(*value);
    else WriteNull();
  }
  template <class T>
  void Write(const std::vector<T>& list) {
    BeginArray();
    for (const auto& item : list) Write(item);
    EndArray();
  }
  void Write(const std::vector<bool>& list);
  template <class K, class V>
  void Write(const std::map<K, V>& map) {
    BeginObject();
    for (const auto& [key, value] : map) {
      MapKey(key);
      Write(value);
    }
    EndObject();
  }
  template <SaveRecordType T>
  void Write(const T& record) {
    BeginObject();
    // Fields only reads its members when handed a writer.
    const_cast<T&>(record).Fields(*this);
    EndObject();
  }

  // The text so far, and whether every value could be written. A text that is not UTF-8 is written with
  // U+FFFD in place of its bad sequences, so that one broken name never keeps a whole root off the disk.
  const std::string& Text() const { return out_; }
  std::string TakeText() { return std::move(out_); }
  bool Ok() const { return error_.empty(); }
  const std::string& Error() const { return error_; }

 private:
  void Separate();
  void Key(std::string_view name);
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void WriteString(std::string_view text);
  template <class T>
  void WriteInteger(T value);  // defined where it is used, in SaveJson.cpp
  void MapKey(const std::string& key) { Key(key); }
  void MapKey(int32_t key);
  void MapKey(int64_t key);
  void MapKey(uint64_t key);
  template <NamedSaveEnum E>
  void MapKey(E key) {
    Key(SaveEnumName(key));
  }

  std::string out_;
  std::string error_;
};

// One node of a parsed JSON text. A failed read anywhere marks the whole document as failed.
class JsonIn {
 public:
  struct Document;
  // Parses the text; Root() of a text that does not parse is a failed node.
  static std::shared_ptr<Document> Parse(std::string_view text);
  static JsonIn Root(const std::shared_ptr<Document>& doc);

  // One member of the record being read: absent members keep what the constructor gave.
  template <class T>
  void operator()(const char* name, T& value) {
    JsonIn member = Member(name);
    if (member.Present()) member.Read(value);
  }
  template <class T>
  void ReadOnly(const char*, const T&) {}

  bool Failed() const;
  const std::string& Error() const;
  void Fail(std::string_view what) const;

  void Read(bool& value) const;
  void Read(int16_t& value) const;
  void Read(int32_t& value) const;
  void Read(int64_t& value) const;
  void Read(uint16_t& value) const;
  void Read(uint32_t& value) const;
  void Read(uint64_t& value) const;
  void Read(float& value) const;
  void Read(std::string& value) const;

  template <class E>
    requires std::is_enum_v<E>
  void Read(E& value) const {
    std::underlying_type_t<E> raw{};
    Read(raw);
    value = static_cast<E>(raw);
  }
  template <class T>
  void Read(std::optional<T>& value) const {
    if (IsNull()) {
      value.reset();
      return;
    }
    if (!value) value.emplace();
    Read(*value);
  }
  template <class T>
  void Read(std::unique_ptr<T>& value) const {
    if (IsNull()) {
      value.reset();
      return;
    }
    if (!value) value = std::make_unique<T>();
    Read(*value);
  }
  // A list read from the file replaces whatever the constructor put in it.
  template <class T>
  void Read(std::vector<T>& list) const {
    if (IsNull()) return;  // the list cannot be absent: it keeps the constructor's entries
    if (!IsArray()) return Fail("array expected");
    std::vector<T> read;
    const size_t n = Size();
    read.reserve(n);
    for (size_t i = 0; i < n && !Failed(); ++i) {
      T item{};
      At(i).Read(item);
      read.push_back(std::move(item));
    }
    list = std::move(read);
  }
  void Read(std::vector<bool>& list) const;
  // A map receives the file's entries over the constructor's.
  template <class K, class V>
  void Read(std::map<K, V>& map) const {
    if (IsNull()) return;
    if (!IsObject()) return Fail("object expected");
    ForEachMember([&](const std::string& name, const JsonIn& node) {
      K key{};
      if (!ParseKey(name, key)) return Fail("bad map key \"" + name + "\"");
      V value{};
      node.Read(value);
      map[key] = std::move(value);
    });
  }
  template <SaveRecordType T>
  void Read(T& record) const {
    if (IsNull()) return;  // a member record is always there: it keeps the constructed one
    if (!IsObject()) return Fail("object expected");
    JsonIn self = *this;
    record.Fields(self);
  }

  bool Present() const { return node_ != nullptr; }
  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  size_t Size() const;
  JsonIn At(size_t index) const;
  JsonIn Member(const char* name) const;
  void ForEachMember(const std::function<void(const std::string&, const JsonIn&)>& visit) const;

 private:
  JsonIn(std::shared_ptr<Document> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
  static bool ParseKey(const std::string& text, std::string& key) {
    key = text;
    return true;
  }
  static bool ParseKey(const std::string& text, int32_t& key);
  static bool ParseKey(const std::string& text, int64_t& key);
  static bool ParseKey(const std::string& text, uint64_t& key);
  template <NamedSaveEnum E>
  static bool ParseKey(const std::string& text, E& key) {
    return SaveEnumParse(text, key);
  }

  std::shared_ptr<Document> doc_;
  const void* node_ = nullptr;  // an engine::Json inside doc_
};
