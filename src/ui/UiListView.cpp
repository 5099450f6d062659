/*
 * Makes a scrolling list from one of a layout and forwards each scroll event to the function
 * stored for its type in m_Callbacks, if there is one.
 */
#include "ui/UiListView.h"

#include <new>
#include <utility>

UiListView* UiListView::create(engine::ui::ListView* listView) {
    auto* view = new (std::nothrow) UiListView();
    if (view == nullptr || !view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    if (listView != nullptr) {
        view->copyProperties(listView);
    }
    view->setClippingEnabled(true);
    view->setScrollBarWidth(0.0f);
    // The lambda holds a bare pointer, so it adds no reference that would keep the view alive.
    view->engine::ui::ScrollView::addEventListener(
        [view](engine::Ref* sender, engine::ui::ScrollView::EventType event) {
            view->onScrollEvent(sender, event);
        });
    return view;
}

UiListView::~UiListView() = default;

void UiListView::SetCallbackFunctionOnEvent(engine::ui::ScrollView::EventType event, EventCallback callback) {
    // A second function for the same event replaces the first.
    m_Callbacks[event] = std::move(callback);
}

void UiListView::onScrollEvent(engine::Ref*, engine::ui::ScrollView::EventType event) {
    const auto found = m_Callbacks.find(event);
    if (found != m_Callbacks.end() && found->second) {
        found->second();
    }
}
