// A small read-only XML document for the game's data files (room maps and their tilesets): elements,
// attributes and text, nothing else. A document owns its tree; a node is a light handle into it and is
// valid while the document lives. A missing child or attribute reads as an empty node or nullopt.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class XmlNode {
 public:
  XmlNode() = default;

  bool empty() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }
  std::string_view Name() const;
  // The attribute's text, nullopt when the element has no attribute of that name.
  std::optional<std::string_view> Attribute(std::string_view name) const;
  // The attribute as a whole decimal number (white space around it allowed); nullopt when absent, not a
  // number or out of range.
  std::optional<int64_t> IntAttribute(std::string_view name) const;
  // The first child element of that name (empty node when none).
  XmlNode Child(std::string_view name) const;
  // Every child element of that name, in document order.
  std::vector<XmlNode> Children(std::string_view name) const;
  // The text of the element's first text or CDATA child ("" when none).
  std::string_view Text() const;

 private:
  friend class XmlDocument;
  explicit XmlNode(void* node) : node_(node) {}
  void* node_ = nullptr;
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Parses a text. False with a one-line reason (Error()) for a text that is not well-formed XML or has
  // no root element; the document is then empty.
  bool Parse(std::string_view text);
  // Reads and parses a text asset of the asset store (checked resource path, as Resources::LoadText).
  bool LoadResource(std::string_view path);

  const std::string& Error() const { return error_; }
  XmlNode Root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string error_;
};

}  // namespace engine
