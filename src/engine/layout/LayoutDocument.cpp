/*
 * Builds the message of a layout error and looks up a node's attributes by name.
 */
#include "engine/layout/LayoutDocument.h"

namespace engine::layout {

LayoutError::LayoutError(std::string file, int line, const std::string& message)
    : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message),
      file_(std::move(file)), line_(line) {}

const AttributeValue* NodeDesc::find(std::string_view name) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

std::string NodeDesc::text(std::string_view name, const std::string& fallback) const {
    const auto* value = find(name);
    return value ? value->text : fallback;
}

} // namespace engine::layout
