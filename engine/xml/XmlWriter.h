// Writes a small XML document (elements, attributes in the order given, text) in the serializer's own
// layout: an XML declaration, one element a line, tab indentation. Used by the developer tools that save
// room maps; the game itself only reads XML.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // written as the element's text when not empty
  std::vector<XmlElement> children;

  XmlElement& Attr(std::string key, std::string value) {
    attributes.emplace_back(std::move(key), std::move(value));
    return *this;
  }
  XmlElement& Add(XmlElement child) {
    children.push_back(std::move(child));
    return children.back();
  }
};

class XmlWriter {
 public:
  // The whole document with root as its root element.
  static std::string Write(const XmlElement& root);
};

}  // namespace engine
