/*
 * Keeps an ordered list of items and places them one after another inside the scroll view's inner
 * container. _items is the order that layout, index lookup and scroll targets work from, and the
 * calls that change it keep the container's children in step and then run doLayout. doLayout
 * records each item's scaled size in _laidOutSizes; visit compares those with the current sizes
 * and lays out again before drawing if they differ. Jumping, scrolling and centre snapping share
 * itemTarget, which reads item boxes and so needs a current layout.
 */
#include "engine/widgets/ListView.h"

#include "engine/widgets/NodeCloner.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// A list whose init fails is deleted here, so the caller gets either a ready list or null. The
// result is autoreleased: add it to a parent or retain it to keep it.
ListView* ListView::create() {
    auto* list = new ListView();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

bool ListView::init() {
    return ScrollView::init();
}

Widget* ListView::createCloneInstance() const {
    return ListView::create();
}

// Writes the fields directly, so no layout starts here, unlike in setItemsMargin and setGravity.
// The selection is not copied; a fresh clone has none.
void ListView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (const auto* list = dynamic_cast<const ListView*>(model)) {
        _margin = list->_margin;
        _gravity = list->_gravity;
        _magnetic = list->_magnetic;
        _listListener = list->_listListener;
    }
}

// Cloned items go through pushBackCustomItem so that they land in _items as well as among the
// children. Without that the clone would show widgets that getItem and doLayout know nothing
// about.
void ListView::copyClonedWidgetChildren(const Widget* model) {
    const auto* list = dynamic_cast<const ListView*>(model);
    if (!list) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    for (const auto& item : list->_items) {
        pushBackCustomItem(item->clone());
    }
    // Comes last because each insertion above lays the list out and resizes the inner container.
    _inner->setPosition(list->getInnerContainerPosition());
}

void ListView::pushBackCustomItem(Widget* item) {
    insertCustomItem(item, static_cast<ssize_t>(_items.size()));
}

// A null item, or one that already has a parent, is ignored. The index is clamped, not rejected:
// in a list of three, -1 inserts at the front and 99 appends.
void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (item == nullptr || item->getParent() != nullptr) {
        return;
    }
    index = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(_items.size()));
    _items.insert(_items.begin() + index, RefPtr<Widget>(item));
    ScrollView::addChild(item);
    doLayout();
}

void ListView::removeItem(ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(_items.size())) {
        return;
    }
    // Holds a reference across the erase, which drops the one in _items; the widget must still
    // exist for removeChild.
    RefPtr<Widget> item = _items[static_cast<size_t>(index)];
    _items.erase(_items.begin() + index);
    ScrollView::removeChild(item.get(), true);
    if (_selected >= static_cast<ssize_t>(_items.size())) {
        _selected = -1;
    }
    doLayout();
}

// On an empty list this passes -1, which removeItem ignores.
void ListView::removeLastItem() {
    removeItem(static_cast<ssize_t>(_items.size()) - 1);
}

// The children are detached while _items still names them, and the layout runs once at the end
// instead of once per item.
void ListView::removeAllItems() {
    for (const auto& item : _items) {
        ScrollView::removeChild(item.get(), true);
    }
    _items.clear();
    _selected = -1;
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(_items.size())) {
        return nullptr;
    }
    return _items[static_cast<size_t>(index)].get();
}

std::vector<Widget*> ListView::getItems() const {
    std::vector<Widget*> items;
    items.reserve(_items.size());
    for (const auto& item : _items) {
        items.push_back(item.get());
    }
    return items;
}

// Compares pointers. Null is never stored as an item, so a null argument gives -1, and
// interceptTouchEvent relies on that.
ssize_t ListView::getIndex(Widget* item) const {
    const auto found =
        std::find_if(_items.begin(), _items.end(), [&](const auto& i) { return i.get() == item; });
    return found == _items.end() ? -1 : found - _items.begin();
}

void ListView::setItemsMargin(float margin) {
    _margin = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    _gravity = gravity;
    doLayout();
}

// The inner container takes its extent across the list from the view, so a resize can move items
// even when none of them has changed.
void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

// The space an item takes in its parent, with its scale applied. The absolute value keeps a
// mirrored item's size positive: 100 by 40 with an x scale of -0.5 takes 50 by 40.
Size ListView::itemSize(const Widget& item) const {
    const Size& size = item.getContentSize();
    return Size(size.width * std::abs(item.getScaleX()), size.height * std::abs(item.getScaleY()));
}

// The count is compared first, so the loop can index both vectors. Exact float comparison works
// because both sides come from itemSize. Only sizes are watched; after a change to something else,
// such as an anchor point, requestDoLayout asks for the new layout.
bool ListView::sizesChanged() const {
    if (_laidOutSizes.size() != _items.size()) {
        return true;
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        const Size now = itemSize(*_items[i]);
        if (now.width != _laidOutSizes[i].width || now.height != _laidOutSizes[i].height) {
            return true;
        }
    }
    return false;
}

// Works in two passes: the first measures the items, the second places them, since a vertical list
// is filled downwards from the container's final height. Three items 40 high with a margin of 10
// give a total of 140; with a middle anchor and a container of that height they stand at y 120, 70
// and 20.
void ListView::doLayout() {
    _layoutDirty = false;
    if (!_inner) {
        return;
    }
    _laidOutSizes.clear();
    float total = 0;
    for (const auto& item : _items) {
        _laidOutSizes.push_back(itemSize(*item));
        total += isVertical() ? _laidOutSizes.back().height : _laidOutSizes.back().width;
    }
    // The check matters because size() is unsigned: subtracting 1 from zero would wrap to a huge
    // number of gaps.
    if (!_items.empty()) {
        total += _margin * float(_items.size() - 1);
    }
    const Size& view = getContentSize();
    setInnerContainerSize(isVertical() ? Size(view.width, total) : Size(total, view.height));
    // Read back after setting, so items are placed by the size the scroll view really holds.
    const Size inner = getInnerContainerSize();
    float offset = 0;
    for (size_t i = 0; i < _items.size(); ++i) {
        Widget& item = *_items[i];
        const Size size = _laidOutSizes[i];
        const Vec2 anchor = item.getAnchorPoint();
        if (isVertical()) {
            // Centring is the fallback, so a gravity meant for the other axis, such as TOP in a
            // vertical list, also centres. An item 50 wide with anchor x 0 in a container 200 wide
            // gets 100 - 25 = 75.
            float x = inner.width / 2 + (anchor.x - 0.5f) * size.width;
            if (_gravity == Gravity::LEFT) {
                x = anchor.x * size.width;
            } else if (_gravity == Gravity::RIGHT) {
                x = inner.width - (1 - anchor.x) * size.width;
            }
            item.setPosition(Vec2(x, inner.height - offset - (1 - anchor.y) * size.height));
            offset += size.height + _margin;
        } else {
            float y = inner.height / 2 + (anchor.y - 0.5f) * size.height;
            if (_gravity == Gravity::BOTTOM) {
                y = anchor.y * size.height;
            } else if (_gravity == Gravity::TOP) {
                y = inner.height - (1 - anchor.y) * size.height;
            }
            item.setPosition(Vec2(offset + anchor.x * size.width, y));
            offset += size.width + _margin;
        }
    }
}

void ListView::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    // Runs before the base class draws, so a resized item and its neighbours are already in their
    // new places in this frame.
    if (_layoutDirty || sizesChanged()) {
        doLayout();
    }
    ScrollView::visit(renderer, parentTransform, parentFlags);
}

ssize_t ListView::getCenterItemIndex() const {
    if (_items.empty()) {
        return -1;
    }
    const Size& view = getContentSize();
    // Subtracting the container's position turns the view's centre into the container's
    // coordinates, in which the items' boxes are given. For a view 300 high with the container at
    // y -200, the centre is at 350.
    const Vec2 centre = Vec2(view.width / 2, view.height / 2) - getInnerContainerPosition();
    ssize_t best = 0;
    float bestDistance = -1;
    for (size_t i = 0; i < _items.size(); ++i) {
        const Rect box = _items[i]->getBoundingBox();
        const Vec2 middle(box.getMidX(), box.getMidY());
        const float distance = isVertical() ? std::abs(middle.y - centre.y) : std::abs(middle.x - centre.x);
        // A negative bestDistance means no item has been measured yet. The strict comparison lets
        // the earlier item win a tie.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<ssize_t>(i);
        }
    }
    return best;
}

// Computes where the inner container must stand so that the chosen point of the item meets the
// chosen point of the view. An invalid index gives the current position, so nothing moves.
Vec2 ListView::itemTarget(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) const {
    const Widget* item = getItem(index);
    if (!item) {
        return getInnerContainerPosition();
    }
    const Rect box = item->getBoundingBox();
    const Vec2 point(box.getMinX() + box.size.width * itemAnchorPoint.x,
                     box.getMinY() + box.size.height * itemAnchorPoint.y);
    const Size& view = getContentSize();
    Vec2 target(view.width * positionRatioInView.x - point.x, view.height * positionRatioInView.y - point.y);
    const Vec2 low = minPosition();
    // Keeps the container within its edges. A view 300 high with the item's point at 420 and a
    // ratio of 0.5 asks for 150 - 420 = -270; if the lowest position is -200, the result is -200.
    // std::clamp requires that minPosition is not above zero.
    target = Vec2(std::clamp(target.x, low.x, 0.0f), std::clamp(target.y, low.y, 0.0f));
    return isVertical() ? Vec2(getInnerContainerPosition().x, target.y)
                        : Vec2(target.x, getInnerContainerPosition().y);
}

void ListView::jumpToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) {
    // itemTarget reads the items' boxes, which would be out of date if an item had been resized
    // since the last layout.
    doLayout();
    moveInner(itemTarget(index, positionRatioInView, itemAnchorPoint));
}

void ListView::scrollToItem(ssize_t index, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                            float seconds) {
    doLayout();
    startAutoScroll(itemTarget(index, positionRatioInView, itemAnchorPoint), seconds, true);
}

void ListView::onScrollSettled() {
    if (_magnetic != MagneticType::CENTER || _items.empty()) {
        return;
    }
    const Vec2 target = itemTarget(getCenterItemIndex(), Vec2(0.5f, 0.5f), Vec2(0.5f, 0.5f));
    // Lets the snapping come to rest: without this test, a list already on target would start
    // another scroll each time it settled.
    if (!(target == getInnerContainerPosition())) {
        startAutoScroll(target, 0.2f, true);
    }
}

void ListView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // Keeps the list alive to the end of this call, even if a listener drops the last other
    // reference to it.
    RefPtr<ListView> self(this);
    ScrollView::interceptTouchEvent(event, sender, touch);
    if (event == TouchEventType::MOVED) {
        return;
    }
    // The item is the ancestor of the sender that the list holds.
    Node* node = sender;
    while (node && node->getParent() != _inner) {
        node = node->getParent();
    }
    // If the climb ran off the top of the tree, node is null, getIndex gives -1 and no listener is
    // called.
    const ssize_t index = getIndex(dynamic_cast<Widget*>(node));
    if (index < 0) {
        return;
    }
    if (event == TouchEventType::BEGAN) {
        _selected = index;
        // Calls a copy, so the callback may replace the list's listener while it runs.
        if (auto listener = _listListener) {
            listener(this, EventType::ON_SELECTED_ITEM_START);
        }
    } else if (auto listener = _listListener) {
        listener(this, EventType::ON_SELECTED_ITEM_END);
    }
}

} // namespace engine::ui
