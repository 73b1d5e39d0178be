/*
 * Wraps pugixml: XmlDocument owns the parsed tree, and XmlNode is a light handle pointing into it.
 * Nodes and the text views they return stay usable while that tree lives, until the next Parse or
 * LoadResource on the document. An empty node answers with empty results, so lookups can be
 * chained without a test at each step.
 */
#include "engine/xml/Xml.h"

#include <pugixml.hpp>

#include <charconv>

#include "engine/assets/Resources.h"

namespace engine {

namespace {

// Rebuilds the pugixml handle from the pointer that internal_object() gave; it owns nothing.
pugi::xml_node Node(void* raw) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(raw)); }

std::string_view Trim(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view XmlNode::Name() const { return node_ ? Node(node_).name() : std::string_view(); }

std::optional<std::string_view> XmlNode::Attribute(std::string_view name) const {
  if (!node_) return std::nullopt;
  for (pugi::xml_attribute a = Node(node_).first_attribute(); a; a = a.next_attribute()) {
    // An attribute present with no value returns an empty view, which differs from nullopt for an
    // absent one. If a name is repeated, the first wins.
    if (name == a.name()) return std::string_view(a.value());
  }
  return std::nullopt;
}

std::optional<int64_t> XmlNode::IntAttribute(std::string_view name) const {
  const auto text = Attribute(name);
  if (!text) return std::nullopt;
  const std::string_view digits = Trim(*text);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole trimmed text must be a decimal number: " 42 " gives 42, while "42px", "+5", an empty
  // value and one too large for int64_t give nullopt.
  if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return value;
}

XmlNode XmlNode::Child(std::string_view name) const {
  if (!node_) return {};
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
    // The type test passes over text and comments between elements.
    if (c.type() == pugi::node_element && name == c.name()) return XmlNode(c.internal_object());
  }
  return {};
}

std::vector<XmlNode> XmlNode::Children(std::string_view name) const {
  std::vector<XmlNode> list;
  if (!node_) return list;
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element && name == c.name()) list.push_back(XmlNode(c.internal_object()));
  }
  return list;
}

std::string_view XmlNode::Text() const {
  if (!node_) return {};
  for (pugi::xml_node c = Node(node_).first_child(); c; c = c.next_sibling()) {
    // Stops at the first text or CDATA child, so for ab<b/>cd the result is "ab".
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) return c.value();
  }
  return {};
}

struct XmlDocument::Impl {
  pugi::xml_document doc;
};

XmlDocument::XmlDocument() : impl_(std::make_unique<Impl>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

bool XmlDocument::Parse(std::string_view text) {
  // A moved-from document has no Impl, so parsing into it makes a new one.
  if (!impl_) impl_ = std::make_unique<Impl>();
  impl_->doc.reset();
  error_.clear();
  // Entities and end-of-line normalisation as the default; no DOCTYPE processing beyond skipping it.
  const pugi::xml_parse_result result =
      impl_->doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    error_ = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    // A failed parse can leave a partial tree; clearing it makes Root return an empty node.
    impl_->doc.reset();
    return false;
  }
  if (!impl_->doc.document_element()) {
    error_ = "no root element";
    return false;
  }
  return true;
}

bool XmlDocument::LoadResource(std::string_view path) {
  const std::optional<std::string> text = Resources::LoadText(path);
  if (!text) {
    // Drops the earlier tree, so a missing resource does not leave Root answering from the
    // previous document.
    if (impl_) impl_->doc.reset();
    error_ = "missing resource " + std::string(path);
    return false;
  }
  return Parse(*text);
}

XmlNode XmlDocument::Root() const {
  if (!impl_) return {};
  pugi::xml_node root = impl_->doc.document_element();
  return root ? XmlNode(root.internal_object()) : XmlNode();
}

}  // namespace engine
