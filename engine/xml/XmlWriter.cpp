/*
 * Turns an XmlElement tree into UTF-8 text by copying it, depth first, into a pugixml document
 * that lives only for the call.
 */
#include "engine/xml/XmlWriter.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine {

namespace {

void Fill(pugi::xml_node node, const XmlElement& element) {
  for (const auto& [key, value] : element.attributes) node.append_attribute(key.c_str()) = value.c_str();
  // Text is appended before the children, so it precedes them in the output.
  if (!element.text.empty()) node.append_child(pugi::node_pcdata).set_value(element.text.c_str());
  for (const XmlElement& child : element.children) Fill(node.append_child(child.name.c_str()), child);
}

}  // namespace

std::string XmlWriter::Write(const XmlElement& root) {
  pugi::xml_document document;
  Fill(document.append_child(root.name.c_str()), root);
  std::ostringstream out;
  document.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace engine
