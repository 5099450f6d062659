#pragma once

#include <string_view>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

// Lookups that screens use on widget trees.
class Helper {
public:
    // The first widget named so: the root itself, then its subtree depth first in child order.
    static Widget* seekWidgetByName(Node* root, std::string_view name);
};

} // namespace engine::ui
