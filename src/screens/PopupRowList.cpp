/*
 * Prepares a list view for rows that are added as empty placeholders and filled only when they
 * scroll into view. setUp turns the designed items into kept copies and leaves just the holders in
 * the list. To add rows, call detachBottomHolder, then appendRow for each, then
 * attachBottomHolder, so that the holder stays last. On scrolling, fillUpwardFromBottom turns list
 * positions into row numbers and asks the owner to fill them.
 */
#include "screens/PopupRowList.h"

#include "engine/layout/CsbLoader.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "ui/LayerBase.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"

#include <vector>

namespace {

// Returns a retained copy that the caller must release, or null when the layout or its "back"
// panel is missing.
engine::ui::Widget* makeRowTemplate(const std::string& path, const std::string& iconName) {
    engine::Node* root = engine::CsbLoader::createNode(path);
    auto* back = root != nullptr ? root->getChildByName<engine::ui::Widget>("back") : nullptr;
    if (back == nullptr) {
        UI_ASSERT(false, "a list-item layout without its back panel");
        return nullptr;
    }
    // Every clone then carries a plain widget tree.
    if (engine::Node* embedded = back->getChildByName(iconName)) {
        engine::Node* parent = embedded->getParent();
        engine::Node* iconBack = embedded->getChildByName("back");
        if (parent != nullptr && iconBack != nullptr) {
            // Removing the panel drops its parent's reference, so this one keeps it alive until
            // addChild takes its own.
            iconBack->retain();
            iconBack->removeFromParent();
            iconBack->setName(iconName);
            // The panel takes over the name and place of the embedded node, so lookups by iconName
            // find it. Both are set before that node is removed, which may free it.
            iconBack->setPosition(embedded->getPosition());
            embedded->removeFromParent();
            parent->addChild(iconBack);
            iconBack->release();
        }
    }
    engine::ui::Widget* copy = back->clone();
    copy->retain();
    return copy;
}

// The index of the lowest item whose top edge is inside a vertical list's view.
std::ptrdiff_t bottommostVisibleIndex(engine::ui::ListView* list) {
    const float innerY = list->getInnerContainerPosition().y;
    std::ptrdiff_t found = -1;
    const std::vector<engine::ui::Widget*> items = list->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Rect box = items[i]->getBoundingBox();
        // An item at y 100 with height 80 and the container at -150 gives 30 and counts; one at y
        // 20 gives -50 and lies below the view. Items run from top to bottom, so the last match is
        // the lowest.
        if (box.origin.y + box.size.height + innerY > 0.0f) {
            found = static_cast<std::ptrdiff_t>(i);
        }
    }
    return found;
}

// The caller owns one reference to the copy, which therefore outlives removeAllItems.
engine::ui::Widget* retainedClone(engine::ui::Widget* item) {
    engine::ui::Widget* copy = item->clone();
    copy->retain();
    return copy;
}

} // namespace

PopupRowList::PopupRowList(const std::string& rowLayout, const std::string& iconName)
    : m_RowTemplate(makeRowTemplate(rowLayout, iconName)) {}

// The list holds clones of these, so releasing the kept ones takes nothing out of it. Those that
// were not found are null.
PopupRowList::~PopupRowList() {
    for (engine::Ref* kept :
         {static_cast<engine::Ref*>(m_RowTemplate), static_cast<engine::Ref*>(m_TopHolder),
          static_cast<engine::Ref*>(m_BottomHolder), static_cast<engine::Ref*>(m_RowPlaceholder)}) {
        if (kept != nullptr) {
            kept->release();
        }
    }
}

engine::ui::ListView*
PopupRowList::setUp(engine::Node* root,
                    std::function<void(engine::Ref*, engine::ui::ScrollView::EventType)> onScroll) {
    m_ListView = root != nullptr ? root->getChildByName<engine::ui::ListView>("listview") : nullptr;
    if (m_ListView == nullptr) {
        return nullptr;
    }
    m_ListView->setScrollBarWidth(0);
    m_ListView->addEventListener(
        static_cast<engine::ui::ScrollView::ccScrollViewCallback>(std::move(onScroll)));
    // Copies are taken before the list is emptied below. From the sample row only the size is
    // kept.
    for (engine::ui::Widget* item : m_ListView->getItems()) {
        if (item->getName() == "top_holder" && m_TopHolder == nullptr) {
            m_TopHolder = retainedClone(item);
        } else if (item->getName() == "bottom_holder" && m_BottomHolder == nullptr) {
            m_BottomHolder = retainedClone(item);
        } else if (m_RowPlaceholder == nullptr) {
            m_RowPlaceholder = engine::ui::Layout::create();
            m_RowPlaceholder->setContentSize(item->getContentSize());
            m_RowPlaceholder->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
            m_RowPlaceholder->retain();
        }
    }
    m_ListView->removeAllItems();
    if (m_TopHolder != nullptr) {
        m_ListView->insertCustomItem(m_TopHolder->clone(), 0);
    }
    attachBottomHolder();
    return m_ListView;
}

// Call it only while the holder is attached: the last item is removed whatever its name, so a
// second call in a row would take a row away.
void PopupRowList::detachBottomHolder(const std::string& listName) {
    if (m_ListView == nullptr || m_BottomHolder == nullptr) {
        return;
    }
    const std::vector<engine::ui::Widget*> items = m_ListView->getItems();
    UI_ASSERT(!items.empty() && items.back()->getName() == "bottom_holder",
              ("the " + listName + " does not end with its bottom holder").c_str());
    if (!items.empty()) {
        m_ListView->removeLastItem();
    }
}

void PopupRowList::attachBottomHolder() {
    if (m_ListView != nullptr && m_BottomHolder != nullptr) {
        m_ListView->pushBackCustomItem(m_BottomHolder->clone());
    }
}

// The list owns the new item; the caller gets a plain pointer to it.
engine::ui::Widget* PopupRowList::appendRow() {
    if (m_ListView == nullptr || m_RowPlaceholder == nullptr) {
        return nullptr;
    }
    engine::ui::Widget* clone = m_RowPlaceholder->clone();
    m_ListView->pushBackCustomItem(clone);
    return clone;
}

// Stopping at the first filled row relies on the filled rows forming an unbroken run from the top.
// A jump from row 2 to row 9 fills 9 down to 3 and stops at 2.
void PopupRowList::fillUpwardFromBottom(const std::function<bool(std::size_t row)>& fill) const {
    if (m_ListView == nullptr) {
        return;
    }
    std::ptrdiff_t k = bottommostVisibleIndex(m_ListView);
    if (k < 0) {
        return;
    }
    const auto count = static_cast<std::ptrdiff_t>(m_ListView->getItems().size());
    // With a top holder, five rows and a bottom holder, count is 7; k = 6 is the holder, so
    // filling starts at item 5, which is row 4. This takes the holder to be attached.
    if (k == count - 1 && m_BottomHolder != nullptr) {
        --k;
    }
    // The signed index lets k reach -1 and end the loop when there is no top holder.
    for (; k >= firstRowItem(); --k) {
        if (!fill(static_cast<std::size_t>(k - firstRowItem()))) {
            break;
        }
    }
}

std::shared_ptr<UiCloseButton> PopupRowList::makeCloseButton(engine::Node* root, LayerBase* layer) {
    engine::Node* node = root != nullptr ? root->getChildByName("csb_close_button") : nullptr;
    if (node == nullptr) {
        return nullptr;
    }
    std::shared_ptr<UiCloseButton> button = UiCloseButton::create(node);
    // The handler keeps a plain pointer to the layer, which has to outlive the button.
    button->setClickCallback(
        layer, [layer](engine::Ref* sender) { layer->OnBtnClick(sender, "close", engine::Value()); });
    return button;
}
