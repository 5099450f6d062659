/*
 * Searches a node tree recursively for a widget by exact name, passing through nodes that are not
 * widgets, and returns null when nothing matches.
 */
#include "engine/widgets/Helper.h"

#include "engine/widgets/Widget.h"

namespace engine::ui {

Widget* Helper::seekWidgetByName(Node* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getName() == name) {
        return widget;
    }
    for (Node* child : root->getChildren()) {
        if (Widget* found = seekWidgetByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace engine::ui
