/*
 * Lays pages of the view's size in a row or a column and moves the inner container so that the
 * current one fills the view. _pages holds the order and _current the page shown, -1 when there
 * are none. Adding, removing and resizing end in layoutPages, which puts the container straight
 * back on the current page. Page changes by index or by drag go through turnTo, which tells the
 * listener, and then jump or scroll to pagePosition.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// A drag longer than this share of a page, or a flick faster than this, turns the page.
constexpr float kTurnShare = 0.25f;
constexpr float kTurnSpeed = 600.0f;

} // namespace

PageView* PageView::create() {
    auto* view = new PageView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool PageView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::HORIZONTAL);
    // Letting go of a drag ends in settleAfterDrag's own scroll to a page, so free coasting is
    // switched off.
    setInertiaScrollEnabled(false);
    return true;
}

Widget* PageView::createCloneInstance() const {
    return PageView::create();
}

void PageView::copySpecialProperties(const Widget* model) {
    ScrollView::copySpecialProperties(model);
    if (const auto* view = dynamic_cast<const PageView*>(model)) {
        _pageListener = view->_pageListener;
    }
}

// Adding through addPage fills _pages along with the children. The first page added becomes
// current, so the model's index is applied once all the pages exist.
void PageView::copyClonedWidgetChildren(const Widget* model) {
    const auto* view = dynamic_cast<const PageView*>(model);
    if (!view) {
        ScrollView::copyClonedWidgetChildren(model);
        return;
    }
    for (const auto& page : view->_pages) {
        addPage(page->clone());
    }
    setCurrentPageIndex(view->_current);
}

void PageView::addPage(Widget* page) {
    insertPage(page, static_cast<int>(_pages.size()));
}

void PageView::insertPage(Widget* page, int index) {
    if (page == nullptr || page->getParent() != nullptr) {
        return;
    }
    const auto at = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(_pages.size()));
    _pages.insert(_pages.begin() + at, RefPtr<Widget>(page));
    ScrollView::addChild(page);
    // The first page becomes the current one. Later, a page inserted at or before the current one
    // pushes it along, so the index follows: with page 2 showing, an insertion at 1 makes it page
    // 3. The listener is not told, as the same page stays in view.
    if (_current < 0) {
        _current = 0;
    } else if (at <= _current && _pages.size() > 1) {
        ++_current;
    }
    layoutPages();
}

void PageView::removePage(Widget* page) {
    const auto found =
        std::find_if(_pages.begin(), _pages.end(), [&](const auto& p) { return p.get() == page; });
    if (found != _pages.end()) {
        removePageAtIndex(found - _pages.begin());
    }
}

void PageView::removePageAtIndex(ssize_t index) {
    if (index < 0 || index >= static_cast<ssize_t>(_pages.size())) {
        return;
    }
    RefPtr<Widget> page = _pages[static_cast<size_t>(index)];
    _pages.erase(_pages.begin() + index);
    ScrollView::removeChild(page.get(), true);
    // The index drops when an earlier page goes, or when the last page was current and has gone:
    // of three pages with 2 current, removing 2 leaves 1. Removing a current page in the middle
    // keeps the index, and the next page takes its place.
    if (_pages.empty()) {
        _current = -1;
    } else if (index < _current || _current >= static_cast<ssize_t>(_pages.size())) {
        --_current;
    }
    layoutPages();
}

void PageView::removeAllPages() {
    for (const auto& page : _pages) {
        ScrollView::removeChild(page.get(), true);
    }
    _pages.clear();
    _current = -1;
    layoutPages();
}

std::vector<Widget*> PageView::getItems() const {
    std::vector<Widget*> pages;
    for (const auto& page : _pages) {
        pages.push_back(page.get());
    }
    return pages;
}

Widget* PageView::getItem(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(_pages.size())) {
        return nullptr;
    }
    return _pages[static_cast<size_t>(index)].get();
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

// The container position that brings a page into view. Horizontally, page 2 of a view 300 wide
// needs x -600. Vertically it starts from minPosition, so the inner container must already have
// its size.
Vec2 PageView::pagePosition(ssize_t index) const {
    const Size& view = getContentSize();
    if (getDirection() == Direction::VERTICAL) {
        // Page 0 at the top.
        return Vec2(0, minPosition().y + view.height * float(index));
    }
    return Vec2(-view.width * float(index), 0);
}

void PageView::layoutPages() {
    if (!_inner) {
        return;
    }
    const Size& view = getContentSize();
    const float count = float(_pages.size());
    const bool vertical = getDirection() == Direction::VERTICAL;
    setInnerContainerSize(vertical ? Size(view.width, view.height * count)
                                   : Size(view.width * count, view.height));
    const Size inner = getInnerContainerSize();
    for (size_t i = 0; i < _pages.size(); ++i) {
        Widget& page = *_pages[i];
        // Pages always take the view's size; a size set on a page by hand is lost at the next
        // layout.
        page.setContentSize(view);
        const Vec2 corner =
            vertical ? Vec2(0, inner.height - view.height * float(i + 1)) : Vec2(view.width * float(i), 0);
        const Vec2 anchor = page.getAnchorPoint();
        page.setPosition(corner + Vec2(anchor.x * view.width, anchor.y * view.height));
    }
    // Holds the current page in view after the container or the pages have changed size.
    if (_current >= 0) {
        moveInner(pagePosition(_current));
    }
}

void PageView::setCurrentPageIndex(ssize_t index) {
    if (_pages.empty()) {
        return;
    }
    // A scroll still running would otherwise carry the container away from the page set here.
    stopAutoScroll();
    turnTo(std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(_pages.size()) - 1));
    moveInner(pagePosition(_current));
}

void PageView::scrollToPage(ssize_t index, float seconds) {
    if (_pages.empty()) {
        return;
    }
    turnTo(std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(_pages.size()) - 1));
    startAutoScroll(pagePosition(_current), seconds, true);
}

// Stores the new index before the call, so a listener asking for the current page gets the new
// one. In scrollToPage this happens as the scroll begins, not when it ends. Staying on the same
// page reports nothing.
void PageView::turnTo(ssize_t index) {
    const bool turned = index != _current;
    _current = index;
    if (turned) {
        if (auto listener = _pageListener) {
            listener(this, EventType::TURNING);
        }
    }
}

// Measures how far the container stands from the current page's resting place, with signs set so
// that positive means towards the next page. On a page 400 wide, a drag of 120 to the left exceeds
// the 100 needed and turns.
void PageView::settleAfterDrag() {
    if (_pages.empty()) {
        return;
    }
    const bool vertical = getDirection() == Direction::VERTICAL;
    const Size& view = getContentSize();
    const float page = vertical ? view.height : view.width;
    const Vec2 moved = getInnerContainerPosition() - pagePosition(_current);
    // Dragging left (or up) shows the next page.
    const float along = vertical ? moved.y : -moved.x;
    const float speed = vertical ? getDragVelocity().y : -getDragVelocity().x;
    ssize_t target = _current;
    if (along > page * kTurnShare || speed > kTurnSpeed) {
        target = _current + 1;
    } else if (along < -page * kTurnShare || speed < -kTurnSpeed) {
        target = _current - 1;
    }
    // The target may be one before the first page or one past the last; scrollToPage clamps it,
    // and the view glides back without reporting a turn.
    scrollToPage(target);
}

} // namespace engine::ui
