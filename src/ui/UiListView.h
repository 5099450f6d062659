#pragma once

#include "engine/widgets/ListView.h"

#include <functional>
#include <map>

// A list view that calls the function registered for each kind of scroll event.
class UiListView : public engine::ui::ListView {
public:
    using EventCallback = std::function<void()>;

    // Copies the properties of a list view of a layout file; clips, with a scroll bar of width 0.
    static UiListView* create(engine::ui::ListView* listView);
    ~UiListView() override;

    void SetCallbackFunctionOnEvent(engine::ui::ScrollView::EventType event, EventCallback callback);

protected:
    UiListView() = default;

private:
    void onScrollEvent(engine::Ref* sender, engine::ui::ScrollView::EventType event);

    std::map<engine::ui::ScrollView::EventType, EventCallback> m_Callbacks;
};
