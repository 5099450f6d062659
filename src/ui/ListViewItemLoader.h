#pragma once

#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class Widget;
}
} // namespace engine

// Loads a list-item template from a layout file: a clone of the file's "back" widget, which a list
// can add as often as it needs.
class ListViewItemLoader {
public:
    ListViewItemLoader() = delete;

    static engine::ui::Widget* LoadListViewItem(const std::string& path);
    static engine::ActionTimeline* LoadActionTimeLine(const std::string& path);
};
