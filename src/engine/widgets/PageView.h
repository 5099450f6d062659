#pragma once

#include "engine/widgets/ScrollView.h"

#include <functional>
#include <vector>

namespace engine::ui {

// PageView shows one page at a time, each as large as the view, side by side (or stacked). A drag
// moves the pages with the finger; on release the view settles on the next or previous page when the
// drag was long or quick enough, else on the page it started from. Turning to another page is
// reported to the listener.
class PageView : public ScrollView {
public:
    enum class EventType { TURNING = 0 };
    using ccPageViewCallback = std::function<void(Ref*, EventType)>;
    static constexpr float kTurnSeconds = 0.3f;

    static PageView* create();

    void addPage(Widget* page);
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    std::vector<Widget*> getItems() const;
    Widget* getItem(ssize_t index) const;
    ssize_t getCurrentPageIndex() const { return _current; }
    void setCurrentPageIndex(ssize_t index);
    void scrollToPage(ssize_t index, float seconds = kTurnSeconds);

    void addEventListener(ccPageViewCallback callback) { _pageListener = std::move(callback); }

protected:
    PageView() = default;
    bool init() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;
    void onSizeChanged() override;
    void settleAfterDrag() override;

private:
    void layoutPages();
    Vec2 pagePosition(ssize_t index) const;
    void turnTo(ssize_t index);

    std::vector<RefPtr<Widget>> _pages;
    ccPageViewCallback _pageListener;
    ssize_t _current = -1;
};

} // namespace engine::ui
