#pragma once

#include "engine/widgets/ScrollView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
class Ref;
namespace ui {
class Layout;
class ListView;
class Widget;
} // namespace ui
} // namespace engine

class LayerBase;
class UiCloseButton;

// The list part of a popup whose rows are filled lazily. The layout's "listview" is designed with an
// optional "top_holder" and "bottom_holder" item around one sample row; this keeps clones of the two
// holders and an empty placeholder of the sample's size, leaves the holders alone in the list, and
// keeps the row template that the rows fill themselves from. The popup owns the row objects.
class PopupRowList {
public:
    // The template is the "back" panel of the row layout, with its embedded icon layout under
    // iconName flattened to the icon's own panel.
    PopupRowList(const std::string& rowLayout, const std::string& iconName);
    ~PopupRowList();
    PopupRowList(const PopupRowList&) = delete;
    PopupRowList& operator=(const PopupRowList&) = delete;

    // Finds "listview" under root and prepares it as above; scroll events go to onScroll. Returns the
    // list view, or null when the layout has none.
    engine::ui::ListView*
    setUp(engine::Node* root, std::function<void(engine::Ref*, engine::ui::ScrollView::EventType)> onScroll);

    engine::ui::ListView* listView() const { return m_ListView; }
    engine::ui::Widget* rowTemplate() const { return m_RowTemplate; }
    // The list item index of the first row.
    std::ptrdiff_t firstRowItem() const { return m_TopHolder != nullptr ? 1 : 0; }

    // Takes the bottom holder off the end before rows are appended; listName words the check.
    void detachBottomHolder(const std::string& listName);
    void attachBottomHolder();
    // Appends a fresh placeholder for one more row; null when the layout gave no sample row.
    engine::ui::Widget* appendRow();
    // After a scroll: from the lowest row in view upward, fill(row) for each row until it answers
    // false (the row was already filled).
    void fillUpwardFromBottom(const std::function<bool(std::size_t row)>& fill) const;

    // The layout's "csb_close_button" under root, reporting "close" to the layer.
    static std::shared_ptr<UiCloseButton> makeCloseButton(engine::Node* root, LayerBase* layer);

private:
    engine::ui::ListView* m_ListView = nullptr;
    // Retained, released by the destructor.
    engine::ui::Widget* m_TopHolder = nullptr;
    engine::ui::Widget* m_BottomHolder = nullptr;
    engine::ui::Layout* m_RowPlaceholder = nullptr;
    engine::ui::Widget* m_RowTemplate = nullptr;
};
