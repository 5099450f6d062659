/*
 * Builds list-item templates and timelines from layout files.
 */
#include "ui/ListViewItemLoader.h"

#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"
#include "ui/UiAssert.h"

engine::ui::Widget* ListViewItemLoader::LoadListViewItem(const std::string& path) {
    engine::Node* root = engine::CsbLoader::createNode(path);
    auto* back = root != nullptr ? root->getChildByName<engine::ui::Widget>("back") : nullptr;
    UI_ASSERT(back != nullptr, "list item layout without its \"back\" widget");
    // The copy is separate from the loaded tree, whose root is not handed out. Null means that the
    // layout or its "back" widget was not found.
    return back != nullptr ? back->clone() : nullptr;
}

engine::ActionTimeline* ListViewItemLoader::LoadActionTimeLine(const std::string& path) {
    return engine::CsbLoader::createTimeline(path);
}
