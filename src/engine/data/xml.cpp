/*
 * Parses UTF-8 text with pugixml and copies the tree into XmlElement values, which own their
 * strings and so outlive the parsed document.
 */
#include "engine/data/xml.h"

#include <pugixml.hpp>

#include "engine/core/format.h"

namespace engine {
namespace {

XmlElement Convert(pugi::xml_node node) {
    XmlElement element{node.name()};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            // Text is joined in document order: an element that holds x, then a child with y, then
            // z, gets the text xyz.
            element.text += element.children.emplace_back(Convert(child)).text;
        } else {
            element.text += child.value();
        }
    }
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    const pugi::xml_parse_result result = parsed.load_buffer(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(document.substr(0, result.offset), '\n') + 1;
        throw std::runtime_error(Format("{} on line {}", result.description(), line));
    }
    return Convert(parsed.document_element());
}

const XmlElement* XmlElement::Child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found != children.end() ? &*found : nullptr;
}

}  // namespace engine
